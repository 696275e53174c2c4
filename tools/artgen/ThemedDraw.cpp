/*
 * Builds outlines for themed parts and paints small finished pieces from them. The path functions
 * discard any pending path and leave a closed one on the context for the caller to fill or stroke,
 * while the painting functions shade their shapes at once.
 */
#include "ThemedDraw.h"

#include <cmath>

void rivet(cairo_t *cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    shade(cr, lighter(kSteel, 0.4), 1.5);
}

// Root and tip angles alternate half a step apart, at 0.93 and 1.08 of the radii, so a radius of
// 100 gives a spiky edge between 93 and 108.
void furPath(cairo_t *cr, double cx, double cy, double rx, double ry) {
    const int tufts = 26;
    cairo_new_path(cr);
    for (int i = 0; i <= tufts; ++i) {
        const double a0 = (i - 0.5) * 2 * M_PI / tufts, a1 = i * 2 * M_PI / tufts;
        const double out = 1.08, in = 0.93;
        const Pt tip = {cx + rx * out * std::cos(a1), cy + ry * out * std::sin(a1)};
        const Pt root = {cx + rx * in * std::cos(a0), cy + ry * in * std::sin(a0)};
        if (i == 0) cairo_move_to(cr, root.x, root.y);
        else cairo_curve_to(cr, root.x, root.y, tip.x, tip.y, tip.x, tip.y);
        // This is the next pass's a0, so each tuft begins where the last one ended.
        const double a2 = (i + 0.5) * 2 * M_PI / tufts;
        cairo_curve_to(cr, tip.x, tip.y, cx + rx * in * std::cos(a2), cy + ry * in * std::sin(a2),
                       cx + rx * in * std::cos(a2), cy + ry * in * std::sin(a2));
    }
    cairo_close_path(cr);
}

void leafPath(cairo_t *cr, double x0, double y0, double x1, double y1, double width) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, dx = x1 - x0, dy = y1 - y0;
    // The normal is scaled to width, but the curves bulge only three quarters of it to each side,
    // so width 8 gives a leaf 12 across. The two ends must differ, since len is a divisor.
    const double len = std::hypot(dx, dy), nx = -dy / len * width, ny = dx / len * width;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx + nx, my + ny, mx + nx, my + ny, x1, y1);
    cairo_curve_to(cr, mx - nx, my - ny, mx - nx, my - ny, x0, y0);
    cairo_close_path(cr);
}

void leaf(cairo_t *cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
    leafPath(cr, x0, y0, x1, y1, width);
    shade(cr, colour, kPartOutline * 0.8);
    // The vein stops at 80% of the length, short of the tip.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8);
    setColour(cr, darker(colour, 0.35));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void flamePath(cairo_t *cr, double cx, double bottom, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom);
    // The main tip leans left of cx at full height; the next curve dips and rises to a second,
    // lower tip at 0.85 h.
    cairo_curve_to(cr, cx - w * 0.6, bottom, cx - w * 0.55, bottom - h * 0.55, cx - w * 0.1, bottom - h);
    cairo_curve_to(cr, cx - w * 0.05, bottom - h * 0.6, cx + w * 0.25, bottom - h * 0.75, cx + w * 0.3,
                   bottom - h * 0.85);
    cairo_curve_to(cr, cx + w * 0.65, bottom - h * 0.5, cx + w * 0.5, bottom, cx, bottom);
    cairo_close_path(cr);
}

void flame(cairo_t *cr, double cx, double bottom, double w, double h) {
    flamePath(cr, cx, bottom, w, h);
    shade(cr, kFlame, kPartOutline * 0.8);
    // The smaller inner flame must come second, or the outer one would cover it.
    flamePath(cr, cx, bottom - 2, w * 0.55, h * 0.6);
    shadeNoOutline(cr, pal::sun);
}

void gearPath(cairo_t *cr, double cx, double cy, double r, int teeth) {
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Four points make one tooth, two at r and two at 0.78 r; 8 teeth give 32 points, 11.25
        // degrees apart.
        const double rr = (i % 4 < 2) ? r : r * 0.78;
        i ? cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a))
          : cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}
