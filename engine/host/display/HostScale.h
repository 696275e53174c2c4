// Scaling the game's picture up onto the display by the processor. Pixels are 32-bit
// words 0x??RRGGBB, the way OpenGL reads BGRA bytes and a 24-bit X server lays them out on
// a little-endian machine. A window scales by a whole number, every picture pixel a
// square of one colour (nearest); full screen scales smoothly (bilinear), sampling where
// OpenGL's linear filter samples.
#pragma once

#include <cstdint>
#include <vector>

// Whether scaling uses the processor's vector instructions: never where the build leaves
// them out or the processor has none of ours. The plain loops give the same pixels; tests
// turn the vectors off to show it.
bool hostScaleVectors();
void hostSetScaleVectors(bool on);

struct HostScaleRect {
    int x, y, width, height;
};

class HostScaler {
public:
    // Plans scaling a sourceWidth x sourceHeight picture to width x height.
    void plan(int sourceWidth, int sourceHeight, int width, int height, bool smooth);

    // The part of the scaled picture (top-left origin) that a changed rectangle of the
    // source (bottom-left origin, as OpenGL counts) reaches: with smooth scaling each
    // scaled pixel blends its neighbours, so a source pixel reaches a little beyond its
    // own square.
    HostScaleRect reach(const HostScaleRect &changed) const;

    // Scales the part `part` (top-left origin) of the scaled picture. The source's bottom
    // row comes first, sourceWidth pixels a row; the scaled picture's top row comes first,
    // `pitch` pixels a row.
    void scale(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part);

private:
    bool planned(int sourceWidth, int sourceHeight, int width, int height, bool smooth) const;
    struct Tap {
        int first, second;  // the source pixels sampled
        uint32_t weight;    // of the second, in 256ths
    };
    void scaleSharp(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part) const;
    void scaleSmooth(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part);
    const uint32_t *blendedRow(const uint32_t *source, int row, const HostScaleRect &part, int slot);

    int sourceWidth_ = 0, sourceHeight_ = 0, width_ = 0, height_ = 0;
    bool smooth_ = false;
    std::vector<Tap> columns_, rows_;  // rows_ counted from the bottom, as the source's
    // Each column's two weights, once per channel, as the processor's vector unit takes them.
    struct alignas(16) ColumnWeights {
        int16_t lanes[8];
    };
    std::vector<ColumnWeights> columnWeights_;
    // Two source rows blended across, for the scaled rows between them, and which they are.
    std::vector<uint32_t> blended_[2];
    int blendedRow_[2] = {-1, -1};
};
