#include "Backdrops.h"

#include "Canvas.h"
#include "Scenery.h"

#include <cmath>

namespace {

void meadow(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x76CDFF), hex(0xE2F7FF));
    smilingSun(c, x + w - 52, y + 50, 26);
    fluffyCloud(c, x + 70, y + 50, 24);
    fluffyCloud(c, x + 200, y + 80, 16, 0.9);
    hill(cr, x - 10, w + 20, y + h - 90, y + h, 40, 1.3, 0.5, hex(0xA6E27C));
    hill(cr, x - 10, w + 20, y + h - 40, y + h, 24, 1.0, 2.0, pal::grass);
    grassTufts(cr, x, x + w, y + h - 22, pal::leaf, 11);
    const double fl[][2] = {{30, 30}, {90, 16}, {300, 24}, {340, 36}, {160, 12}};
    const Rgb colours[] = {pal::pink, pal::sun, pal::lilac, pal::coral, pal::white};
    for (int i = 0; i < 5; ++i) flower(cr, x + fl[i][0], y + h - fl[i][1], 6, colours[i]);
}

void night(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x2B2466), hex(0x6B5BB8));
    Dice dice(21);
    for (int i = 0; i < 40; ++i)
        twinkleStar(cr, x + dice.range(8, w - 8), y + dice.range(8, h - 90), dice.range(1.5, 4.5),
                    i % 4 ? pal::white : pal::sun);
    // A friendly crescent moon with a sleepy face.
    const double mx = x + 70, my = y + 70;
    glowAround(c, [&](cairo_t *g) { crescentPath(g, mx, my, 38, mx + 20, my - 10, 28); }, pal::sun, 8, 0.7);
    crescentPath(cr, mx, my, 36, mx + 20, my - 10, 30);
    shade(cr, pal::sun, 3.5);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, mx - 18, my + 2, 4, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(cr);
    smile(cr, mx - 12, my + 16, 10, 4, 2.5, pal::ink);
    fluffyCloud(c, x + w - 80, y + 60, 20, 0.5);
    hill(cr, x - 10, w + 20, y + h - 70, y + h, 30, 1.1, 1.0, hex(0x4A7A9A));
    hill(cr, x - 10, w + 20, y + h - 34, y + h, 16, 1.6, 2.5, hex(0x3E8C6A));
    // Glowing windows of a tiny house on the hill.
    roundedRect(cr, x + w - 110, y + h - 96, 44, 36, 4);
    shade(cr, hex(0xB57A58), 3);
    cairo_move_to(cr, x + w - 116, y + h - 94);
    cairo_line_to(cr, x + w - 88, y + h - 120);
    cairo_line_to(cr, x + w - 60, y + h - 94);
    cairo_close_path(cr);
    shade(cr, pal::coral, 3);
    roundedRect(cr, x + w - 100, y + h - 86, 12, 12, 2);
    setColour(cr, pal::sun);
    cairo_fill(cr);
}

void beach(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h * 0.6, hex(0x6FD0FF), hex(0xFFE6C2));
    smilingSun(c, x + w / 2, y + h * 0.5, 34);
    fluffyCloud(c, x + 60, y + 40, 20);
    fluffyCloud(c, x + w - 70, y + 56, 16);
    // Sea with wave tops, then the sand.
    skyGradient(cr, x, y + h * 0.5, w, h * 0.3, hex(0x3FB8E8), hex(0x2A8FD0));
    setColour(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 3; ++row) {
        const double wy = y + h * 0.56 + row * 16;
        for (double wx = x + 10 + row * 14; wx < x + w; wx += 46) {
            cairo_arc(cr, wx, wy, 7, M_PI * 1.1, M_PI * 1.9);
            cairo_stroke(cr);
        }
    }
    hill(cr, x - 10, w + 20, y + h * 0.82, y + h, 12, 1.4, 0.5, hex(0xFFD98A));
    // A beach ball and a shell.
    const double bx = x + w - 60, by = y + h - 30;
    ellipsePath(cr, bx, by, 18, 18);
    shade(cr, pal::white, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, bx, by);
        cairo_arc(cr, bx, by, 17, i * 2.1, i * 2.1 + 0.9);
        cairo_close_path(cr);
        setColour(cr, i == 0 ? pal::red : i == 1 ? pal::blue : pal::sun);
        cairo_fill(cr);
    }
    ellipsePath(cr, bx, by, 18, 18);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 40, y + h - 14);
    cairo_curve_to(cr, x + 30, y + h - 40, x + 70, y + h - 40, x + 60, y + h - 14);
    cairo_close_path(cr);
    shade(cr, pal::pink, 3);
}

void sea(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x5ED6F0), hex(0x1F6FB8));
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, x + 40 + i * 80, y);
        cairo_line_to(cr, x + 80 + i * 80, y);
        cairo_line_to(cr, x + 20 + i * 80, y + h);
        cairo_line_to(cr, x - 10 + i * 80, y + h);
        cairo_close_path(cr);
        setColour(cr, pal::white, 0.08);
        cairo_fill(cr);
    }
    Dice dice(9);
    for (int i = 0; i < 18; ++i) {
        const double bx = x + dice.range(10, w - 10), by = y + dice.range(10, h - 60), r = dice.range(3, 8);
        ellipsePath(cr, bx, by, r, r);
        setColour(cr, pal::white, 0.3);
        cairo_fill_preserve(cr);
        setColour(cr, pal::white, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    hill(cr, x - 10, w + 20, y + h - 30, y + h, 14, 1.2, 0.3, hex(0xF4D58C));
    // Swaying seaweed and a happy little fish.
    for (int i = 0; i < 4; ++i) {
        const double sx = x + 30 + i * 100;
        cairo_move_to(cr, sx, y + h);
        cairo_curve_to(cr, sx - 20, y + h - 40, sx + 20, y + h - 70, sx - 4, y + h - 110 + i * 10);
        tube(cr, pal::leaf, 7, 12);
    }
    const double fx = x + w - 90, fy = y + 80;
    cairo_move_to(cr, fx + 18, fy);
    cairo_line_to(cr, fx + 34, fy - 12);
    cairo_line_to(cr, fx + 34, fy + 12);
    cairo_close_path(cr);
    shade(cr, pal::orange, 3);
    ellipsePath(cr, fx, fy, 24, 16);
    shade(cr, pal::orange, 3);
    ellipsePath(cr, fx - 10, fy - 3, 4, 4);
    flatOutlined(cr, pal::white, pal::ink, 1.5);
    ellipsePath(cr, fx - 9, fy - 3, 2, 2);
    setColour(cr, pal::ink);
    cairo_fill(cr);
    smile(cr, fx - 12, fy + 6, 8, 3, 2, pal::ink);
}

void candy(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0xFFC4E6), hex(0xFFF1D6));
    // A rainbow.
    const Rgb bands[] = {pal::red, pal::orange, pal::sun, pal::leaf, pal::skyDeep, pal::grape};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + w / 2, y + h - 40, 170 - i * 12, M_PI, 2 * M_PI);
        setColour(cr, bands[i], 0.55);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    fluffyCloud(c, x + 60, y + h - 70, 26);
    fluffyCloud(c, x + w - 60, y + h - 76, 24);
    hill(cr, x - 10, w + 20, y + h - 36, y + h, 14, 2.0, 1.0, pal::pink);
    // Lollipop trees.
    const Rgb tops[] = {pal::mint, pal::sun, pal::lilac};
    for (int i = 0; i < 3; ++i) {
        const double tx = x + 90 + i * 100, ty = y + h - 66 + (i % 2) * 10;
        roundedRect(cr, tx - 3, ty, 6, 50, 3);
        flatOutlined(cr, pal::white, pal::ink, 2);
        ellipsePath(cr, tx, ty - 6, 16, 16);
        shade(cr, tops[i], 3);
        gloss(cr, tx - 11, ty - 18, 10, 6, 0.8);
    }
    twinkleStar(cr, x + 40, y + 40, 8, pal::white);
    twinkleStar(cr, x + w - 40, y + 34, 10, pal::white);
}

}  // namespace

void drawBackdrop(Canvas &canvas, Backdrop scene, double x, double y, double w, double h) {
    cairo_t *cr = canvas.cr();
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 22);
    cairo_clip(cr);
    switch (scene) {
    case Backdrop::Meadow: meadow(canvas, x, y, w, h); break;
    case Backdrop::Night: night(canvas, x, y, w, h); break;
    case Backdrop::Beach: beach(canvas, x, y, w, h); break;
    case Backdrop::Sea: sea(canvas, x, y, w, h); break;
    case Backdrop::Candy: candy(canvas, x, y, w, h); break;
    }
    // Seal any pixel that rounding left a hair translucent: the stage must be solid.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    setColour(cr, pal::cream);
    cairo_paint(cr);
    cairo_restore(cr);
    // A soft inner rim so the scene looks set into the stage.
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 21);
    setColour(cr, pal::ink, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
