// The undo and redo buttons of both activity screens, side by side on their own sheet:
// undo in the 48 x 48 square at the left, redo in the one beside it. A round grape button
// with a fat curved arrow; redo is undo seen in a mirror.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"

#include <cmath>

namespace {

constexpr int kSize = 48;

// A curved arrow in the 100 x 100 box about the origin, bending back to the left.
void curvedArrow(cairo_t *cr, Rgb colour) {
    cairo_new_path(cr);
    cairo_arc_negative(cr, 4, 10, 26, -0.1, -M_PI * 0.95);
    tube(cr, colour, 13, 19);
    // The head, at the arc's left end, pointing down and back.
    cairo_move_to(cr, -40, -2);
    cairo_line_to(cr, -6, 2);
    cairo_line_to(cr, -26, 30);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    shade(cr, colour, 5);
}

void button(Canvas &sheet, int left, int mirror) {
    Canvas c(kSize, kSize);
    const double cx = kSize / 2.0, cy = kSize / 2.0 - 1, r = kSize / 2.0 - 4;
    auto body = [&](cairo_t *cr) { ellipsePath(cr, cx, cy, r, r); };
    softShadow(c, body, 0, 2, 2, 0.45);
    body(c.cr());
    shade(c.cr(), pal::grape, 3);
    cairo_t *cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 1);
    cairo_scale(cr, mirror * 0.34, 0.34);
    curvedArrow(cr, pal::white);
    cairo_restore(cr);
    gloss(cr, cx - r + 4, cy - r + 2, r, r * 0.5, 0.5);
    sheet.paint(c, left, 0);
}

}  // namespace

void drawUndoArt(const std::string &dir) {
    Canvas sheet(2 * kSize, kSize);
    button(sheet, 0, 1);
    button(sheet, kSize, -1);
    writeTga(sheet, dir + "/undobtns.tga");
}
