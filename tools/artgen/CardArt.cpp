// The pattern cards' pictures. A sheet, cards.tga: the cards button (0, 0), the button back
// to the board (48, 0) and the one that takes a card off (96, 0), each 48 x 48; the page
// arrows, 64 x 64, at (144, 0) and (208, 0); a sparkle of 32 x 32 at (272, 0); a small peg
// of 4 x 4 for each colour from (304, 0), 6 apart; a ghost peg of 16 x 16 for each colour
// from (0, 64); the base of a card in the deck, 144 x 100, at (0, 96), and the glow around
// the highlighted card, 160 x 116, at (160, 96). And the deck's backdrop, deckback.tga.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>

namespace {

constexpr int kButton = 48, kArrow = 64;
constexpr int kTileW = 144, kTileH = 100, kTileInset = 8, kHoleStep = 4;
constexpr int kGlowMargin = 8;

// A little card with a heart of pegs on it, turned by angle, its centre at (cx, cy).
void smallCard(cairo_t *cr, double cx, double cy, double angle, Rgb edge) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    roundedRect(cr, -13, -10, 26, 20, 4);
    flatOutlined(cr, pal::nightBoard, edge, 2.2);
    static const char *heart[] = {".XX.XX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            if (heart[r][c] == 'X') {
                ellipsePath(cr, -9 + c * 3, -6 + r * 3, 1.3, 1.3);
                setColour(cr, kPenColour[(r + c) % 3 == 0 ? 8 : 0]);
                cairo_fill(cr);
            }
    cairo_restore(cr);
}

void cardsButton(Canvas &sheet) {
    Canvas c(kButton, kButton);
    buttonPlate(c, pal::pink);
    smallCard(c.cr(), 20, 24, -0.28, pal::sun);
    smallCard(c.cr(), 27, 21, 0.18, pal::white);
    sheet.paint(c, 0, 0);
}

void backButton(Canvas &sheet) {
    Canvas c(kButton, kButton);
    const double cx = kButton / 2.0, cy = kButton / 2.0 - 1, r = kButton / 2.0 - 4;
    auto body = [&](cairo_t *cr) { ellipsePath(cr, cx, cy, r, r); };
    softShadow(c, body, 0, 2, 2, 0.45);
    body(c.cr());
    shade(c.cr(), pal::coral, 3);
    cairo_t *cr = c.cr();
    cairo_move_to(cr, cx - 8, cy - 8);
    cairo_line_to(cr, cx + 8, cy + 8);
    cairo_move_to(cr, cx + 8, cy - 8);
    cairo_line_to(cr, cx - 8, cy + 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    tube(cr, pal::white, 6, 9);
    gloss(cr, cx - r + 4, cy - r + 2, r, r * 0.5, 0.5);
    sheet.paint(c, kButton, 0);
}

void takeOffButton(Canvas &sheet) {
    Canvas c(kButton, kButton);
    buttonPlate(c, pal::sky);
    smallCard(c.cr(), 21, 22, -0.12, pal::sun);
    iconSponge(c.cr(), 31, 30, 22);
    sheet.paint(c, 2 * kButton, 0);
}

void sparkle(Canvas &sheet) {
    Canvas c(32, 32);
    glowAround(c, [](cairo_t *g) { starPath(g, 16, 16, 12, 4, 4); }, pal::sun, 3, 0.8);
    starPath(c.cr(), 16, 16, 14, 3.5, 4);
    setColour(c.cr(), pal::white);
    cairo_fill(c.cr());
    starPath(c.cr(), 16, 16, 7, 2.5, 4, M_PI / 4);
    setColour(c.cr(), lighter(pal::sun, 0.4));
    cairo_fill(c.cr());
    sheet.paint(c, 272, 0);
}

void smallPegs(Canvas &sheet) {
    for (int i = 0; i < kPenColours; ++i) {
        Canvas c(4, 4);
        glowPeg(c.cr(), 2, 2, 1.9, kPenColour[i], 0);
        sheet.paint(c, 304 + 6 * i, 0);
    }
}

// A ghost: a ring of the colour with a faint glow inside, quiet beside a real peg but easy
// to tell apart from the next ghost's colour.
void ghostPegs(Canvas &sheet) {
    for (int i = 0; i < kPenColours; ++i) {
        Canvas c(16, 16);
        cairo_t *cr = c.cr();
        const Rgb colour = kPenColour[i];
        cairo_pattern_t *inside = cairo_pattern_create_radial(8, 8, 1, 8, 8, 6);
        cairo_pattern_add_color_stop_rgba(inside, 0, colour.r, colour.g, colour.b, 0.6);
        cairo_pattern_add_color_stop_rgba(inside, 1, colour.r, colour.g, colour.b, 0.2);
        ellipsePath(cr, 8, 8, 5.5, 5.5);
        cairo_set_source(cr, inside);
        cairo_fill(cr);
        cairo_pattern_destroy(inside);
        ellipsePath(cr, 8, 8, 5.5, 5.5);
        setColour(cr, colour, 0.95);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        sheet.paint(c, 16 * i, 64);
    }
}

void cardBase(Canvas &sheet) {
    Canvas c(kTileW, kTileH);
    cairo_t *cr = c.cr();
    auto body = [](cairo_t *g) { roundedRect(g, 2, 2, kTileW - 4, kTileH - 5, 10); };
    softShadow(c, body, 0, 3, 2, 0.55, hex(0x000000));
    body(cr);
    shade(cr, pal::grape, 2.5);
    roundedRect(cr, kTileInset - 3, kTileInset - 3, 32 * kHoleStep + 6, 21 * kHoleStep + 6, 6);
    setColour(cr, hex(0x1A1538));
    cairo_fill(cr);
    for (int r = 0; r < 21; ++r)
        for (int col = 0; col < 32; ++col) {
            ellipsePath(cr, kTileInset + col * kHoleStep + 2, kTileInset + r * kHoleStep + 2, 0.7, 0.7);
            setColour(cr, hex(0x5B519A), 0.8);
            cairo_fill(cr);
        }
    gloss(cr, 6, 3, kTileW * 0.4, 5, 0.3);
    sheet.paint(c, 0, 96);
}

void highlight(Canvas &sheet) {
    const int w = kTileW + 2 * kGlowMargin, h = kTileH + 2 * kGlowMargin;
    Canvas c(w, h);
    // A band around the card, hollow in the middle so the card shows through.
    auto band = [&](cairo_t *g) {
        cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRect(g, 1, 1, w - 2, h - 2, 16);
        roundedRect(g, kGlowMargin - 1, kGlowMargin - 1, kTileW + 2, kTileH + 2, 11);
    };
    glowAround(c, band, pal::sun, 3, 0.9);
    roundedRect(c.cr(), 4, 4, w - 8, h - 8, 14);
    setColour(c.cr(), pal::sun);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    sheet.paint(c, 160, 96);
}

// The deck: the night sky of the glow screen, a tray that holds a page of cards, a strip
// for the page marks and a plate under the button that takes a card off.
void backdrop(const std::string &path) {
    Canvas canvas(640, 480);
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0x2A2158), hex(0x120E28));
    Dice dice(11);
    for (int i = 0; i < 70; ++i)
        twinkleStar(cr, dice.range(0, 640), dice.range(0, 480), dice.range(1.5, 3.5), i % 3 ? pal::white : pal::sun);
    auto tray = [](cairo_t *g) { roundedRect(g, 80, 44, 480, 366, 28); };
    softShadow(canvas, tray, 0, 6, 6, 0.6, hex(0x000000));
    tray(cr);
    shade(cr, pal::wood, 5);
    gloss(cr, 96, 50, 200, 14, 0.35);
    roundedRect(cr, 90, 54, 460, 346, 20);
    setColour(cr, darker(pal::wood, 0.25));
    cairo_fill(cr);
    // A fan of cards in the top-left corner, the deck's own sign.
    smallCard(cr, 34, 30, -0.35, pal::sun);
    smallCard(cr, 44, 26, 0.0, pal::white);
    smallCard(cr, 54, 30, 0.35, pal::pink);
    auto dish = [](cairo_t *g) { roundedRect(g, 286, 412, 68, 58, 18); };
    softShadow(canvas, dish, 0, 3, 3, 0.5, hex(0x000000));
    dish(cr);
    shade(cr, hex(0x4A3F8A), 3);
    writeTga(canvas, path);
}

}  // namespace

void drawCardArt(const std::string &dir) {
    Canvas sheet(512, 256);
    cardsButton(sheet);
    backButton(sheet);
    takeOffButton(sheet);
    for (int dir : {-1, 1}) {
        Canvas arrow(kArrow, kArrow);
        pageArrowButton(arrow, dir);
        sheet.paint(arrow, dir < 0 ? 144 : 208, 0);
    }
    sparkle(sheet);
    smallPegs(sheet);
    ghostPegs(sheet);
    cardBase(sheet);
    highlight(sheet);
    writeTga(sheet, dir + "/cards.tga");
    backdrop(dir + "/deckback.tga");
}
