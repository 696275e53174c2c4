// The TGA layouts decoded here: grey with alpha (16 bits a pixel) and colour-mapped
// pictures of any map entry size, both plain or run-length encoded, stored from the top
// or from the bottom. Every other TGA goes to SDL2_image.
#include "HostImageLayouts.h"

#include <vector>

namespace {

const size_t kTgaHeaderBytes = 18;
const uint8_t kRunLengthBit = 8;
const uint8_t kTopDownBit = 0x20, kRightToLeftBit = 0x10;

struct Argb {
    uint8_t a, r, g, b;
};

struct Header {
    size_t idLength;
    uint8_t mapType, imageType;
    uint32_t mapFirst, mapLength;
    uint8_t mapEntryBits;
    uint8_t depth, descriptor;

    explicit Header(const uint8_t *h)
        : idLength(h[0]), mapType(h[1]), imageType(h[2]), mapFirst(readLE16(h + 3)), mapLength(readLE16(h + 5)),
          mapEntryBits(h[7]), depth(h[16]), descriptor(h[17]) {}

    size_t mapEntryBytes() const { return (mapEntryBits + 7) / 8u; }
    size_t mapStart() const { return kTgaHeaderBytes + idLength; }
    size_t pixelStart() const { return mapType == 1 ? mapStart() + mapLength * mapEntryBytes() : mapStart(); }
    int alphaBits() const { return descriptor & 0x0F; }
};

// A 15- or 16-bit value: five bits each of red, green and blue; the top bit is alpha only
// when the header counts one alpha bit, otherwise the picture is opaque.
Argb colour16(const uint8_t *v, const Header &h) {
    const uint32_t c = readLE16(v);
    const bool alphaBit = h.mapEntryBits == 16 && h.alphaBits() == 1;
    return Argb{uint8_t(alphaBit && !(c & 0x8000) ? 0 : 255), widenChannel((c >> 10) & 31, 5),
                widenChannel((c >> 5) & 31, 5), widenChannel(c & 31, 5)};
}

Argb colour24(const uint8_t *v, const Header &) { return Argb{255, v[2], v[1], v[0]}; }
Argb colour32(const uint8_t *v, const Header &) { return Argb{v[3], v[2], v[1], v[0]}; }

struct MapEntryKind {
    uint8_t bits;
    Argb (*decode)(const uint8_t *, const Header &);
};
const MapEntryKind kMapEntryKinds[] = {{15, colour16}, {16, colour16}, {24, colour24}, {32, colour32}};

const MapEntryKind *mapEntryKind(uint8_t bits) {
    for (const MapEntryKind &k : kMapEntryKinds)
        if (k.bits == bits) return &k;
    return nullptr;
}

// Turns the stored value of one pixel into its colour; false for a value that names no
// colour.
struct PixelDecoder {
    const Header &header;
    std::vector<Argb> map;

    bool greyAlpha(const uint8_t *v, Argb &out) const {
        out = Argb{v[1], v[0], v[0], v[0]};
        return true;
    }
    bool mapped(const uint8_t *v, Argb &out) const {
        const uint32_t index = header.depth == 16 ? readLE16(v) : v[0];
        if (index < header.mapFirst || index - header.mapFirst >= map.size()) return false;
        out = map[index - header.mapFirst];
        return true;
    }
};

using DecodeValue = bool (PixelDecoder::*)(const uint8_t *, Argb &) const;

// The layouts read here, by image type (without the run-length bit) and bits per pixel.
struct TgaLayout {
    uint8_t imageType, depth;
    DecodeValue decode;
};
const TgaLayout kTgaLayouts[] = {
    {3, 16, &PixelDecoder::greyAlpha},
    {1, 8, &PixelDecoder::mapped},
    {1, 16, &PixelDecoder::mapped},
};

const TgaLayout *layoutOf(const Header &h) {
    for (const TgaLayout &l : kTgaLayouts)
        if (l.imageType == (h.imageType & ~kRunLengthBit) && l.depth == h.depth) return &l;
    return nullptr;
}

// Pixels arrive in file order; this places the n-th one where the header's origin says.
struct Placer {
    const PixelTarget &to;
    bool topDown, rightToLeft;
    void put(size_t n, const Argb &c) const {
        int x = int(n % size_t(to.width)), y = int(n / size_t(to.width));
        if (rightToLeft) x = to.width - 1 - x;
        if (!topDown) y = to.height - 1 - y;
        to.put(x, y, c.a, c.r, c.g, c.b);
    }
};

bool readTga(const uint8_t *file, size_t size, const PixelTarget &to) {
    if (size < kTgaHeaderBytes) return false;
    const Header h(file);
    const TgaLayout *layout = layoutOf(h);
    if (!layout) return false;
    // The ID field and the colour map come first; both must lie inside the file.
    if (h.pixelStart() > size) return false;
    PixelDecoder decoder{h, {}};
    if (h.mapType == 1) {
        const MapEntryKind *kind = mapEntryKind(h.mapEntryBits);
        if (!kind) return false;
        const uint8_t *entry = file + h.mapStart();
        for (uint32_t i = 0; i < h.mapLength; i++, entry += h.mapEntryBytes())
            decoder.map.push_back(kind->decode(entry, h));
    }

    const Placer placer{to, (h.descriptor & kTopDownBit) != 0, (h.descriptor & kRightToLeftBit) != 0};
    const size_t valueBytes = h.depth / 8u, total = size_t(to.width) * size_t(to.height);
    const bool runLength = (h.imageType & kRunLengthBit) != 0;
    size_t at = h.pixelStart(), n = 0;
    Argb colour{};
    while (n < total) {
        // Plain pixels form one long raw stretch; run-length files alternate runs of one
        // value and raw stretches, none of which may reach past the picture.
        size_t count = total, repeat = 0;
        if (runLength) {
            if (at >= size) return false;
            const uint8_t packet = file[at++];
            count = (packet & 0x7F) + 1u;
            repeat = packet & 0x80;
            if (count > total - n) return false;
        }
        for (size_t i = 0; i < count; i++, n++) {
            if (i == 0 || !repeat) {
                if (size - at < valueBytes) return false;
                if (!(decoder.*layout->decode)(file + at, colour)) return false;
                at += valueBytes;
            }
            placer.put(n, colour);
        }
    }
    return true;
}

}  // namespace

LayoutReader tgaLayoutReader(const uint8_t *header, bool *malformed) {
    const Header h(header);
    // Every colour-mapped picture is ours: it needs indexes of a size we know and a map
    // whose entries we can read.
    const bool mapped = (h.imageType & ~kRunLengthBit) == 1;
    *malformed = mapped && (!layoutOf(h) || h.mapType != 1 || !mapEntryKind(h.mapEntryBits));
    return !*malformed && layoutOf(h) ? readTga : nullptr;
}
