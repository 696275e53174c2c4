/*
 * Paints landscape pieces straight onto a cairo context, so the order of calls is the depth order
 * and later pieces cover earlier ones. Callers lay down the sky first, then clouds and hills from
 * far to near. The shapes are vector paths filled with gradients or with the shared shading
 * helpers, and sizes mostly scale from one radius. Source colour and line width are context state
 * that several of these functions leave changed, so a caller should set its own before drawing on.
 */
#include "Scenery.h"

#include "Canvas.h"

#include <cmath>

void skyGradient(cairo_t *cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    // Both ends share one x, so the colour varies with height alone; the stops sit at the
    // rectangle's own top and bottom edges.
    cairo_pattern_t *p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The four ellipses are all proportional to s, so one number sizes the whole cloud. The shadow
// fades with alpha too: at alpha 0.35 its strength is 0.18 * 0.35 = 0.063.
void fluffyCloud(Canvas &canvas, double cx, double cy, double s, double alpha) {
    auto path = [&](cairo_t *c) {
        ellipsePath(c, cx, cy + 0.1 * s, 1.0 * s, 0.42 * s);
        ellipsePath(c, cx - 0.45 * s, cy, 0.42 * s, 0.38 * s);
        ellipsePath(c, cx + 0.1 * s, cy - 0.22 * s, 0.52 * s, 0.48 * s);
        ellipsePath(c, cx + 0.6 * s, cy + 0.02 * s, 0.36 * s, 0.32 * s);
    };
    softShadow(canvas, path, 0, 0.12 * s, int(0.1 * s) + 1, 0.18 * alpha, hex(0x5A78B8));
    cairo_t *cr = canvas.cr();
    // The cloud is built opaque in a group and faded once as a whole. Popping the group also
    // restores the fill rule set inside it.
    cairo_push_group(cr);
    path(cr);
    // Winding fill merges the overlapping puffs; an even-odd rule could cut holes where they
    // cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, cy - 0.7 * s, 0, cy + 0.5 * s);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.92, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The crest stays between baseY - height and baseY: with baseY 420 and height 30 it runs from 390
// to 420. The w argument is a width, not a right edge, and waves counts the full sine periods
// across it.
void hill(cairo_t *cr, double x, double w, double baseY, double bottom, double height, double waves,
          double phase, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, bottom);
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        cairo_line_to(cr, x + w * t, baseY - height * (0.5 + 0.5 * std::sin(2 * M_PI * waves * t + phase)));
    }
    cairo_line_to(cr, x + w, bottom);
    cairo_close_path(cr);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, baseY - height, 0, bottom);
    const Rgb hi = lighter(colour, 0.25), lo = darker(colour, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    // The path is kept because the stroke below outlines the whole closed band, sides and bottom
    // included. Starting x off the canvas and making w wide enough hides the side lines.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, darker(colour, 0.35), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void smilingSun(Canvas &canvas, double cx, double cy, double r) {
    cairo_t *cr = canvas.cr();
    glowAround(canvas, [&](cairo_t *c) { ellipsePath(c, cx, cy, r * 1.3, r * 1.3); }, pal::sun, int(r * 0.4), 0.6);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        roundedRect(cr, r * 1.12, -r * 0.1, r * 0.42, r * 0.2, r * 0.1);
        // The path keeps its rotated points after the restore, so shading and outline width are
        // worked out in unrotated canvas space for each ray.
        cairo_restore(cr);
        shade(cr, pal::gold, 2);
    }
    // Rays start at 1.12 r, just outside this disc, and end at 1.54 r.
    ellipsePath(cr, cx, cy, r, r);
    shade(cr, pal::sun, std::max(2.0, r * 0.09));
    gloss(cr, cx - r * 0.7, cy - r * 0.75, r * 0.8, r * 0.5, 0.5);
    // A sleepy happy face.
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, r * 0.08);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * r * 0.35, cy - r * 0.08, r * 0.14, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
        ellipsePath(cr, cx + s * r * 0.55, cy + r * 0.22, r * 0.16, r * 0.1);
        setColour(cr, pal::coral, 0.45);
        cairo_fill(cr);
        // The cheek changed the source colour, so ink is put back for the second eye.
        setColour(cr, pal::ink);
    }
    smile(cr, cx, cy + r * 0.2, r * 0.55, r * 0.22, r * 0.09, pal::ink);
}

// Petals are shaded one by one, each overlapping the one before, starting with the one pointing
// up. The centre goes on last to cover their inner ends.
void flower(cairo_t *cr, double cx, double cy, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipsePath(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.48, r * 0.48);
        shade(cr, petals, std::max(1.0, r * 0.12));
    }
    ellipsePath(cr, cx, cy, r * 0.38, r * 0.38);
    shade(cr, pal::sun, std::max(1.0, r * 0.12));
}

void twinkleStar(cairo_t *cr, double cx, double cy, double r, Rgb colour) {
    cairo_save(cr);
    cairo_pattern_t *p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 1.8);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r * 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Four soft points, like a sparkle.
    cairo_new_sub_path(cr);
    // Both control points of each curve lie 0.15 r from the centre, halfway between two tips,
    // which pulls the sides in to about 0.29 r and leaves thin points.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 - M_PI / 2, b = a + M_PI / 4;
        const double ox = cx + r * std::cos(a), oy = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, ox, oy);
        else cairo_line_to(cr, ox, oy);
        cairo_curve_to(cr, cx + 0.15 * r * std::cos(b), cy + 0.15 * r * std::sin(b),
                       cx + 0.15 * r * std::cos(b), cy + 0.15 * r * std::sin(b),
                       cx + r * std::cos(a + M_PI / 2), cy + r * std::sin(a + M_PI / 2));
    }
    cairo_close_path(cr);
    setColour(cr, lighter(colour, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
}

void grassTufts(cairo_t *cr, double x0, double x1, double y, Rgb colour, int seed) {
    Dice dice(seed);
    setColour(cr, darker(colour, 0.2));
    cairo_set_line_width(cr, 2.5);
    // The gaps come from the seeded dice, so one seed repeats the same row. Only the root is
    // tested against x1; a blade can lean 9 units past its root.
    for (double x = x0 + dice.range(4, 20); x < x1; x += dice.range(22, 60)) {
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x + b * 3, y);
            cairo_curve_to(cr, x + b * 4, y - 5, x + b * 7, y - 8, x + b * 9, y - 10 + std::abs(b) * 2);
            cairo_stroke(cr);
        }
    }
}

void smile(cairo_t *cr, double cx, double cy, double w, double depth, double line, Rgb colour) {
    cairo_move_to(cr, cx - w / 2, cy);
    // The curve reaches three quarters of depth: a depth of 8 dips 6 below cy.
    cairo_curve_to(cr, cx - w / 4, cy + depth, cx + w / 4, cy + depth, cx + w / 2, cy);
    setColour(cr, colour);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}
