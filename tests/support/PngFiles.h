// Reading back a PNG the game wrote: its pixels and its text chunks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PictureFiles.h"

namespace testsupport {

struct PngFile {
    int width = 0, height = 0;  // 0 when the file could not be read
    std::vector<uint8_t> rgb;   // three bytes a pixel, top row first
    std::string software, title;
    const uint8_t *at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

PngFile readPng(const std::string &path);

// Writes the picture, alpha and all, as a PNG file with these text chunks (key, text).
void writePng(const std::string &path, const Picture &picture,
              const std::vector<std::pair<std::string, std::string>> &texts = {});

// The PNG's bytes with its header claiming width x height pixels (its check sum made
// right, so only the size lies).
std::vector<uint8_t> withClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height);

}  // namespace testsupport
