// Pictures as PNG files a parent can open anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KPngFile {
public:
    // Encodes width x height RGBA pixels (top row first; the picture is taken as opaque)
    // as PNG bytes, with text chunks naming the program (Software) and what the picture
    // shows (Title), and one more text chunk named extraKey when extraText is not empty.
    // False when encoding fails.
    static bool encode(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                       std::vector<uint8_t> *png, const char *extraKey = nullptr,
                       const std::string &extraText = std::string());

    // The text chunk `key` of a PNG file. False when the file is not a sound PNG picture of
    // sane size (a claimed size beyond kMostPixels is never decoded) or has no such chunk.
    static bool readText(const char *path, const char *key, std::string *text);
    static constexpr long long kMostPixels = 16LL * 1024 * 1024;
};
