/*
 * Draws the button pictures, the monster's face and the glowing peg as Cairo shapes, painted back
 * to front so that later shapes cover the joins of earlier ones. The functions that take a single
 * size go through enter(), which saves the context and maps a box of 100 units onto that size;
 * each must end with the matching cairo_restore. The arrows and the peg skip that box and measure
 * in the caller's own units. No state is kept between calls, but Cairo's save and restore leave
 * the current path alone, so a path left unfinished can leak into the next drawing.
 */
#include "Icons.h"

#include "Canvas.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>

namespace {

// Enters the 100 x 100 icon box; every icon is drawn between this and cairo_restore.
void enter(cairo_t *cr, double cx, double cy, double size) {
    cairo_save(cr);
    // Shifting before scaling puts the box's origin on (cx, cy), with x and y running from -50 to
    // 50. With cx 32 and size 38, x = -50 lands on 32 - 19 = 13. A size of 0 would give Cairo a
    // matrix it cannot invert and put the context into an error state.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
}

// Outline width in box units, so it shrinks with the icon: at size 38 it comes to about 2.3 units
// of the caller.
constexpr double kLine = 6.0;

}  // namespace

void iconPrinter(cairo_t *cr, double cx, double cy, double size) {
    // The order makes the paper seem to pass through: the back sheet reaches down to -6 and the
    // body, starting at -16, hides its lower end, while the front page is painted last, over the
    // body.
    enter(cr, cx, cy, size);
    // The sheet going in at the back.
    roundedRect(cr, -26, -46, 52, 40, 4);
    flatOutlined(cr, pal::white, outlineOf(pal::sky), kLine * 0.7);
    heartPath(cr, 0, -30, 20);
    setColour(cr, pal::coral);
    cairo_fill(cr);
    // Body.
    roundedRect(cr, -44, -16, 88, 46, 14);
    shade(cr, pal::skyDeep, kLine);
    ellipsePath(cr, 30, -4, 5, 5);
    shade(cr, pal::leaf, 2.5);
    gloss(cr, -40, -14, 40, 14, 0.5);
    // The printed page coming out at the front, with a little monster doodle.
    roundedRect(cr, -30, 14, 60, 34, 4);
    flatOutlined(cr, pal::white, outlineOf(pal::sky), kLine * 0.7);
    blobPath(cr, 0, 31, 11, 9, 0.06, 5);
    shade(cr, pal::leaf, 2);
    setColour(cr, pal::ink);
    ellipsePath(cr, -4, 29, 2, 2);
    ellipsePath(cr, 4, 29, 2, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

void iconBin(cairo_t *cr, double cx, double cy, double size, bool lidOpen) {
    enter(cr, cx, cy, size);
    const Rgb body = hex(0x5CC8A0);
    cairo_move_to(cr, -34, -22);
    cairo_line_to(cr, 34, -22);
    cairo_line_to(cr, 27, 44);
    cairo_curve_to(cr, 26, 48, 24, 48, 20, 48);
    cairo_line_to(cr, -20, 48);
    cairo_curve_to(cr, -24, 48, -26, 48, -27, 44);
    cairo_close_path(cr);
    shade(cr, body, kLine);
    setColour(cr, outlineOf(body), 0.6);
    cairo_set_line_width(cr, 4);
    // The grooves lean inwards with the sides: the outer ones go from 14 to 11.5 off the middle as
    // the bin narrows from 34 to 27.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 14, -12);
        cairo_line_to(cr, i * 11.5, 38);
        cairo_stroke(cr);
    }
    // A happy face: the bin likes being fed.
    setColour(cr, pal::ink);
    ellipsePath(cr, -10, 6, 4, 5);
    ellipsePath(cr, 10, 6, 4, 5);
    cairo_fill(cr);
    smile(cr, 0, 16, 18, 9, 4, pal::ink);
    cairo_save(cr);
    // Turns the lid about its left end, (-36, -26): Cairo applies the last call to the points
    // first, so the pivot moves to the origin, turns and moves back. With y pointing down, the
    // negative angle lifts the right end. The open lid rises more than 60 units above the centre,
    // outside the box, so the caller must leave room there.
    if (lidOpen) {
        cairo_translate(cr, -36, -26);
        cairo_rotate(cr, -0.45);
        cairo_translate(cr, 36, 26);
    }
    roundedRect(cr, -40, -34, 80, 14, 7);
    shade(cr, lighter(body, 0.1), kLine);
    roundedRect(cr, -10, -44, 20, 12, 6);
    shade(cr, lighter(body, 0.1), kLine * 0.8);
    cairo_restore(cr);
    cairo_restore(cr);
}

void iconSpeaker(cairo_t *cr, double cx, double cy, double size) {
    enter(cr, cx, cy, size);
    cairo_move_to(cr, -42, -14);
    cairo_line_to(cr, -22, -14);
    cairo_line_to(cr, 2, -36);
    cairo_line_to(cr, 2, 36);
    cairo_line_to(cr, -22, 14);
    cairo_line_to(cr, -42, 14);
    cairo_close_path(cr);
    shade(cr, pal::orange, kLine);
    setColour(cr, pal::skyDeep);
    cairo_set_line_width(cr, 8);
    for (int i = 0; i < 3; ++i) {
        // Keeps each wave separate: if a current point were left, cairo_arc would draw a line from
        // it to the start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 4, 0, 16 + i * 14, -0.8, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void iconMusicNotes(cairo_t *cr, double cx, double cy, double size) {
    enter(cr, cx, cy, size);
    const Rgb c = pal::grape;
    // Two joined notes: stems, a beam, and round heads.
    cairo_move_to(cr, -14, 24);
    cairo_line_to(cr, -14, -32);
    cairo_line_to(cr, 34, -42);
    cairo_line_to(cr, 34, 14);
    tube(cr, c, 7, 14);
    // Each head sits 12 units left of its stem's foot and is 15 wide to either side, so it
    // overlaps the stem and covers its end.
    ellipsePath(cr, -26, 26, 15, 12);
    shade(cr, c, kLine);
    ellipsePath(cr, 22, 16, 15, 12);
    shade(cr, c, kLine);
    cairo_restore(cr);
}

void iconGear(cairo_t *cr, double cx, double cy, double size, Rgb colour) {
    enter(cr, cx, cy, size);
    std::vector<Pt> pts;
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        // Three points out at 46, then three in at 34: i = 0 to 2 is a tooth, 3 to 5 a gap. The 48
        // points make 8 teeth, and the count must stay a multiple of 6 for the last gap to meet
        // the first tooth.
        const double r = (i / 3) % 2 ? 34 : 46;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    smoothClosed(cr, pts);
    shade(cr, colour, kLine);
    ellipsePath(cr, 0, 0, 15, 15);
    setColour(cr, lighter(colour, 0.7));
    cairo_fill_preserve(cr);
    setColour(cr, outlineOf(colour));
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    gloss(cr, -34, -36, 36, 20, 0.45);
    cairo_restore(cr);
}

void iconFullScreen(cairo_t *cr, double cx, double cy, double size) {
    enter(cr, cx, cy, size);
    roundedRect(cr, -40, -32, 80, 56, 10);
    shade(cr, pal::grape, kLine);
    roundedRect(cr, -30, -23, 60, 38, 5);
    skyGradient(cr, -30, -23, 60, 38, pal::skyDeep, pal::sky);
    roundedRect(cr, -30, -23, 60, 38, 5);
    setColour(cr, outlineOf(pal::grape));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, -16, 24, 32, 10, 4);
    shade(cr, pal::grape, kLine * 0.8);
    // Four arrows pushing outwards: "make it big".
    setColour(cr, pal::white);
    cairo_set_line_width(cr, 4.5);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            // The arrows spread from the middle of the little screen, (0, -4). For sx = 1 and sy =
            // 1 the shaft runs from (8, 0) to (24, 10), and the head's two strokes go back from
            // there to (15, 10) and (24, 3).
            const double tx = sx * 24, ty = -4 + sy * 14;
            cairo_move_to(cr, sx * 8, -4 + sy * 4);
            cairo_line_to(cr, tx, ty);
            cairo_move_to(cr, tx - sx * 9, ty);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, tx, ty - sy * 7);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

void iconHomeArrow(cairo_t *cr, double cx, double cy, double size) {
    enter(cr, cx, cy, size);
    // A curved arrow bending back to the left.
    cairo_new_path(cr);
    // The shaft meets the head at -22 and 2 and the barbs stand at -38 and 18, both centred on the
    // tip's height of -10; move these together to keep the arrow even.
    cairo_move_to(cr, 38, 30);
    cairo_curve_to(cr, 40, -10, 18, -22, -8, -22);
    cairo_line_to(cr, -8, -38);
    cairo_line_to(cr, -44, -10);
    cairo_line_to(cr, -8, 18);
    cairo_line_to(cr, -8, 2);
    cairo_curve_to(cr, 10, 2, 22, 10, 38, 30);
    cairo_close_path(cr);
    shade(cr, pal::leaf, kLine);
    gloss(cr, -20, -30, 40, 16, 0.45);
    cairo_restore(cr);
}

void iconSponge(cairo_t *cr, double cx, double cy, double size) {
    enter(cr, cx, cy, size);
    // Bubbles first, the sponge wipes through them.
    const double bubbles[][3] = {{-34, -34, 10}, {-12, -42, 7}, {30, -34, 12}, {40, 8, 7}, {-40, 14, 8}};
    for (const auto &b : bubbles) {
        ellipsePath(cr, b[0], b[1], b[2], b[2]);
        setColour(cr, lighter(pal::sky, 0.5), 0.85);
        cairo_fill_preserve(cr);
        setColour(cr, pal::skyDeep);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        gloss(cr, b[0] - b[2] * 0.7, b[1] - b[2] * 0.7, b[2], b[2] * 0.7, 0.9);
    }
    cairo_save(cr);
    cairo_rotate(cr, -0.25);
    roundedRect(cr, -36, -16, 72, 44, 12);
    shade(cr, pal::sun, kLine);
    roundedRect(cr, -36, -16, 72, 14, 7);
    shade(cr, pal::leaf, kLine * 0.8);
    // Set once for the whole loop, as cairo_fill keeps the source. The holes are drawn inside the
    // rotation so that they tilt with the sponge.
    setColour(cr, darker(pal::sun, 0.25), 0.7);
    const double holes[][3] = {{-20, 10, 4}, {-4, 18, 3}, {12, 8, 5}, {24, 20, 3}, {-24, 22, 3}, {4, 2, 2.5}};
    for (const auto &h : holes) {
        ellipsePath(cr, h[0], h[1], h[2], h[2]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

void iconArrow(cairo_t *cr, double cx, double cy, double w, double h, int dir, Rgb colour) {
    // A rounded triangle: the round corners come from a thick stroke in the same colours.
    const double line = std::min(w, h) * 0.32;
    // The corners are drawn in by half the stroke, so the coloured stroke's straight back edge
    // ends at w / 2. For 28 x 30, line is 8.96, tipX 9.52 and halfH 10.52. dir must be 1 or -1: it
    // mirrors tip and back, and 0 would flatten the triangle to a line.
    const double tipX = dir * (w / 2 - line / 2), backX = -tipX, halfH = h / 2 - line / 2;
    auto triangle = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + tipX, cy);
        cairo_line_to(cr, cx + backX, cy - halfH);
        cairo_line_to(cr, cx + backX, cy + halfH);
        cairo_close_path(cr);
    };
    triangle();
    setColour(cr, outlineOf(colour));
    // The extra 5 leaves a rim of 2.5 showing on each side once the coloured stroke covers the
    // middle. It is a fixed width, whatever the arrow's size.
    cairo_set_line_width(cr, line + 5);
    cairo_stroke(cr);
    triangle();
    setColour(cr, colour);
    cairo_set_line_width(cr, line);
    // Keeps the path, so that the shading can fill the same triangle.
    cairo_stroke_preserve(cr);
    shadeNoOutline(cr, colour);
    gloss(cr, cx + backX - line * 0.3, cy - halfH * 0.75, line * 0.9, halfH * 0.5, 0.7);
}

void pageArrowButton(Canvas &c, int dir) {
    // The radius comes from the width alone, so the canvas should be at least as high as it is
    // wide. A 64 x 64 canvas gives centre (32, 31) and radius 27: 4 pixels free above and 6 below,
    // where the shadow falls.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0 - 1, r = c.width() / 2.0 - 5;
    auto body = [&](cairo_t *cr) { ellipsePath(cr, cx, cy, r, r); };
    softShadow(c, body, 0, 3, 3, 0.5);
    body(c.cr());
    shade(c.cr(), pal::sun, 3.5);
    iconArrow(c.cr(), cx + dir * 2, cy, 34, 30, dir, pal::grape);
    gloss(c.cr(), cx - r + 5, cy - r + 3, r, r * 0.5, 0.5);
}

void iconMonsterFace(cairo_t *cr, double cx, double cy, double size, bool excited) {
    enter(cr, cx, cy, size);
    const Rgb body = pal::leaf;
    // Horns behind the head.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 20, -30);
        cairo_curve_to(cr, s * 28, -52, s * 38, -54, s * 44, -50);
        cairo_curve_to(cr, s * 40, -40, s * 38, -30, s * 34, -22);
        cairo_close_path(cr);
        shade(cr, pal::sun, kLine * 0.8);
    }
    blobPath(cr, 0, 4, 44, 40, 0.05, 7, 0.5);
    shade(cr, body, kLine);
    gloss(cr, -36, -30, 36, 18, 0.5);
    // Three googly eyes.
    const double eyes[][3] = {{-20, -8, 11}, {20, -8, 11}, {0, -22, 8}};
    for (const auto &e : eyes) {
        ellipsePath(cr, e[0], e[1], e[2], e[2] * 1.1);
        flatOutlined(cr, pal::white, pal::ink, 3.5);
        // Excited pupils look further to the right and down. Even in the small eye the pupil stays
        // on the white: a shift of 3 plus a half-width of 4 is less than 8.
        const double look = excited ? 3 : 1.5;
        ellipsePath(cr, e[0] + look, e[1] + look * 0.6, e[2] * 0.5, e[2] * 0.55);
        setColour(cr, pal::ink);
        cairo_fill(cr);
        ellipsePath(cr, e[0] + look - e[2] * 0.18, e[1] - e[2] * 0.2, e[2] * 0.16, e[2] * 0.16);
        setColour(cr, pal::white);
        cairo_fill(cr);
    }
    // A big grin with two teeth.
    cairo_move_to(cr, -24, 12);
    cairo_curve_to(cr, -16, excited ? 40 : 32, 16, excited ? 40 : 32, 24, 12);
    cairo_curve_to(cr, 10, 18, -10, 18, -24, 12);
    cairo_close_path(cr);
    flatOutlined(cr, hex(0x7A1F3D), pal::ink, 4);
    roundedRect(cr, -10, 14, 8, 8, 2);
    roundedRect(cr, 2, 14, 8, 8, 2);
    setColour(cr, pal::white);
    cairo_fill(cr);
    // The tongue reaches down to 33, just as deep as the excited grin; the calm grin is only 27
    // deep in the middle, and the tongue would stick out of it.
    if (excited) {
        ellipsePath(cr, 0, 28, 9, 5);
        setColour(cr, pal::coral);
        cairo_fill(cr);
    }
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, s * 32, 12, 7, 4.5);
        setColour(cr, pal::coral, 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void glowPeg(cairo_t *cr, double cx, double cy, double r, Rgb colour, double halo) {
    cairo_save(cr);
    // The halo fades to nothing exactly at 2.1 r, where its disc ends, so no rim shows. A peg of
    // radius 6 glows out to 12.6, across its neighbours on a 16-unit grid. A halo of 0 skips the
    // glow, as the 16 x 16 peg pictures need, since they paint their own.
    if (halo > 0) {
        cairo_pattern_t *h = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r * 2.1);
        cairo_pattern_add_color_stop_rgba(h, 0, colour.r, colour.g, colour.b, 0.7 * halo);
        cairo_pattern_add_color_stop_rgba(h, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, h);
        cairo_arc(cr, cx, cy, r * 2.1, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up only ours.
        cairo_pattern_destroy(h);
    }
    const Rgb core = lighter(colour, 0.75), edge = mix(colour, pal::night, 0.25);
    // The bright inner point lies up and to the left of the centre, which makes the flat disc look
    // like a bead lit from there.
    cairo_pattern_t *p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, core.r, core.g, core.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    ellipsePath(cr, cx - r * 0.32, cy - r * 0.38, r * 0.3, r * 0.2);
    setColour(cr, pal::white, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}
