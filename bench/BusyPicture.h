// What the picture benchmarks keep: a picture like a busy board, dark with bright dots
// every few pixels, as hard to compress as a child's kept picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// width x height RGBA pixels, top row first.
inline std::vector<uint8_t> busyPicture(int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint8_t *p = &rgba[(size_t(y) * width + x) * 4];
            const bool dot = (x % 16) < 10 && (y % 16) < 10;
            p[0] = dot ? uint8_t(x * 3) : 40, p[1] = dot ? uint8_t(y * 5) : 35, p[2] = dot ? 200 : 80, p[3] = 255;
        }
    return rgba;
}
