// The camera and printer buttons of the two activity screens, on their own sheet: the
// camera at (0, 0) and the printer at (48, 0), each 48 x 48, in the look of the first
// buttons (a lit, rounded plate with a shine and a soft shadow).
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "Icons.h"
#include "ImageFiles.h"

namespace {

constexpr int kSide = 48;

// A friendly camera in a 100 x 100 box centred on (cx, cy), `size` pixels across.
void iconCamera(cairo_t *cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
    // The hump with the shutter button on top.
    roundedRect(cr, -20, -36, 34, 18, 6);
    shade(cr, pal::grape, 5);
    roundedRect(cr, 20, -32, 16, 10, 4);
    shade(cr, pal::coral, 4);
    // Body.
    roundedRect(cr, -44, -24, 88, 58, 14);
    shade(cr, pal::grape, 6);
    gloss(cr, -40, -22, 40, 14, 0.45);
    // The flash window.
    roundedRect(cr, -38, -17, 14, 9, 3);
    flatOutlined(cr, pal::sun, outlineOf(pal::sun), 2.5);
    // The lens: a ring, the glass and its glint.
    ellipsePath(cr, 0, 6, 24, 24);
    shade(cr, pal::cream, 5);
    ellipsePath(cr, 0, 6, 15, 15);
    shade(cr, pal::skyDeep, 3);
    ellipsePath(cr, -5, 1, 5, 5);
    setColour(cr, pal::white, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void drawCameraButtons(const std::string &dir) {
    Canvas sheet(128, 64);
    Canvas camera(kSide, kSide);
    buttonPlate(camera, pal::mint);
    iconCamera(camera.cr(), kSide / 2.0, kSide / 2.0 - 2, 36);
    sheet.paint(camera, 0, 0);
    Canvas printer(kSide, kSide);
    buttonPlate(printer, pal::sun);
    iconPrinter(printer.cr(), kSide / 2.0, kSide / 2.0 - 1, 36);
    sheet.paint(printer, kSide, 0);
    writeTga(sheet, dir + "/camerabtns.tga");
}
