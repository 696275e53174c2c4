// The desktop icon: the monster peeking over a board of glowing pegs.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

void drawAppIcon(const std::string &pngPath) {
    Canvas canvas(256, 256);
    auto tile = [](cairo_t *cr) { roundedRect(cr, 12, 12, 232, 232, 56); };
    softShadow(canvas, tile, 0, 6, 5, 0.4);
    cairo_t *cr = canvas.cr();
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    skyGradient(cr, 0, 0, 256, 256, hex(0x6EC6FF), hex(0xDDF5FF));
    roundedRect(cr, 24, 150, 208, 120, 24);
    skyGradient(cr, 24, 150, 208, 120, hex(0x2E2760), pal::night);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            glowPeg(cr, 50 + c * 26, 178 + r * 24, 8, kPenColour[(c + r * 3) % kPenColours], 0.8);
    iconMonsterFace(cr, 128, 96, 150, true);
    cairo_restore(cr);
    tile(cr);
    setColour(cr, outlineOf(pal::grape));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    writePng(canvas, pngPath);
}
