// The pointer the game draws itself: a chunky arrow whose tip is the top-left pixel, drawn
// as drawn and at twice and three times the size for children who need a bigger one, and
// the warm glow that sits under its tip while a click carries something.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The file for a picture at a size: "mouse.tga", "mouse2.tga", "mouse3.tga".
std::string sizedName(const std::string &dir, const char *stem, int size) {
    return dir + "/" + stem + (size == 1 ? std::string() : std::to_string(size)) + ".tga";
}

// The arrow's outline at size 1; larger sizes draw the same path scaled, so the edges stay
// sharp. The outline's outer edges meet in the picture's top-left corner at every size,
// which keeps the corner the point that clicks.
void arrowPath(cairo_t *cr) {
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 29);
    cairo_line_to(cr, 8.5, 23);
    cairo_line_to(cr, 13.5, 34);
    cairo_line_to(cr, 19, 31.5);
    cairo_line_to(cr, 14, 21);
    cairo_line_to(cr, 23, 20);
    cairo_close_path(cr);
}

void drawArrow(const std::string &dir, int size) {
    const double s = size;
    Canvas canvas(32 * size, 40 * size);
    softShadow(canvas, [s](cairo_t *c) {
        cairo_scale(c, s, s);
        arrowPath(c);
    }, 2 * s, 3 * s, size, 0.45);
    cairo_t *cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, s, s);
    arrowPath(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 14, 30);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::sun.r, pal::sun.g * 0.9, pal::sun.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    writeTga(canvas, sizedName(dir, "mouse", size));
}

// A four-pointed twinkle, blurred a little so it glimmers rather than cuts.
void twinkle(Canvas &canvas, double cx, double cy, double r, double alpha) {
    Canvas star(canvas.width(), canvas.height());
    cairo_t *c = star.cr();
    starPath(c, cx, cy, r, r * 0.28, 4, 0.0);
    setColour(c, pal::cream);
    cairo_fill(c);
    cairo_arc(c, cx, cy, r * 0.3, 0, 2 * M_PI);
    setColour(c, pal::white);
    cairo_fill(c);
    star.blur(std::max(1, int(std::lround(r / 6))));
    canvas.paint(star, 0, 0, alpha);
}

// The glow around the tip: a soft ring of sunny light, gold in the middle of the band and
// rosy at its edge, with a few twinkles on it. The centre stays clear, so the tip itself
// is never blurred. The ring's centre is the arrow's tip: the picture is 51 x 51 at size
// 1 and the tip sits at its middle, so it is drawn 24 pixels up and left of the pointer
// (times the size).
void drawCarrying(const std::string &dir, int size) {
    const double s = size;
    const int side = 51 * size;
    const double c = side / 2.0, r = c;
    Canvas canvas(side, side);
    cairo_t *cr = canvas.cr();

    cairo_pattern_t *ring = cairo_pattern_create_radial(c, c, 0, c, c, r);
    const Rgb warmCore = lighter(pal::sun, 0.45), band = pal::gold, edge = mix(pal::orange, pal::pink, 0.55);
    struct Stop {
        double at;
        Rgb colour;
        double alpha;
    } stops[] = {
        {0.00, warmCore, 0.0},  {0.20, warmCore, 0.0}, {0.34, warmCore, 0.30}, {0.47, band, 0.72},
        {0.58, band, 0.66},     {0.72, edge, 0.34},    {0.86, edge, 0.10},     {1.00, edge, 0.0},
    };
    for (const Stop &st : stops)
        cairo_pattern_add_color_stop_rgba(ring, st.at, st.colour.r, st.colour.g, st.colour.b, st.alpha);
    cairo_set_source(cr, ring);
    cairo_paint(cr);
    cairo_pattern_destroy(ring);

    // Twinkles where the arrow does not cover the ring (it points down and to the right).
    const struct {
        double angle, radius, scale;
    } twinkles[] = {{-2.45, 0.52, 1.0}, {-0.70, 0.56, 0.75}, {2.55, 0.50, 0.85}, {-1.60, 0.60, 0.55}};
    for (const auto &t : twinkles)
        twinkle(canvas, c + std::cos(t.angle) * r * t.radius, c + std::sin(t.angle) * r * t.radius,
                5.5 * s * t.scale, 0.9);
    writeTga(canvas, sizedName(dir, "carrying", size));
}

}  // namespace

void drawPointer(const std::string &dir) {
    for (int size = 1; size <= 3; ++size) {
        drawArrow(dir, size);
        drawCarrying(dir, size);
    }
}
