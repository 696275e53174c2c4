// Reads the package's pictures the way the game does (SDL2_image) into plain RGBA pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    int r, g, b, a;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA, rows from the top
    bool loaded() const { return width > 0; }
    Rgba at(int x, int y) const {
        const uint8_t *p = &pixels[(size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// name relative to the package's data folder, e.g. "gfx/mouse.tga".
std::string dataFile(const std::string &name);
Picture readPicture(const std::string &path);
