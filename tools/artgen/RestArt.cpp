// The rest screen shown when the play time a grown-up set is over: a calm night over the
// menu's hills, a sleepy crescent moon, a few stars and a little house with a lit window.
// No words: the picture says "time for a rest" on its own.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>

namespace {

void sleepyMoon(Canvas &canvas, double cx, double cy, double r) {
    cairo_t *cr = canvas.cr();
    glowAround(canvas, [&](cairo_t *c) { crescentPath(c, cx, cy, r, cx + r * 0.55, cy - r * 0.25, r * 0.85); }, pal::cream, 22, 0.55);
    crescentPath(cr, cx, cy, r, cx + r * 0.55, cy - r * 0.25, r * 0.85);
    shade(cr, hex(0xFFE9A8), 3.5);
    // A closed eye and a small smile on the inner edge of the crescent.
    setColour(cr, hex(0x8A6A2A));
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, cx - r * 0.55, cy - r * 0.1, r * 0.14, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(cr);
    smile(cr, cx - r * 0.5, cy + r * 0.32, r * 0.22, r * 0.1, 2.5, hex(0x8A6A2A));
    // A rosy cheek.
    ellipsePath(cr, cx - r * 0.3, cy + r * 0.12, r * 0.1, r * 0.07);
    setColour(cr, pal::pink, 0.6);
    cairo_fill(cr);
}

void cottage(Canvas &canvas, double x, double y) {
    cairo_t *cr = canvas.cr();
    // Walls and roof.
    roundedRect(cr, x, y, 90, 64, 6);
    shade(cr, hex(0x6C5A9A), 3);
    cairo_move_to(cr, x - 12, y + 4);
    cairo_line_to(cr, x + 45, y - 40);
    cairo_line_to(cr, x + 102, y + 4);
    cairo_close_path(cr);
    shade(cr, hex(0x8C3D5C), 3);
    // The lit window, warm and soft.
    glowAround(canvas, [&](cairo_t *c) { roundedRect(c, x + 52, y + 18, 26, 24, 4); }, pal::gold, 10, 0.8);
    roundedRect(cr, x + 52, y + 18, 26, 24, 4);
    shade(cr, pal::sun, 2.5);
    setColour(cr, hex(0x6C5A9A));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x + 65, y + 18);
    cairo_line_to(cr, x + 65, y + 42);
    cairo_stroke(cr);
    // The door, shut for the night.
    roundedRect(cr, x + 14, y + 26, 22, 38, 8);
    shade(cr, hex(0x4A3A70), 2.5);
}

}  // namespace

void drawRestArt(const std::string &dir) {
    Canvas canvas(640, 480);
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0x1B1F4A), hex(0x4B3F8C));
    const struct { double x, y, r; } stars[] = {
        {60, 60, 7}, {150, 120, 5}, {240, 48, 8}, {330, 140, 4}, {420, 70, 6}, {90, 210, 4},
        {300, 230, 5}, {530, 250, 4}, {200, 300, 3}, {470, 180, 3}, {380, 30, 4}, {20, 300, 3}};
    for (const auto &star : stars) twinkleStar(cr, star.x, star.y, star.r, star.r > 5 ? pal::sun : pal::white);
    sleepyMoon(canvas, 520, 110, 62);
    fluffyCloud(canvas, 430, 150, 18, 0.35);
    fluffyCloud(canvas, 120, 160, 22, 0.3);
    hill(cr, -10, 660, 330, 480, 46, 1.6, 0.8, hex(0x2F5A6A));
    hill(cr, -10, 660, 388, 480, 34, 1.2, 2.2, hex(0x27495A));
    cottage(canvas, 120, 330);
    hill(cr, -10, 660, 440, 480, 16, 2.5, 0.3, hex(0x1F3A4A));
    writeBmp(canvas, dir + "/rest.bmp");
}
