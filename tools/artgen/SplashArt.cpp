// Our studio's logo for the splash: a little lantern that glows, and the studio's name.
// Drawn on transparency, 640 wide; the splash fades it in over black.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>

namespace {

void lantern(Canvas &canvas, double cx, double cy) {
    cairo_t *cr = canvas.cr();
    glowAround(canvas, [&](cairo_t *c) { ellipsePath(c, cx, cy + 6, 40, 40); }, pal::gold, 16, 1.0);
    // Handle and cap.
    cairo_arc(cr, cx, cy - 34, 12, M_PI, 2 * M_PI);
    setColour(cr, hex(0x6E5A8A));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRect(cr, cx - 24, cy - 36, 48, 12, 6);
    shade(cr, pal::grape, 3.5);
    // The glass, lit from inside.
    roundedRect(cr, cx - 22, cy - 24, 44, 52, 16);
    cairo_pattern_t *p = cairo_pattern_create_radial(cx, cy + 6, 2, cx, cy + 2, 34);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 0.82, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.6, 0.2);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, hex(0x6E5A8A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, cx - 24, cy + 26, 48, 12, 6);
    shade(cr, pal::grape, 3.5);
    // A sleepy smile on the glass.
    setColour(cr, hex(0x8A4A10));
    cairo_set_line_width(cr, 3);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * 8, cy, 4, M_PI * 0.1, M_PI * 0.9);
        cairo_stroke(cr);
    }
    smile(cr, cx, cy + 10, 14, 7, 3, hex(0x8A4A10));
}

}  // namespace

void drawSplashLogo(const std::string &dir) {
    Canvas canvas(640, 120);
    lantern(canvas, 126, 58);
    bubbleText(canvas, "Little Lantern", "DejaVu Sans Bold 34", 360, 46, pal::sun, 3);
    cairo_t *cr = canvas.cr();
    textPath(cr, "G A M E S", "DejaVu Sans Bold 15", 360, 92);
    setColour(cr, pal::lilac);
    cairo_fill(cr);
    twinkleStar(cr, 540, 28, 9, pal::sun);
    twinkleStar(cr, 178, 20, 6, pal::white);
    twinkleStar(cr, 520, 92, 5, pal::white);
    writeTga(canvas, dir + "/vexologo.tga");
}
