/*
 * Builds pictures in two stages: shape functions add a path to the context, and painting functions
 * fill or stroke it, in most cases using it up. Shadows and glows take the path as a function
 * instead, because they replay it on a temporary canvas, and they must be painted before the shape
 * that covers them. The shape functions start a new sub-path, so several shapes can share one path
 * without stray joining lines.
 */
#include "Draw.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

void roundedRect(cairo_t *cr, double x, double y, double w, double h, double r) {
    // A corner can't exceed half the shorter side: a 40 x 10 box asked for radius 8 gets 5, which
    // makes its ends half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void smoothClosed(cairo_t *cr, const std::vector<Pt> &pts) {
    const size_t n = pts.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap around to close the curve; adding n before subtracting 1 keeps the unsigned
        // index from underflowing at i = 0.
        const Pt &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n], &p3 = pts[(i + 2) % n];
        // Each control point lies a sixth of the way along the line between a point's two
        // neighbours. Both segments meeting at a point use the same line, so the join has no
        // corner.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void blobPath(cairo_t *cr, double cx, double cy, double rx, double ry, double wobble, int lobes, double phase) {
    std::vector<Pt> pts;
    // Four samples per lobe catch its crest and trough; 5 lobes give 20 points, and 3 or fewer use
    // the minimum of 12.
    const int n = std::max(12, lobes * 4);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double k = 1 + wobble * std::sin(lobes * a + phase);
        pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    smoothClosed(cr, pts);
}

void starPath(cairo_t *cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, since y grows downwards, and alternates outer and inner corners; 4
        // points means a corner every 45 degrees.
        const double a = -M_PI / 2 + turn + M_PI * i / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t *cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.15 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.15 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t *cr, double cx, double cy, double rx, double ry) {
    // Restoring before anyone strokes keeps the ellipse but not the scaling, so the pen stays
    // evenly wide. Neither radius may be zero, as Cairo rejects a scale that can't be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void crescentPath(cairo_t *cr, double cx, double cy, double r, double bx, double by, double br) {
    const double d = std::hypot(bx - cx, by - cy);
    // Distance from the first centre to the line through the two crossing points. With both radii
    // 10 and centres 12 apart, a = 144 / 24 = 6 and h = 8. The centres must differ, because d is a
    // divisor.
    const double a = (r * r - br * br + d * d) / (2 * d);
    const double toB = std::atan2(by - cy, bx - cx), alpha = std::acos(std::clamp(a / r, -1.0, 1.0));
    const double ux = (bx - cx) / d, uy = (by - cy) / d, h = std::sqrt(std::max(0.0, r * r - a * a));
    const double px = cx + a * ux, py = cy + a * uy;
    const double inX = px - h * uy, inY = py + h * ux, outX = px + h * uy, outY = py - h * ux;
    cairo_new_sub_path(cr);
    // Follows the first circle round the side away from the second, then returns along the second
    // circle in the opposite direction to the starting crossing.
    cairo_arc(cr, cx, cy, r, toB + alpha, toB + 2 * M_PI - alpha);
    cairo_arc_negative(cr, bx, by, br, std::atan2(outY - by, outX - bx), std::atan2(inY - by, inX - bx));
    cairo_close_path(cr);
}

namespace {

void litFill(cairo_t *cr, Rgb base) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    // The light is placed from the path's bounding box, so it scales with the shape; a 100 x 40
    // shape gets an outer radius of 75. The path is kept after filling so callers can still
    // outline it.
    cairo_pattern_t *p = cairo_pattern_create_radial(x0 + 0.35 * w, y0 + 0.3 * h, 0,
                                                     x0 + 0.45 * w, y0 + 0.45 * h, 0.75 * std::max(w, h));
    const Rgb hi = lighter(base, 0.38), lo = darker(base, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void shade(cairo_t *cr, Rgb base, double outline) {
    litFill(cr, base);
    setColour(cr, outlineOf(base));
    cairo_set_line_width(cr, outline);
    // The stroke is centred on the edge, so an outline of 4 reaches 2 beyond the shape.
    cairo_stroke(cr);
}

void shadeNoOutline(cairo_t *cr, Rgb base) {
    litFill(cr, base);
    cairo_new_path(cr);
}

void flatOutlined(cairo_t *cr, Rgb fill, Rgb line, double outline) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

void tube(cairo_t *cr, Rgb colour, double width, double outerWidth, bool keepPath) {
    setColour(cr, outlineOf(colour));
    cairo_set_line_width(cr, outerWidth);
    // The narrower stroke covers the middle of this one: widths 6 and 9 leave a dark edge of 1.5
    // on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    if (keepPath)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

void gloss(cairo_t *cr, double x, double y, double w, double h, double alpha) {
    // Draws a unit circle fading to clear, stretched to the box and tilted about 20 degrees. Any
    // path still pending would be filled too, so finish the shape first.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t *p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void softShadow(Canvas &canvas, const PathFn &path, double dx, double dy, int blur, double alpha, Rgb colour) {
    Canvas tmp(canvas.width(), canvas.height());
    cairo_t *t = tmp.cr();
    // The temporary context carries only this offset, so the path is in plain canvas pixels. State
    // the path function sets, such as a fill rule, affects this fill and vanishes with the canvas.
    cairo_translate(t, dx, dy);
    path(t);
    setColour(t, colour);
    cairo_fill(t);
    tmp.blur(blur);
    // Alpha is applied once here, after blurring at full strength. Blur that would pass the canvas
    // edge is cut off.
    canvas.paint(tmp, 0, 0, alpha);
}

void glowAround(Canvas &canvas, const PathFn &path, Rgb colour, int blur, double alpha) {
    softShadow(canvas, path, 0, 0, blur, alpha, colour);
}

PangoLayout *textLayout(cairo_t *cr, const char *text, const char *font) {
    PangoLayout *layout = pango_cairo_create_layout(cr);
    PangoFontDescription *desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text, -1);
    return layout;
}

void textPath(cairo_t *cr, const char *text, const char *font, double cx, double cy) {
    PangoLayout *layout = textLayout(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centres the visible ink rather than the line box. Ink starting at 3 and 40 wide, centred on
    // 100, puts the origin at 77 and the ink from 80 to 120.
    cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

void bubbleText(Canvas &canvas, const char *text, const char *font, double cx, double cy, Rgb fill,
                double outline) {
    softShadow(canvas, [&](cairo_t *c) {
        textPath(c, text, font, cx, cy);
        cairo_set_line_width(c, outline * 2);
        setColour(c, pal::ink);
        // Stroking here widens the shadow to the outlined letters; the path is preserved because
        // softShadow still fills it.
        cairo_stroke_preserve(c);
    }, 2, 4, 3, 0.45);
    cairo_t *cr = canvas.cr();
    textPath(cr, text, font, cx, cy);
    // Doubled because the fill painted afterwards hides the inner half, leaving the requested
    // outline width outside the letters.
    cairo_set_line_width(cr, outline * 2);
    setColour(cr, outlineOf(fill));
    cairo_stroke_preserve(cr);
    litFill(cr, fill);
    cairo_new_path(cr);
}

void buttonPlate(Canvas &c, Rgb colour) {
    const double w = c.width(), h = c.height();
    // Leaves 5 pixels below the plate for the shadow, which is shifted down by 3: a 48 x 48 canvas
    // gets a 42 x 41 plate ending at y = 43.
    auto body = [&](cairo_t *cr) { roundedRect(cr, 3, 2, w - 6, h - 7, 13); };
    softShadow(c, body, 0, 3, 2, 0.45);
    body(c.cr());
    shade(c.cr(), colour, 3);
    gloss(c.cr(), 5, 4, w * 0.5, 9, 0.5);
}
