// Pictures made in memory for tests and benchmarks, written as TGA or BMP files the way
// other programs write them.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace testsupport {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::ostream &operator<<(std::ostream &out, const Rgba &c);

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

// A picture in memory, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    Picture(int w, int h, Rgba fill = kWhite) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgba &at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba &at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Every pixel different from its neighbours, every alpha value present.
    static Picture pattern(int w, int h);
    // Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    static Picture quadrants(int w, int h);
};

enum class TgaLayout { BottomUp32, TopDown32, BottomUp24, RunLength32 };
std::vector<uint8_t> encodeTga(const Picture &picture, TgaLayout layout = TgaLayout::BottomUp32);
// 24 bits per pixel, rows from the bottom, no alpha.
std::vector<uint8_t> encodeBmp24(const Picture &picture);
// A bare 32-bit TGA header claiming this size, with no pixels after it.
std::vector<uint8_t> tgaHeader(int width, int height);

}  // namespace testsupport
