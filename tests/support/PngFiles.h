// Reading back a PNG the game wrote: its pixels and its text chunks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PngFile {
    int width = 0, height = 0;  // 0 when the file could not be read
    std::vector<uint8_t> rgb;   // three bytes a pixel, top row first
    std::string software, title;
    const uint8_t *at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

PngFile readPng(const std::string &path);

}  // namespace testsupport
