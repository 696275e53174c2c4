// The pointer the game draws itself: a chunky arrow whose tip is the top-left pixel.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"

void drawPointer(const std::string &dir) {
    Canvas canvas(32, 40);
    auto arrow = [](cairo_t *cr) {
        cairo_move_to(cr, 1.5, 1.5);
        cairo_line_to(cr, 1.5, 29);
        cairo_line_to(cr, 8.5, 23);
        cairo_line_to(cr, 13.5, 34);
        cairo_line_to(cr, 19, 31.5);
        cairo_line_to(cr, 14, 21);
        cairo_line_to(cr, 23, 20);
        cairo_close_path(cr);
    };
    softShadow(canvas, arrow, 2, 3, 1, 0.45);
    cairo_t *cr = canvas.cr();
    arrow(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 14, 30);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::sun.r, pal::sun.g * 0.9, pal::sun.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    writeTga(canvas, dir + "/mouse.tga");
}
