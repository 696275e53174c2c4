// Pictures for the parents' help pages and the welcome window: the game's screens as the
// generator drew them, shown at half size with a few pegs, a monster and the pointer added
// so that each picture shows the screen in use.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Palette.h"

#include <cmath>

namespace {

constexpr int kScreenWidth = 640, kScreenHeight = 480;
// Where the glow screen's hole (0, 0) sits and how far apart the holes are.
constexpr int kHoleLeft = 70, kHoleTop = 37, kHoleSize = 16;

void paste(Canvas &screen, const std::string &picture, double x, double y) {
    screen.paint(*readPicture(picture), x, y);
}

// The part of a picture from (sx, sy), w x h, with its top-left corner at (x, y): one button
// of a sheet, as the game cuts it.
void pasteCut(Canvas &screen, const std::string &picture, int sx, int sy, int w, int h, double x, double y) {
    std::unique_ptr<Canvas> sheet = readPicture(picture);
    cairo_t *cr = screen.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet->surface(), x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The undo button ready and the redo button faded, as after the first steps of play.
void undoButtons(Canvas &screen, const std::string &gfx, double undoX, double undoY, double redoX, double redoY) {
    const std::string sheet = gfx + "/undobtns.tga";
    pasteCut(screen, sheet, 0, 0, 48, 48, undoX, undoY);
    Canvas faded(48, 48);
    pasteCut(faded, sheet, 48, 0, 48, 48, 0, 0);
    screen.paint(faded, redoX, redoY, 0.35);
}

void pointerAt(Canvas &screen, const std::string &gfx, double x, double y) {
    paste(screen, gfx + "/mouse.tga", x, y);
}

// The screen at half size in a rounded frame with a soft shadow, written as PNG.
void writeFramed(const Canvas &screen, const std::string &path) {
    const double scale = 0.5, margin = 14, w = kScreenWidth * scale, h = kScreenHeight * scale;
    Canvas out(int(w + 2 * margin), int(h + 2 * margin));
    auto frame = [&](cairo_t *cr) { roundedRect(cr, margin, margin, w, h, 14); };
    softShadow(out, frame, 0, 4, 6, 0.35);
    cairo_t *cr = out.cr();
    cairo_save(cr);
    frame(cr);
    cairo_clip(cr);
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, screen.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    frame(cr);
    setColour(cr, pal::white);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    writePng(out, path);
}

void menuPicture(const std::string &gfx, const std::string &out) {
    Canvas screen(kScreenWidth, kScreenHeight);
    paste(screen, gfx + "/zimzam.bmp", 0, 0);
    // The two cards where the menu first shows them; the glow card lit under the pointer.
    paste(screen, gfx + "/bttwinklaon.tga", 35, 80);
    paste(screen, gfx + "/btmonster.tga", 370, 92);
    pointerAt(screen, gfx, 170, 200);
    writeFramed(screen, out);
}

void glowPicture(const std::string &gfx, const std::string &out) {
    Canvas screen(kScreenWidth, kScreenHeight);
    paste(screen, gfx + "/twinklaback.tga", 0, 0);
    cairo_t *cr = screen.cr();
    // A rainbow of pegs over a row of flowers' stems, as a child might make it.
    const int centreColumn = 16, baseRow = 16;
    for (int band = 0; band < 6; ++band) {
        const double radius = 13 - band * 1.6;
        for (int step = 0; step <= 24; ++step) {
            const double angle = M_PI * step / 24;
            const int column = int(std::lround(centreColumn - radius * std::cos(angle)));
            const int row = int(std::lround(baseRow - radius * std::sin(angle) * 0.95));
            glowPeg(cr, kHoleLeft + kHoleSize * column + kHoleSize / 2.0, kHoleTop + kHoleSize * row + kHoleSize / 2.0,
                    6, kPenColour[band], 0.7);
        }
    }
    undoButtons(screen, gfx, 4, 150, 4, 210);
    pointerAt(screen, gfx, kHoleLeft + kHoleSize * 26, kHoleTop + kHoleSize * 14);
    writeFramed(screen, out);
}

void monsterPicture(const std::string &gfx, const std::string &out) {
    Canvas screen(kScreenWidth, kScreenHeight);
    paste(screen, gfx + "/wonkyback.bmp", 0, 0);
    // The first monster's cubbies, which its sheet keeps to the right of the screen's picture.
    pasteCut(screen, gfx + "/monstre1.tga", 640, 0, 250, kScreenHeight, 0, 0);
    iconMonsterFace(screen.cr(), 330, 250, 190, true);
    undoButtons(screen, gfx, 262, 14, 318, 14);
    pointerAt(screen, gfx, 400, 300);
    writeFramed(screen, out);
}

void optionsPicture(const std::string &gfx, const std::string &out) {
    Canvas screen(kScreenWidth, kScreenHeight);
    paste(screen, gfx + "/options.bmp", 0, 0);
    pointerAt(screen, gfx, 330, 250);
    writeFramed(screen, out);
}

// The desktop icon at a smaller size, for the welcome window and the pages' heading.
void smallIcon(const std::string &iconPng, int size, const std::string &out) {
    std::unique_ptr<Canvas> icon = readPicture(iconPng);
    Canvas small(size, size);
    cairo_t *cr = small.cr();
    cairo_scale(cr, double(size) / icon->width(), double(size) / icon->height());
    cairo_set_source_surface(cr, icon->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    writePng(small, out);
}

}  // namespace

void drawHelpArt(const std::string &dataDir, const std::string &iconPng) {
    const std::string gfx = dataDir + "/gfx", pictures = dataDir + "/help/pictures";
    makeFolders(pictures);
    menuPicture(gfx, pictures + "/menu.png");
    glowPicture(gfx, pictures + "/glow.png");
    monsterPicture(gfx, pictures + "/monster.png");
    optionsPicture(gfx, pictures + "/options.png");
    smallIcon(iconPng, 96, pictures + "/zimzam.png");
    smallIcon(iconPng, 112, gfx + "/welcome.png");
}
