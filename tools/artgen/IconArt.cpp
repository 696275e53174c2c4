// The desktop icon: the monster peeking over a board of glowing pegs. One drawing gives the
// bitmap icons of every size and the scalable one.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cairo-svg.h>
#include <stdexcept>

namespace {

const int kDrawingSize = 256;
const int kBitmapSizes[] = {16, 24, 32, 48, 64, 128, 256};

void tile(cairo_t *cr) { roundedRect(cr, 12, 12, 232, 232, 56); }

// The icon on any Cairo context, in a square of 256 units, without its shadow.
void iconDrawing(cairo_t *cr) {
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
}

// The whole icon scaled into a square of size units: the soft shadow (a blurred bitmap,
// smoothly scaled), then the drawing.
void drawIcon(cairo_t *cr, const Canvas &shadow, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kDrawingSize, size / kDrawingSize);
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    iconDrawing(cr);
    cairo_restore(cr);
}

}  // namespace

void drawAppIcons(const std::string &hicolorDir, const std::string &iconName) {
    Canvas shadow(kDrawingSize, kDrawingSize);
    softShadow(shadow, tile, 0, 6, 5, 0.4);
    for (int size : kBitmapSizes) {
        const std::string dir = hicolorDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        makeFolders(dir);
        Canvas canvas(size, size);
        drawIcon(canvas.cr(), shadow, size);
        writePng(canvas, dir + "/" + iconName + ".png");
    }
    const std::string dir = hicolorDir + "/scalable/apps";
    makeFolders(dir);
    const std::string path = dir + "/" + iconName + ".svg";
    cairo_surface_t *svg = cairo_svg_surface_create(path.c_str(), kDrawingSize, kDrawingSize);
    // Icon themes measure in pixels, not Cairo's default points.
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    cairo_t *cr = cairo_create(svg);
    drawIcon(cr, shadow, kDrawingSize);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    const cairo_status_t status = cairo_surface_status(svg);
    cairo_surface_destroy(svg);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}
