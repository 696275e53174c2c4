// The picture layouts the engine decodes itself, because SDL2_image refuses them or
// gets their colours wrong: TGA grey with alpha, colour-mapped TGA and 32-bit BMP.
// Each reader works on the file's bytes in memory and never reads outside them.
#pragma once

#include <cstddef>
#include <cstdint>

// Where a reader puts the picture: width x height pixels of bytes alpha, red, green,
// blue, top row first, each row `rowBytes` after the previous one.
struct PixelTarget {
    uint8_t *pixels;
    int rowBytes;
    int width, height;

    void put(int x, int y, uint8_t a, uint8_t r, uint8_t g, uint8_t b) const {
        uint8_t *p = pixels + size_t(y) * size_t(rowBytes) + size_t(x) * 4;
        p[0] = a, p[1] = r, p[2] = g, p[3] = b;
    }
};

// Decodes the whole file into `to`, whose size is the one the header states. False when
// the file is damaged: too short, an index outside its colour map, a packet running past
// the picture.
using LayoutReader = bool (*)(const uint8_t *file, size_t size, const PixelTarget &to);

// The reader for a TGA or BMP file whose first bytes are `header` (at least
// kLayoutHeaderBytes of them, zero-padded when the file is shorter), or null when the
// layout is not one of ours. `malformed` is set when the header names one of our
// layouts in a way no picture can be read from (masks that overlap, for instance).
constexpr size_t kLayoutHeaderBytes = 160;
LayoutReader tgaLayoutReader(const uint8_t *header, bool *malformed);
LayoutReader bmpLayoutReader(const uint8_t *header, bool *malformed);

// Widens an n-bit channel value (1 to 8 bits) to 8 bits by repeating its bits from the
// top, so that the largest value becomes 255.
inline uint8_t widenChannel(uint32_t value, int bits) {
    uint32_t wide = 0;
    int filled = 0;
    for (; filled < 8; filled += bits) wide = wide << bits | value;
    return uint8_t(wide >> (filled - 8));
}

inline uint32_t readLE16(const uint8_t *b) { return uint32_t(b[0]) | uint32_t(b[1]) << 8; }
inline uint32_t readLE32(const uint8_t *b) { return readLE16(b) | readLE16(b + 2) << 16; }
