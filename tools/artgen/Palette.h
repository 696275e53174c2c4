// The one palette every screen is painted from, and small colour arithmetic.
#pragma once

#include <cairo.h>
#include <cstdint>

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline void setColour(cairo_t *cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace pal {
constexpr Rgb ink = hex(0x3B2450);        // outlines: a deep plum, softer than black
constexpr Rgb white = hex(0xFFFFFF);
constexpr Rgb cream = hex(0xFFF4DC);
constexpr Rgb sun = hex(0xFFD23F);
constexpr Rgb gold = hex(0xFFB627);
constexpr Rgb orange = hex(0xFF8A3D);
constexpr Rgb coral = hex(0xFF6B6B);
constexpr Rgb red = hex(0xF2454F);
constexpr Rgb pink = hex(0xFF8FC7);
constexpr Rgb grape = hex(0x9B5DE5);
constexpr Rgb lilac = hex(0xC9A7FF);
constexpr Rgb sky = hex(0x8FD8FF);
constexpr Rgb skyDeep = hex(0x4FB3F5);
constexpr Rgb blue = hex(0x3A86FF);
constexpr Rgb teal = hex(0x2EC4B6);
constexpr Rgb mint = hex(0x8EF0C0);
constexpr Rgb leaf = hex(0x5CC83B);
constexpr Rgb grass = hex(0x8EDB5A);
constexpr Rgb wood = hex(0xD9955B);
constexpr Rgb woodDark = hex(0x9A5B32);
constexpr Rgb night = hex(0x1C1838);
constexpr Rgb nightBoard = hex(0x2A2350);
}  // namespace pal

inline Rgb lighter(Rgb c, double t) { return mix(c, pal::white, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, pal::ink, t); }
// The outline that goes with a fill: a dark shade of the same hue.
inline Rgb outlineOf(Rgb c) { return mix(c, pal::ink, 0.72); }

// The glowing pegs' colours; the palette on the glow screen shows the same ones.
constexpr int kPenColours = 10;
constexpr Rgb kPenColour[kPenColours] = {
    hex(0xFF4048), hex(0xFF9424), hex(0xFFE233), hex(0xA8F03A), hex(0x1FC460),
    hex(0x3AD8FA), hex(0x3D66FF), hex(0xA24DFF), hex(0xFF5AC8), hex(0xFFFFFF),
};
