/*
 * Builds test pictures and turns them into the bytes of TGA and BMP files, entirely in memory. An
 * encoder writes its header first and then the pixel rows in the order the format wants, turning a
 * row number in the file into a row of the top-first picture. Small helpers append little-endian
 * numbers and pixels to the byte vector they are handed. They keep no other state, so the order of
 * the calls is the file layout: one call added or moved shifts all the bytes after it.
 */
#include "PictureFiles.h"

namespace testsupport {

// The casts to int make the channels print as numbers; a uint8_t would be streamed as a character.
std::ostream &operator<<(std::ostream &out, const Rgba &c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// The casts keep the low eight bits of each sum. Alpha is the pixel's index modulo 256, so all 256
// values appear once there are at least 256 pixels, as in a 16 x 16 picture.
Picture Picture::pattern(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p.at(x, y) = Rgba{uint8_t(x * 37 + y * 11), uint8_t(x * 5 + y * 71), uint8_t(x ^ (y * 3)),
                              uint8_t(x + y * w)};
    return p;
}

// Halves round down, so an odd size gives the extra column to the right and the extra row to the
// bottom: a width of 5 is 2 red and 3 green.
Picture Picture::quadrants(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p.at(x, y) = y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kYellow);
    return p;
}

namespace {

// Low byte first: 0x1234 becomes 34 12. Higher bits of v are dropped.
void put16(std::vector<uint8_t> &out, int v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

// TGA and BMP both store blue before red, the reverse of the order in Rgba.
void putPixel(std::vector<uint8_t> &out, const Rgba &c, bool withAlpha) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    if (withAlpha) out.push_back(c.a);
}

// Twelve bytes up to the image origin, then width at byte 12, height at 14, depth at 16 and
// descriptor at 17: 18 bytes in all. The colour-map fields start as zero, for encodeTgaMapped16 to
// fill in.
std::vector<uint8_t> header(int width, int height, uint8_t type, uint8_t depth, uint8_t descriptor) {
    std::vector<uint8_t> out{0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, width);
    put16(out, height);
    out.push_back(depth);
    out.push_back(descriptor);
    return out;
}

// Run-length packets within one row: runs of equal pixels, raw stretches between them.
void encodeRow(std::vector<uint8_t> &out, const Picture &p, int y) {
    // Pixels A A A B C C come out as 0x82 A, 0x00 B, 0x81 C: a count byte holds the length less
    // one, with the top bit set for a run. Seven bits are left for the length, hence the limit of
    // 128 pixels a packet.
    int x = 0;
    while (x < p.width) {
        int run = 1;
        while (x + run < p.width && run < 128 && p.at(x + run, y) == p.at(x, y)) run++;
        if (run > 1) {
            out.push_back(uint8_t(0x80 | (run - 1)));
            putPixel(out, p.at(x, y), true);
            x += run;
            continue;
        }
        // The pixel at x is known to differ from the next one, so it starts a raw stretch. The
        // stretch stops just before two equal pixels, which then open a run of their own; the last
        // pixel of the row has no successor to compare with and is taken in.
        int raw = 1;
        while (x + raw < p.width && raw < 128 &&
               !(x + raw + 1 < p.width && p.at(x + raw, y) == p.at(x + raw + 1, y)))
            raw++;
        out.push_back(uint8_t(raw - 1));
        for (int i = 0; i < raw; i++) putPixel(out, p.at(x + i, y), true);
        x += raw;
    }
}

}  // namespace

std::vector<uint8_t> encodeTga(const Picture &p, TgaLayout layout) {
    const bool topDown = layout == TgaLayout::TopDown32;
    const bool alpha = layout != TgaLayout::BottomUp24;
    const uint8_t type = layout == TgaLayout::RunLength32 ? 10 : 2;
    // The descriptor's low bits give the number of alpha bits, and 0x20 says that the top row
    // comes first. It has to agree with the choice of y in the loop, or the picture reads upside
    // down.
    std::vector<uint8_t> out = header(p.width, p.height, type, alpha ? 32 : 24, uint8_t((alpha ? 8 : 0) | (topDown ? 0x20 : 0)));
    for (int row = 0; row < p.height; row++) {
        const int y = topDown ? row : p.height - 1 - row;
        if (type == 10) {
            encodeRow(out, p, y);
            continue;
        }
        for (int x = 0; x < p.width; x++) putPixel(out, p.at(x, y), alpha);
    }
    return out;
}

std::vector<uint8_t> tgaHeader(int width, int height) { return header(width, height, 2, 32, 8); }

// Two bytes a pixel, grey then alpha. Runs compare whole pixels, so a change in green or blue ends
// a run even though neither is written. Without run-length encoding run stays 1 and no count byte
// is written.
std::vector<uint8_t> encodeTgaGreyAlpha(const Picture &p, bool runLength, bool topDown) {
    std::vector<uint8_t> out = header(p.width, p.height, runLength ? 11 : 3, 16, uint8_t(8 | (topDown ? 0x20 : 0)));
    for (int row = 0; row < p.height; row++) {
        const int y = topDown ? row : p.height - 1 - row;
        for (int x = 0; x < p.width;) {
            // Runs of equal pixels, and single pixels as raw packets of one.
            int run = 1;
            while (runLength && x + run < p.width && run < 128 && p.at(x + run, y) == p.at(x, y)) run++;
            if (runLength) out.push_back(uint8_t(run > 1 ? 0x80 | (run - 1) : 0));
            out.push_back(p.at(x, y).r);
            out.push_back(p.at(x, y).a);
            x += run;
        }
    }
    return out;
}

// The entries follow the 18-byte header directly, then one index byte a pixel. Indexes are written
// as given, without adding or taking off mapFirst, and there must be width * height of them.
std::vector<uint8_t> encodeTgaMapped16(int width, int height, const std::vector<uint16_t> &map,
                                       const std::vector<uint8_t> &indexes, int mapFirst) {
    std::vector<uint8_t> out = header(width, height, 1, 8, 1);
    // Says that a colour map is present; bytes 3 to 7 then give its first index, its number of
    // entries and the bits in each.
    out[1] = 1;
    out[3] = uint8_t(mapFirst & 0xFF), out[4] = uint8_t(mapFirst >> 8);
    out[5] = uint8_t(map.size() & 0xFF), out[6] = uint8_t(map.size() >> 8);
    out[7] = 16;
    for (uint16_t entry : map) put16(out, entry);
    for (int y = height - 1; y >= 0; y--)
        for (int x = 0; x < width; x++) out.push_back(indexes[size_t(y) * width + x]);
    return out;
}

namespace {

// The builtin's result is undefined for zero, so an empty mask is answered here.
int maskShift(uint32_t m) { return m ? __builtin_ctz(m) : 0; }
int maskBits(uint32_t m) { return __builtin_popcount(m); }

// An 8-bit channel stored in a mask of any width: its top bits in a narrow one, shifted
// up in a wide one.
uint32_t storeChannel(uint8_t c, uint32_t mask) {
    // The bits of a mask must be adjacent. For mask 0x7C00, five bits wide, 200 becomes 200 >> 3 =
    // 25 and is stored as 25 << 10 = 0x6400. In a ten-bit mask it would be 200 << 2 = 800.
    const int bits = maskBits(mask);
    if (!bits) return 0;
    uint32_t v = bits >= 8 ? uint32_t(c) << (bits - 8) : c >> (8 - bits);
    return (v << maskShift(mask)) & mask;
}

uint32_t storePixel(const Rgba &c, const BmpMasks &m) {
    return storeChannel(c.r, m.red) | storeChannel(c.g, m.green) | storeChannel(c.b, m.blue) |
           storeChannel(c.a, m.alpha);
}

}  // namespace

std::vector<uint8_t> encodeBmp32(const Picture &p, BmpCompression compression, BmpMasks masks, int infoSize,
                                 uint32_t unusedBits) {
    const bool masksAfterHeader = compression == kBmpBitFields && infoSize == 40;
    // With a 40-byte header and bit fields this is 14 + 40 + 12 = 66.
    const uint32_t pixelStart = 14 + uint32_t(infoSize) + (masksAfterHeader ? 12 : 0);
    const uint32_t imageBytes = uint32_t(p.width) * 4 * p.height;
    std::vector<uint8_t> out{'B', 'M'};
    put32(out, pixelStart + imageBytes);
    put32(out, 0);
    put32(out, pixelStart);
    put32(out, uint32_t(infoSize));
    put32(out, uint32_t(p.width));
    put32(out, uint32_t(p.height));
    put16(out, 1);
    put16(out, 32);
    put32(out, compression);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    if (masksAfterHeader || infoSize > 40) {
        put32(out, masks.red);
        put32(out, masks.green);
        put32(out, masks.blue);
    }
    if (infoSize > 52) put32(out, masks.alpha);
    // Fills the rest of a larger header with zeros, so that the first pixel lands exactly at
    // pixelStart.
    out.resize(pixelStart, 0);
    // A plain picture stores blue, green, red and a fourth byte, which is alpha only when
    // the header names it.
    const BmpMasks stored = compression == kBmpPlain ? BmpMasks{0xFF0000, 0xFF00, 0xFF, infoSize >= 108 ? masks.alpha : 0}
                                                     : masks;
    // Taken from the masks really used for storing. In a plain picture with a 40-byte header the
    // fourth byte belongs to no channel, so unusedBits of 0xFF000000 sets it to 255.
    const uint32_t unused = unusedBits & ~(stored.red | stored.green | stored.blue | stored.alpha);
    for (int y = p.height - 1; y >= 0; y--)
        for (int x = 0; x < p.width; x++) put32(out, storePixel(p.at(x, y), stored) | unused);
    return out;
}

std::vector<uint8_t> encodeBmp24(const Picture &p) {
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 = 16
    // leaves one byte of padding.
    const int rowBytes = (p.width * 3 + 3) & ~3;
    const uint32_t imageBytes = uint32_t(rowBytes) * p.height;
    std::vector<uint8_t> out{'B', 'M'};
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(p.width));
    put32(out, uint32_t(p.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = p.height - 1; y >= 0; y--) {
        for (int x = 0; x < p.width; x++) putPixel(out, p.at(x, y), false);
        for (int pad = p.width * 3; pad < rowBytes; pad++) out.push_back(0);
    }
    return out;
}

}  // namespace testsupport
