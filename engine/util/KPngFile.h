// Pictures as PNG files a parent can open anywhere.
#pragma once

#include <cstdint>
#include <vector>

class KPngFile {
public:
    // Encodes width x height RGBA pixels (top row first; the picture is taken as opaque)
    // as PNG bytes, with text chunks naming the program (Software) and what the picture
    // shows (Title). False when encoding fails.
    static bool encode(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                       std::vector<uint8_t> *png);
};
