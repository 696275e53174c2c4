// The gallery of kept pictures. A sheet, gallery.tga (512 x 256): the button that opens it
// on the activity screens (0, 0) and the way home to the activity (48, 0), each 48 x 48;
// then 64 x 64 each along the top: earlier (96, 0), later (160, 0), the slideshow (224, 0),
// bring back (288, 0), the bin (352, 0) and the bin waiting for its second tap (416, 0).
// Below, 148 x 148 each from (0, 64): the frame of a thumbnail cell, the same frame lit,
// and the frame with a picture still being made. The frame's inner 132 x 132 at (8, 8) is
// plain: the thumbnail covers it. And the gallery's backdrop, galleryback.tga.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>

namespace {

constexpr int kSmall = 48, kBig = 64, kCell = 148, kInset = 8;
// The big buttons' plate leaves room around it for the armed bin's halo.
constexpr int kBigPlate = 56, kPlateMargin = (kBig - kBigPlate) / 2;
// The backdrop's picture rail, at the top of the wall.
constexpr int kRailY = 4;

// A little landscape: sky, a sun and two hills, filling the box.
void landscape(cairo_t *cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    skyGradient(cr, x, y, w, h, pal::skyDeep, lighter(pal::sky, 0.4));
    ellipsePath(cr, x + w * 0.74, y + h * 0.3, w * 0.13, w * 0.13);
    setColour(cr, pal::sun);
    cairo_fill(cr);
    cairo_move_to(cr, x - w * 0.1, y + h);
    cairo_line_to(cr, x + w * 0.32, y + h * 0.38);
    cairo_line_to(cr, x + w * 0.7, y + h);
    cairo_close_path(cr);
    setColour(cr, pal::grape);
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.3, y + h);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.5, x + w * 0.9, y + h * 0.5, x + w * 1.1, y + h);
    cairo_close_path(cr);
    setColour(cr, pal::leaf);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A picture in a white frame, w x h, turned by angle about its centre (cx, cy).
void framedPicture(Canvas &canvas, double cx, double cy, double w, double h, double angle) {
    auto frame = [&](cairo_t *g) {
        cairo_translate(g, cx, cy);
        cairo_rotate(g, angle);
        cairo_rectangle(g, -w / 2, -h / 2, w, h);
    };
    softShadow(canvas, frame, 0, 1.5, 1, 0.35);
    cairo_t *cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    roundedRect(cr, -w / 2, -h / 2, w, h, 2.5);
    flatOutlined(cr, pal::white, pal::ink, 1.6);
    landscape(cr, -w / 2 + 3, -h / 2 + 3, w - 6, h - 6);
    cairo_restore(cr);
}

// A lit square plate for the big buttons, centred in a 64 x 64 canvas.
void bigPlate(Canvas &c, Rgb colour) {
    Canvas plate(kBigPlate, kBigPlate);
    buttonPlate(plate, colour);
    c.paint(plate, kPlateMargin, kPlateMargin);
}

void picturesButton(Canvas &sheet) {
    Canvas c(kSmall, kSmall);
    buttonPlate(c, pal::orange);
    framedPicture(c, 20, 20, 22, 18, -0.25);
    framedPicture(c, 27, 22, 22, 18, 0.16);
    framedPicture(c, 24, 27, 24, 20, 0.0);
    sheet.paint(c, 0, 0);
}

void homeButton(Canvas &sheet) {
    Canvas c(kSmall, kSmall);
    buttonPlate(c, pal::lilac);
    iconHomeArrow(c.cr(), kSmall / 2.0, kSmall / 2.0 - 2, 34);
    sheet.paint(c, kSmall, 0);
}

void pageArrows(Canvas &sheet) {
    for (int dir : {-1, 1}) {
        Canvas c(kBig, kBig);
        pageArrowButton(c, dir);
        sheet.paint(c, dir < 0 ? 96 : 160, 0);
    }
}

void playButton(Canvas &sheet) {
    Canvas c(kBig, kBig);
    bigPlate(c, pal::leaf);
    iconArrow(c.cr(), kBig / 2.0 + 2, kBig / 2.0 - 1, 28, 30, 1, pal::white);
    sheet.paint(c, 224, 0);
}

// A little peg board with a smile of lit pegs, its top-left corner at (x, y).
void littleBoard(cairo_t *cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 4);
    flatOutlined(cr, pal::nightBoard, pal::ink, 2);
    const int smile[][2] = {{1, 1}, {4, 1}, {0, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 3}};
    for (int i = 0; i < 7; ++i)
        glowPeg(cr, x + 5 + smile[i][0] * (w - 10) / 4, y + 4 + smile[i][1] * (h - 8) / 4, 2.1,
                kPenColour[(i * 3) % kPenColours], 0.6);
}

// A picture comes down a curved arrow into the game's board: "put it back in my game".
void bringBackButton(Canvas &sheet) {
    Canvas c(kBig, kBig);
    bigPlate(c, pal::gold);
    framedPicture(c, 20, 19, 20, 17, -0.12);
    littleBoard(c.cr(), 26, 34, 28, 20);
    cairo_t *cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 16);
    cairo_curve_to(cr, 42, 13, 49, 18, 46, 28);
    tube(cr, pal::white, 4.5, 7.5);
    cairo_move_to(cr, 40, 26);
    cairo_line_to(cr, 52, 26);
    cairo_line_to(cr, 46, 34);
    cairo_close_path(cr);
    flatOutlined(cr, pal::white, outlineOf(pal::white), 1.8);
    sheet.paint(c, 288, 0);
}

void binButtons(Canvas &sheet) {
    Canvas bin(kBig, kBig);
    bigPlate(bin, pal::sky);
    iconBin(bin.cr(), kBig / 2.0, kBig / 2.0, 38, false);
    sheet.paint(bin, 352, 0);

    Canvas armed(kBig, kBig);
    auto plateShape = [](cairo_t *g) { roundedRect(g, kPlateMargin, kPlateMargin, kBigPlate, kBigPlate - 4, 13); };
    glowAround(armed, plateShape, pal::orange, 3, 1.0);
    glowAround(armed, plateShape, pal::sun, 1, 0.9);
    bigPlate(armed, lighter(pal::sun, 0.2));
    iconBin(armed.cr(), kBig / 2.0, kBig / 2.0 + 2, 38, true);
    sheet.paint(armed, 416, 0);
}

// The card every thumbnail lies on; `ring` lights its edge for the highlighted cell.
void cellCard(Canvas &c, bool ring) {
    cairo_t *cr = c.cr();
    auto body = [](cairo_t *g) { roundedRect(g, 3, 3, kCell - 6, kCell - 7, 10); };
    if (ring) glowAround(c, body, pal::orange, 3, 1.0);
    softShadow(c, body, 0, 3, 2, ring ? 0.2 : 0.4);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    skyGradient(cr, 0, 0, kCell, kCell, pal::white, pal::cream);
    cairo_restore(cr);
    body(cr);
    setColour(cr, ring ? pal::orange : hex(0xD9CBB8));
    cairo_set_line_width(cr, ring ? 4.5 : 1.5);
    cairo_stroke(cr);
    // The plain place of the thumbnail, in a thin groove.
    cairo_rectangle(cr, kInset - 1, kInset - 1, kCell - 2 * kInset + 2, kCell - 2 * kInset + 2);
    setColour(cr, hex(0xCDBFAE));
    cairo_fill(cr);
    cairo_rectangle(cr, kInset, kInset, kCell - 2 * kInset, kCell - 2 * kInset);
    setColour(cr, hex(0xF3EEE6));
    cairo_fill(cr);
}

// A faint picture with three dots under it: a thumbnail is on its way.
void comingCell(Canvas &sheet) {
    Canvas c(kCell, kCell);
    cellCard(c, false);
    Canvas faint(kCell, kCell);
    cairo_t *f = faint.cr();
    landscape(f, 36, 34, 76, 58);
    cairo_rectangle(f, 36, 34, 76, 58);
    setColour(f, pal::white);
    cairo_set_line_width(f, 4);
    cairo_stroke(f);
    for (int i = -1; i <= 1; ++i) {
        ellipsePath(f, kCell / 2.0 + i * 14, 110, 4, 4);
        setColour(f, pal::grape);
        cairo_fill(f);
    }
    faint.blur(1);
    c.paint(faint, 0, 0, 0.3);
    sheet.paint(c, 2 * kCell, kBig);
}

void cells(Canvas &sheet) {
    Canvas plain(kCell, kCell), lit(kCell, kCell);
    cellCard(plain, false);
    cellCard(lit, true);
    sheet.paint(plain, 0, kBig);
    sheet.paint(lit, kCell, kBig);
    comingCell(sheet);
}

// A small wooden frame hanging on the wall by a string from the picture rail; the caller
// draws into its middle.
void hangingFrame(Canvas &canvas, double cx, double cy, double size) {
    cairo_t *cr = canvas.cr();
    cairo_move_to(cr, cx, kRailY);
    cairo_line_to(cr, cx, cy - size / 2);
    setColour(cr, pal::woodDark, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    auto frame = [&](cairo_t *g) { roundedRect(g, cx - size / 2, cy - size / 2, size, size, 3); };
    softShadow(canvas, frame, 1, 3, 2, 0.3);
    frame(cr);
    flatOutlined(cr, pal::wood, pal::woodDark, 2);
    cairo_rectangle(cr, cx - size / 2 + 5, cy - size / 2 + 5, size - 10, size - 10);
    setColour(cr, pal::cream);
    cairo_fill(cr);
}

// A soft gallery wall: striped paper, a picture rail with little drawings, a felt board
// where the pictures lie (plain, so thumbnails and the big picture read clearly) and a
// wooden ledge along the bottom for the buttons.
void backdrop(const std::string &path) {
    Canvas canvas(640, 480);
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0xFBEBDD), hex(0xF3DCC8));
    for (int x = 8; x < 640; x += 32) {
        cairo_rectangle(cr, x, 0, 14, 480);
        setColour(cr, pal::white, 0.22);
        cairo_fill(cr);
    }
    // The picture rail, with bunting in the pegs' soft colours hanging above the board.
    cairo_rectangle(cr, 0, kRailY - 2, 640, 5);
    setColour(cr, pal::wood);
    cairo_fill(cr);
    cairo_move_to(cr, 96, kRailY + 2);
    cairo_curve_to(cr, 250, 16, 390, 16, 544, kRailY + 2);
    setColour(cr, pal::woodDark, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 13; ++i) {
        const double t = (i + 0.5) / 13.0, x = 96 + 448 * t, y = kRailY + 2 + 24 * t * (1 - t);
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x, y + 13);
        cairo_close_path(cr);
        setColour(cr, lighter(kPenColour[(i * 3) % 9], 0.35));
        cairo_fill(cr);
    }
    // Little drawings in the margins beside the board, as a child might have hung them.
    hangingFrame(canvas, 30, 120, 40);
    starPath(cr, 30, 120, 12, 5.5, 5);
    shade(cr, pal::sun, 1.5);
    hangingFrame(canvas, 30, 250, 40);
    heartPath(cr, 30, 252, 22);
    shade(cr, pal::coral, 1.5);
    hangingFrame(canvas, 610, 150, 40);
    flower(cr, 610, 150, 11, pal::pink);
    hangingFrame(canvas, 610, 280, 40);
    iconMonsterFace(cr, 610, 281, 26, false);
    // The board: a wooden frame round a calm felt.
    auto frame = [](cairo_t *g) { roundedRect(g, 60, 30, 520, 362, 18); };
    softShadow(canvas, frame, 0, 5, 5, 0.35);
    frame(cr);
    shade(cr, pal::wood, 3);
    roundedRect(cr, 68, 36, 504, 350, 12);
    skyGradient(cr, 68, 36, 504, 350, hex(0xE9EEF6), hex(0xE1E7F1));
    roundedRect(cr, 68, 36, 504, 350, 12);
    setColour(cr, darker(pal::wood, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The ledge the buttons stand on.
    skyGradient(cr, 0, 398, 640, 82, lighter(pal::wood, 0.35), pal::wood);
    cairo_rectangle(cr, 0, 398, 640, 3);
    setColour(cr, pal::woodDark, 0.6);
    cairo_fill(cr);
    writeTga(canvas, path);
}

}  // namespace

void drawGalleryArt(const std::string &dir) {
    Canvas sheet(512, 256);
    picturesButton(sheet);
    homeButton(sheet);
    pageArrows(sheet);
    playButton(sheet);
    bringBackButton(sheet);
    binButtons(sheet);
    cells(sheet);
    writeTga(sheet, dir + "/gallery.tga");
    backdrop(dir + "/galleryback.tga");
}
