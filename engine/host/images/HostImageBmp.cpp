// The BMP layouts decoded here: 32 bits a pixel, plain (BI_RGB) or with colour masks
// (BI_BITFIELDS, BI_ALPHABITFIELDS) in any contiguous, non-overlapping positions.
// Every other BMP goes to SDL2_image.
#include "HostImageLayouts.h"

namespace {

const size_t kFileHeaderBytes = 14;
const uint32_t kPlainRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
// Offsets in the file of the info header's fields.
const size_t kInfoSize = 14, kHeight = 22, kBitsPerPixel = 28, kCompression = 30;
const size_t kMasks = kFileHeaderBytes + 40;  // red, green, blue, then alpha

struct Channel {
    int shift = 0, bits = 0;
    uint32_t mask = 0;
};

// Where each channel sits in a pixel, read from the header; false when the masks cannot
// describe a picture.
struct Masks {
    Channel red, green, blue, alpha;
};

int lowestBit(uint32_t m) { return __builtin_ctz(m); }

bool contiguous(uint32_t m) {
    if (m == 0) return true;
    const uint32_t shifted = m >> lowestBit(m);
    return (shifted & (shifted + 1)) == 0;
}

Channel channelOf(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask) {
        c.shift = lowestBit(mask);
        c.bits = __builtin_popcount(mask);
    }
    return c;
}

bool isOurs(const uint8_t *h) {
    const uint32_t info = readLE32(h + kInfoSize), compression = readLE32(h + kCompression);
    return info >= 40 && readLE16(h + kBitsPerPixel) == 32 &&
           (compression == kPlainRgb || compression == kBitFields || compression == kAlphaBitFields);
}

bool readMasks(const uint8_t *h, Masks *out) {
    const uint32_t info = readLE32(h + kInfoSize), compression = readLE32(h + kCompression);
    uint32_t m[4] = {0xFF0000, 0xFF00, 0xFF, 0};
    if (compression != kPlainRgb)
        for (int i = 0; i < 3; i++) m[i] = readLE32(h + kMasks + 4 * i);
    // The alpha mask lives in the header from its 56-byte kind on, or right after the
    // colour masks when the compression says so. A plain picture has alpha only when a
    // V4 or V5 header names it: its fourth byte is otherwise unused.
    const bool alphaNamed = compression == kPlainRgb ? info >= 108 : compression == kAlphaBitFields || info >= 56;
    if (alphaNamed) m[3] = readLE32(h + kMasks + 12);
    for (int i = 0; i < 4; i++) {
        if (!contiguous(m[i])) return false;
        for (int j = 0; j < i; j++)
            if (m[i] & m[j]) return false;
    }
    *out = Masks{channelOf(m[0]), channelOf(m[1]), channelOf(m[2]), channelOf(m[3])};
    return true;
}

uint8_t channelValue(uint32_t pixel, const Channel &c, uint8_t absent) {
    if (!c.mask) return absent;
    uint32_t v = (pixel & c.mask) >> c.shift;
    if (c.bits > 8) return uint8_t(v >> (c.bits - 8));
    return widenChannel(v, c.bits);
}

bool readBmp32(const uint8_t *file, size_t size, const PixelTarget &to) {
    Masks masks;
    if (size < kMasks + 16 || !readMasks(file, &masks)) return false;
    const size_t start = readLE32(file + 10), rowBytes = size_t(to.width) * 4;
    if (start > size || (size - start) / rowBytes < size_t(to.height)) return false;
    // A positive height stores the rows from the bottom.
    const bool bottomUp = int32_t(readLE32(file + kHeight)) > 0;
    for (int row = 0; row < to.height; row++) {
        const uint8_t *p = file + start + size_t(row) * rowBytes;
        const int y = bottomUp ? to.height - 1 - row : row;
        for (int x = 0; x < to.width; x++, p += 4) {
            const uint32_t v = readLE32(p);
            to.put(x, y, channelValue(v, masks.alpha, 255), channelValue(v, masks.red, 0),
                   channelValue(v, masks.green, 0), channelValue(v, masks.blue, 0));
        }
    }
    return true;
}

}  // namespace

LayoutReader bmpLayoutReader(const uint8_t *header, bool *malformed) {
    *malformed = false;
    if (!isOurs(header)) return nullptr;
    Masks masks;
    *malformed = !readMasks(header, &masks);
    return *malformed ? nullptr : readBmp32;
}
