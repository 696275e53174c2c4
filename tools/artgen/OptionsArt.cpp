// The options screen: two volume rails (effects, music) with the knob that slides on them,
// the full-screen and printing boxes with their ticks, and the way back to the menu.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

namespace {

// Where the game draws and hit-tests things on this screen.
constexpr int kKnobW = 32, kKnobH = 40;
constexpr int kRailLeft = 120, kRailRight = 340;  // range of the knob's left edge
constexpr int kEffectsTop = 127, kMusicTop = 203;
constexpr int kMarkX = 300, kMarkW = 60;
constexpr int kFullScreenMarkY = 247, kPrintMarkY = 307, kMarkH = 60;
struct Box {
    double x0, y0, x1, y1;
};
constexpr Box kFullScreenBox = {302, 248, 357, 298};
constexpr Box kPrintBox = {302, 316, 357, 365};
constexpr double kBackCx = 600, kBackCy = 451;

void rail(Canvas &canvas, int top, Rgb colour) {
    cairo_t *cr = canvas.cr();
    const double cy = top + kKnobH / 2.0;
    const double x0 = kRailLeft + kKnobW / 2.0 - 6, x1 = kRailRight + kKnobW / 2.0 + 6;
    // A wedge that grows from quiet (left) to loud (right).
    auto wedge = [&](cairo_t *c) {
        cairo_move_to(c, x0, cy + 4);
        cairo_line_to(c, x1, cy - 16);
        cairo_curve_to(c, x1 + 10, cy - 16, x1 + 10, cy + 16, x1, cy + 16);
        cairo_line_to(c, x0, cy + 8);
        cairo_curve_to(c, x0 - 4, cy + 8, x0 - 4, cy + 4, x0, cy + 4);
        cairo_close_path(c);
    };
    softShadow(canvas, wedge, 0, 3, 2, 0.3);
    wedge(cr);
    cairo_pattern_t *p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Rgb pale = lighter(colour, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, pale.r, pale.g, pale.b);
    cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, outlineOf(colour));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Dots along the wedge, growing like the sound.
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0, x = x0 + 14 + t * (x1 - x0 - 30);
        ellipsePath(cr, x, cy + 6 - 6 * t, 2 + 3 * t, 2 + 3 * t);
        setColour(cr, pal::white, 0.7);
        cairo_fill(cr);
    }
}

void tickBox(cairo_t *cr, const Box &b) {
    roundedRect(cr, b.x0 + 1, b.y0 + 1, b.x1 - b.x0 - 2, b.y1 - b.y0 - 2, 12);
    flatOutlined(cr, pal::white, outlineOf(pal::skyDeep), 5);
    roundedRect(cr, b.x0 + 5, b.y0 + 5, b.x1 - b.x0 - 10, 8, 4);
    setColour(cr, hex(0xDCEBFA));
    cairo_fill(cr);
}

void tick(cairo_t *cr, const Box &b, double originY) {
    const double x = b.x0, y = b.y0 - originY, w = b.x1 - b.x0, h = b.y1 - b.y0;
    cairo_move_to(cr, x + w * 0.2, y + h * 0.52);
    cairo_line_to(cr, x + w * 0.42, y + h * 0.78);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.16);
    tube(cr, pal::leaf, 8, 15);
}

void drawBackground(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0x66C4FF), hex(0xDDF5FF));
    fluffyCloud(canvas, 80, 50, 26);
    fluffyCloud(canvas, 560, 40, 22);
    hill(cr, -10, 660, 420, 480, 30, 1.4, 1.4, pal::grass);
    hill(cr, -10, 660, 456, 480, 12, 2.2, 0.2, pal::leaf);
    // The board everything sits on.
    auto board = [](cairo_t *c) { roundedRect(c, 30, 96, 470, 290, 34); };
    softShadow(canvas, board, 0, 8, 6, 0.35);
    board(cr);
    shade(cr, pal::cream, 6);
    // A gear badge on top says "settings" without a word.
    iconGear(cr, 265, 92, 64, pal::skyDeep);
    twinkleStar(cr, 214, 84, 9, pal::sun);
    twinkleStar(cr, 318, 86, 9, pal::sun);
    iconSpeaker(cr, 80, kEffectsTop + kKnobH / 2.0, 58);
    rail(canvas, kEffectsTop, pal::orange);
    iconMusicNotes(cr, 80, kMusicTop + kKnobH / 2.0, 54);
    rail(canvas, kMusicTop, pal::grape);
    // A happy listener on the free side of the board.
    iconMonsterFace(cr, 430, 262, 108, true);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 404 + i * 30, 190 - (i % 2) * 14);
        cairo_rotate(cr, -0.2 + i * 0.2);
        iconMusicNotes(cr, 0, 0, 24);
        cairo_restore(cr);
    }
    iconFullScreen(cr, 240, (kFullScreenBox.y0 + kFullScreenBox.y1) / 2, 64);
    tickBox(cr, kFullScreenBox);
    iconPrinter(cr, 240, (kPrintBox.y0 + kPrintBox.y1) / 2, 62);
    tickBox(cr, kPrintBox);
    // The way back: a green round button with an arrow going home.
    auto button = [](cairo_t *c) { ellipsePath(c, kBackCx, kBackCy, 27, 27); };
    softShadow(canvas, button, 0, 4, 3, 0.4);
    button(cr);
    shade(cr, pal::sun, 5);
    iconHomeArrow(cr, kBackCx, kBackCy, 40);
}

void drawKnob(const std::string &dir) {
    Canvas canvas(kKnobW, kKnobH);
    auto body = [](cairo_t *c) { roundedRect(c, 3, 2, kKnobW - 6, kKnobH - 6, 12); };
    softShadow(canvas, body, 0, 2, 1, 0.45);
    cairo_t *cr = canvas.cr();
    body(cr);
    shade(cr, pal::coral, 3.5);
    gloss(cr, 5, 4, 16, 10, 0.7);
    // A little note on the knob.
    ellipsePath(cr, 13, 25, 4.5, 3.5);
    setColour(cr, pal::white);
    cairo_fill(cr);
    cairo_move_to(cr, 17, 25);
    cairo_line_to(cr, 17, 11);
    cairo_line_to(cr, 21, 14);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    writeTga(canvas, dir + "/note.tga");
}

}  // namespace

void drawOptionsArt(const std::string &dir) {
    Canvas background(640, 480);
    drawBackground(background);
    writeBmp(background, dir + "/options.bmp");

    // The ticks are drawn opaque over the boxes, so each carries the background under it.
    Canvas marks(kMarkW, 2 * kMarkH);
    marks.paint(background, -kMarkX, -kFullScreenMarkY);
    cairo_t *cr = marks.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, kMarkH, kMarkW, kMarkH);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, background.surface(), -kMarkX, kMarkH - kPrintMarkY);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_translate(cr, -kMarkX, 0);
    tick(cr, kFullScreenBox, kFullScreenMarkY);
    tick(cr, kPrintBox, kPrintMarkY - kMarkH);
    writeBmp(marks, dir + "/cross.bmp");
    drawKnob(dir);
}
