// The glow screen: ten glowing pegs and the eraser, and the background that holds the peg
// board, the palette, the Clear plate, the pen marker's frame and the two sliding panels.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>
#include <cstdio>

namespace {

// Where the game plants pegs, picks pens and draws its panels.
constexpr int kCols = 32, kRows = 21, kHole = 16, kBoardX = 70, kBoardY = 37;
constexpr int kPaletteY0 = 406, kPaletteY1 = 445;
constexpr int kBandFrom[11] = {90, 118, 142, 167, 188, 212, 235, 260, 283, 307, 332};
constexpr int kBandTo[11] = {117, 141, 166, 187, 211, 234, 259, 282, 306, 331, 370};
constexpr int kClearX = 2, kClearY = 420;
constexpr int kMarkerX = 502, kMarkerY = 416;
struct Rect {
    int x1, y1, x2, y2;
};
constexpr Rect kTopPanel = {0, 493, 186, 574};
constexpr Rect kSidePanel = {521, 487, 639, 639};
constexpr int kSidePanelRestX = 516;  // where the game draws the side panel at rest
constexpr int kSheetH = 640;

// A peg of 16 x 16: a lit bead of its colour with a faint halo that fades out at the edge.
void pegPicture(const std::string &path, Rgb colour) {
    Canvas c(16, 16);
    cairo_t *cr = c.cr();
    cairo_pattern_t *h = cairo_pattern_create_radial(8, 8, 4, 8, 8, 8);
    cairo_pattern_add_color_stop_rgba(h, 0, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(h, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, h);
    cairo_paint(cr);
    cairo_pattern_destroy(h);
    glowPeg(cr, 8, 8, 5.6, colour, 0);
    writeTga(c, path);
}

// The eraser pen: a pink rubber with a blue sleeve.
void eraserShape(cairo_t *cr, double cx, double cy, double size, double line) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.6);
    const double w = size, h = size * 0.52;
    roundedRect(cr, -w / 2, -h / 2, w, h, h * 0.3);
    shade(cr, pal::pink, line);
    roundedRect(cr, 0, -h / 2, w / 2, h, h * 0.3);
    shade(cr, pal::skyDeep, line);
    cairo_restore(cr);
}

void eraserPicture(const std::string &path) {
    Canvas c(16, 16);
    eraserShape(c.cr(), 8, 8, 15, 1.4);
    writeTga(c, path);
}

void board(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    const double x = kBoardX - 10, y = kBoardY - 10, w = kCols * kHole + 20, h = kRows * kHole + 20;
    auto frame = [&](cairo_t *c) { roundedRect(c, x - 8, y - 8, w + 16, h + 16, 26); };
    softShadow(canvas, frame, 0, 6, 6, 0.6, hex(0x000000));
    frame(cr);
    shade(cr, pal::grape, 5);
    gloss(cr, x, y - 6, w * 0.4, 14, 0.35);
    roundedRect(cr, x, y, w, h, 18);
    cairo_pattern_t *p = cairo_pattern_create_radial(x + w / 2, y + h / 2, 40, x + w / 2, y + h / 2, w * 0.6);
    const Rgb mid = hex(0x2C2558), edge = hex(0x17132F);
    cairo_pattern_add_color_stop_rgb(p, 0, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, outlineOf(pal::grape));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const double cx = kBoardX + c * kHole + 8, cy = kBoardY + r * kHole + 8;
            ellipsePath(cr, cx, cy + 0.8, 3.6, 3.6);
            setColour(cr, hex(0x5B519A), 0.55);
            cairo_fill(cr);
            ellipsePath(cr, cx, cy, 3.2, 3.2);
            setColour(cr, hex(0x0C0A1C));
            cairo_fill(cr);
        }
}

void palette(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    auto tray = [](cairo_t *c) { roundedRect(c, kBandFrom[0] - 8, kPaletteY0 - 8, kBandTo[10] - kBandFrom[0] + 16,
                                             kPaletteY1 - kPaletteY0 + 16, 20); };
    softShadow(canvas, tray, 0, 4, 4, 0.6, hex(0x000000));
    tray(cr);
    shade(cr, pal::wood, 4);
    for (int i = 0; i < 11; ++i) {
        const double x0 = kBandFrom[i] + 1.5, x1 = kBandTo[i] + 1 - 1.5;
        if (i < kPenColours) {
            // A tile of the pen's own colour, lit like a sweet and glowing a little.
            const Rgb col = kPenColour[i];
            glowAround(canvas, [&](cairo_t *c) { roundedRect(c, x0, kPaletteY0 + 2, x1 - x0, kPaletteY1 - kPaletteY0 - 3, 8); },
                       col, 3, 0.6);
            roundedRect(cr, x0, kPaletteY0 + 2, x1 - x0, kPaletteY1 - kPaletteY0 - 3, 8);
            shade(cr, col, 2.5);
            gloss(cr, x0 + 2, kPaletteY0 + 4, (x1 - x0) * 0.6, 8, 0.7);
        } else {
            roundedRect(cr, x0, kPaletteY0 + 2, x1 - x0, kPaletteY1 - kPaletteY0 - 3, 8);
            shade(cr, pal::cream, 2.5);
            eraserShape(cr, (x0 + x1) / 2, (kPaletteY0 + kPaletteY1 + 1) / 2.0, 30, 2.5);
        }
    }
}

void clearPlate(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    auto plate = [](cairo_t *c) { roundedRect(c, kClearX - 10, kClearY - 6, 82, 80, 22); };
    softShadow(canvas, plate, 0, 3, 4, 0.5, hex(0x000000));
    plate(cr);
    shade(cr, hex(0x4A3F8A), 4);
}

void markerFrame(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    const double cx = kMarkerX + 8, cy = kMarkerY + 8;
    glowAround(canvas, [&](cairo_t *c) { ellipsePath(c, cx, cy, 16, 16); }, pal::sun, 5, 0.6);
    ellipsePath(cr, cx, cy, 15, 15);
    setColour(cr, hex(0x1E1A3C));
    cairo_fill_preserve(cr);
    setColour(cr, pal::sun);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Little rays: "this is the pen you hold".
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, cx + 19 * std::cos(a), cy + 19 * std::sin(a));
        cairo_line_to(cr, cx + 24 * std::cos(a), cy + 24 * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void topPanel(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    const Rect r = kTopPanel;
    cairo_save(cr);
    cairo_rectangle(cr, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    cairo_clip(cr);
    // The sign hangs from the top of the screen; its rounded bottom is the visible edge.
    roundedRect(cr, r.x1 + 2, r.y1 - 30, r.x2 - r.x1 - 6, r.y2 - r.y1 + 27, 26);
    shade(cr, pal::grape, 5);
    gloss(cr, r.x1 + 10, r.y1 + 4, 90, 16, 0.35);
    starPath(cr, r.x1 + 38, r.y1 + 44, 27, 13, 5);
    shade(cr, pal::sun, 3.5);
    setColour(cr, pal::ink);
    ellipsePath(cr, r.x1 + 33, r.y1 + 42, 2.5, 3.2);
    ellipsePath(cr, r.x1 + 43, r.y1 + 42, 2.5, 3.2);
    cairo_fill(cr);
    smile(cr, r.x1 + 38, r.y1 + 49, 10, 5, 2.2, pal::ink);
    cairo_restore(cr);
    bubbleText(canvas, "Twinkla", "DejaVu Sans Bold 21", r.x1 + 116, r.y1 + 40, pal::sun, 2.5);
    for (int i = 0; i < 5; ++i)
        glowPeg(cr, r.x1 + 80 + i * 17, r.y1 + 64, 5, kPenColour[i * 2], 0.7);
}

void sidePanel(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    const Rect r = kSidePanel;
    // At rest the panel lies over the pen marker's sun: its plate begins where the sun's
    // rays and glow end (30 pixels from the marker's centre), so both show whole.
    const double sunReach = kMarkerX + 8 + 30 - kSidePanelRestX;
    const double x = r.x1 + sunReach, y = r.y1 + 2, w = r.x2 - r.x1 - sunReach - 2, h = r.y2 - r.y1 - 4;
    cairo_save(cr);
    cairo_rectangle(cr, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    cairo_clip(cr);
    roundedRect(cr, x, y, w + 30, h, 20);
    shade(cr, pal::grape, 5);
    // Ten keys, each with a little board of its own beside its name.
    const double keyW = (w - 10) / 2;
    for (int k = 0; k < 10; ++k) {
        const double kx = x + 4 + (k % 2) * (keyW + 3), ky = y + 7 + (k / 2) * 29;
        roundedRect(cr, kx, ky, keyW, 25, 7);
        shade(cr, pal::cream, 2.5);
        roundedRect(cr, kx + keyW - 15, ky + 5, 13, 15, 3);
        setColour(cr, pal::night);
        cairo_fill(cr);
        for (int d = 0; d < 4; ++d) {
            ellipsePath(cr, kx + keyW - 11.5 + (d % 2) * 6, ky + 9 + (d / 2) * 7, 2, 2);
            setColour(cr, kPenColour[(k * 3 + d * 7) % kPenColours]);
            cairo_fill(cr);
        }
        char label[8];
        std::snprintf(label, sizeof label, "F%d", k + 1);
        textPath(cr, label, "DejaVu Sans Condensed Bold 9", kx + 12, ky + 12.5);
        setColour(cr, pal::ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void background(const std::string &path) {
    Canvas canvas(640, kSheetH);
    cairo_t *cr = canvas.cr();
    // The screen part stays above row 480, where the panels' pictures begin.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 640, 480);
    cairo_clip(cr);
    skyGradient(cr, 0, 0, 640, 480, hex(0x2A2158), hex(0x120E28));
    Dice dice(7);
    for (int i = 0; i < 60; ++i) {
        const double x = dice.range(0, 640), y = dice.range(0, 480);
        twinkleStar(cr, x, y, dice.range(1.5, 3.5), i % 3 ? pal::white : pal::sun);
    }
    board(canvas);
    palette(canvas);
    clearPlate(canvas);
    markerFrame(canvas);
    // A sleepy moon keeps the free corner company.
    cairo_t *c = canvas.cr();
    glowAround(canvas, [](cairo_t *g) { ellipsePath(g, 430, 428, 26, 26); }, pal::sun, 8, 0.5);
    crescentPath(c, 430, 428, 24, 442, 420, 20);
    shade(c, pal::sun, 3);
    cairo_restore(cr);
    topPanel(canvas);
    sidePanel(canvas);
    writeTga(canvas, path);
}

}  // namespace

void drawGlowArt(const std::string &dir) {
    char name[64];
    for (int i = 0; i < kPenColours; ++i) {
        std::snprintf(name, sizeof name, "/pen%d.tga", i);
        pegPicture(dir + name, kPenColour[i]);
    }
    eraserPicture(dir + "/pen10.tga");
    background(dir + "/twinklaback.tga");
}
