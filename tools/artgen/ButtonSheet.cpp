// One sheet holding the activity buttons: Clear, Print, the bin, the two arrows and the
// picture between them. Each picture stays inside the rectangle the game cuts it from.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <functional>

namespace {

struct Cut {
    int x1, y1, x2, y2;
};
constexpr Cut kClear = {11, 110, 71, 167};
constexpr Cut kPrint = {88, 10, 167, 89};
constexpr Cut kBin = {177, 12, 244, 89};
constexpr Cut kPrevious = {107, 105, 133, 174};
constexpr Cut kMiddle = {133, 105, 205, 174};
constexpr Cut kNext = {205, 105, 228, 174};

// Draws one picture on its own canvas, so nothing spills into a neighbour's rectangle.
void piece(Canvas &sheet, const Cut &cut, const std::function<void(Canvas &, double, double)> &draw) {
    Canvas c(cut.x2 - cut.x1, cut.y2 - cut.y1);
    draw(c, c.width(), c.height());
    sheet.paint(c, cut.x1, cut.y1);
}

void roundButton(Canvas &c, double w, double h, Rgb colour) {
    auto body = [&](cairo_t *cr) { roundedRect(cr, 3, 2, w - 6, h - 7, 18); };
    softShadow(c, body, 0, 3, 2, 0.45);
    body(c.cr());
    shade(c.cr(), colour, 4);
    gloss(c.cr(), 6, 4, w * 0.5, 12, 0.5);
}

}  // namespace

void drawButtonSheet(const std::string &dir) {
    Canvas sheet(256, 192);
    piece(sheet, kClear, [](Canvas &c, double w, double h) {
        roundButton(c, w, h, pal::sky);
        iconSponge(c.cr(), w / 2, h / 2 - 2, 44);
    });
    piece(sheet, kPrint, [](Canvas &c, double w, double h) {
        roundButton(c, w, h, pal::sun);
        iconPrinter(c.cr(), w / 2, h / 2 - 1, 62);
    });
    piece(sheet, kBin, [](Canvas &c, double w, double h) {
        softShadow(c, [&](cairo_t *cr) { ellipsePath(cr, w / 2, h - 7, w * 0.36, 5); }, 0, 0, 2, 0.4);
        iconBin(c.cr(), w / 2, h / 2 + 2, 64, false);
    });
    piece(sheet, kPrevious, [](Canvas &c, double w, double h) {
        iconArrow(c.cr(), w / 2, h / 2, w - 3, h - 6, -1, pal::sun);
    });
    piece(sheet, kNext, [](Canvas &c, double w, double h) {
        iconArrow(c.cr(), w / 2, h / 2, w - 3, h - 6, 1, pal::sun);
    });
    piece(sheet, kMiddle, [](Canvas &c, double w, double h) {
        auto plate = [&](cairo_t *cr) { ellipsePath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4); };
        softShadow(c, plate, 0, 2, 2, 0.4);
        plate(c.cr());
        shade(c.cr(), pal::cream, 3.5);
        iconMonsterFace(c.cr(), w / 2, h / 2 + 3, 50, false);
    });
    writeTga(sheet, dir + "/btns.tga");
}
