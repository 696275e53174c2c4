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
// Grey with alpha, 16 bits a pixel: the red channel is the grey. Plain (type 3) or
// run-length encoded (type 11), rows from the bottom or from the top.
std::vector<uint8_t> encodeTgaGreyAlpha(const Picture &picture, bool runLength, bool topDown);
// Colour-mapped, one byte a pixel (`indexes`, top row first, stored from the bottom) into
// a map of 16-bit entries (five bits each of red, green, blue; the top bit counted as
// alpha). The map's first index is `mapFirst`.
std::vector<uint8_t> encodeTgaMapped16(int width, int height, const std::vector<uint16_t> &map,
                                       const std::vector<uint8_t> &indexes, int mapFirst = 0);

// Where a 32-bit BMP stores its channels; a zero mask stores nothing.
struct BmpMasks {
    uint32_t red, green, blue, alpha;
};
const BmpMasks kBmpBgra{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
enum BmpCompression : uint32_t { kBmpPlain = 0, kBmpBitFields = 3 };
// 32 bits a pixel, rows from the bottom, under an info header of `infoSize` bytes (40, 56,
// 108 or 124). Each channel is narrowed to its mask's width; the bits no mask covers hold
// `unusedBits`. Bit-field masks follow a 40-byte header or sit inside a larger one; a
// plain picture stores blue, green, red and a fourth byte, and writes `masks` only into a
// header of 108 bytes or more, whose alpha mask then says where alpha is.
std::vector<uint8_t> encodeBmp32(const Picture &picture, BmpCompression compression, BmpMasks masks, int infoSize,
                                 uint32_t unusedBits = 0);
// A bare 32-bit TGA header claiming this size, with no pixels after it.
std::vector<uint8_t> tgaHeader(int width, int height);

}  // namespace testsupport
