// The monster screen's background (the parts shelf at the left, whose cubbies come with
// each monster's sheet, the stage at the right, the places of the arrows, the bottom
// buttons and the bin) and the puff of cloud.
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "MonsterLayout.h"
#include "Scenery.h"

#include <cmath>

namespace {

constexpr int kPanelRight = 250;
constexpr double kArrowsX0 = 506, kArrowsX1 = 640, kArrowsY1 = 72;
constexpr double kBinX0 = 571;

void shelf(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, kPanelRight, 480, hex(0xF6C48E), hex(0xE8A36A));
    // Soft polka dots, like a toy box's wallpaper.
    for (int y = 10; y < 480; y += 26)
        for (int x = (y / 26) % 2 ? 10 : 23; x < kPanelRight; x += 26) {
            ellipsePath(cr, x, y, 3, 3);
            setColour(cr, pal::white, 0.18);
            cairo_fill(cr);
        }
    // The shelf's edge against the stage.
    cairo_rectangle(cr, kPanelRight - 4, 0, 8, 480);
    shade(cr, pal::woodDark, 2);
}

void curtains(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    const Rgb velvet = hex(0xD94A6A);
    // Folds behind and beside the stage.
    for (int i = 0; i < 20; ++i) {
        const double x = kPanelRight + i * 20;
        cairo_rectangle(cr, x, 0, 20, 480);
        cairo_pattern_t *p = cairo_pattern_create_linear(x, 0, x + 20, 0);
        const Rgb lo = darker(velvet, 0.3), hi = lighter(velvet, 0.15);
        cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // A scalloped pelmet along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, kPanelRight, 0);
    cairo_line_to(cr, 640, 0);
    cairo_line_to(cr, 640, 30);
    for (double x = 640; x > kPanelRight; x -= 30) cairo_arc(cr, x - 15, 30, 15, 0, M_PI);
    cairo_close_path(cr);
    shade(cr, pal::gold, 3);
}

void stageFloor(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    cairo_rectangle(cr, kPanelRight + 4, kStageY2 - 6, 640, 480);
    skyGradient(cr, kPanelRight + 4, kStageY2 - 6, 640, 100, pal::wood, darker(pal::wood, 0.2));
    setColour(cr, darker(pal::wood, 0.3), 0.6);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 5; ++i) {
        const double y = kStageY2 + i * 17;
        cairo_move_to(cr, kPanelRight + 4, y);
        cairo_line_to(cr, 640, y);
        cairo_stroke(cr);
    }
}

void stageFrame(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    auto frame = [](cairo_t *c) {
        roundedRect(c, kStageX1 - 7, kStageY1 - 7, kStageX2 - kStageX1 + 14, kStageY2 - kStageY1 + 14, 28);
    };
    softShadow(canvas, frame, 0, 6, 5, 0.5);
    frame(cr);
    shade(cr, pal::sun, 5);
    // The stage behind the backdrop, in case a monster has none.
    roundedRect(cr, kStageX1, kStageY1, kStageX2 - kStageX1, kStageY2 - kStageY1, 22);
    setColour(cr, pal::cream);
    cairo_fill(cr);
}

void arrowsPlaque(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    auto plaque = [](cairo_t *c) { roundedRect(c, kArrowsX0, -20, kArrowsX1 - kArrowsX0 + 20, kArrowsY1 + 20, 24); };
    softShadow(canvas, plaque, 0, 4, 4, 0.45);
    plaque(cr);
    shade(cr, pal::grape, 4);
}

void binSpot(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    // A soft dotted ring where the bin comes up to eat unwanted parts.
    ellipsePath(cr, (kBinX0 + 640) / 2 + 2, 466, 34, 10);
    setColour(cr, darker(pal::wood, 0.4), 0.35);
    cairo_fill(cr);
}

void bottomLedge(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    // The Clear button sits across the shelf's foot and the stage's edge: give it a plate.
    auto plate = [](cairo_t *c) { roundedRect(c, 196, 414, 180, 80, 22); };
    softShadow(canvas, plate, 0, 4, 4, 0.4);
    plate(cr);
    shade(cr, hex(0x6B5BB8), 4);
}

void background(const std::string &path) {
    Canvas canvas(640, 480);
    curtains(canvas);
    stageFloor(canvas);
    shelf(canvas);
    stageFrame(canvas);
    arrowsPlaque(canvas);
    bottomLedge(canvas);
    binSpot(canvas);
    writeBmp(canvas, path);
}

// Four puffs, each larger and fainter than the last, on a 2 x 2 sheet of 124 x 124.
void cloud(const std::string &path) {
    Canvas sheet(248, 248);
    const double grow[4] = {0.5, 0.72, 0.88, 1.0};
    const double fade[4] = {1.0, 0.92, 0.66, 0.34};
    for (int f = 0; f < 4; ++f) {
        Canvas puff(124, 124);
        cairo_t *cr = puff.cr();
        const double s = grow[f];
        auto shape = [&](cairo_t *c) {
            for (int i = 0; i < 7; ++i) {
                const double a = i * 2 * M_PI / 7 + f * 0.3;
                ellipsePath(c, 62 + 30 * s * std::cos(a), 62 + 30 * s * std::sin(a), 22 * s, 22 * s);
            }
            ellipsePath(c, 62, 62, 32 * s, 32 * s);
        };
        cairo_push_group(cr);
        shape(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColour(cr, hex(0xB9A6D9));
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        cairo_pattern_t *p = cairo_pattern_create_radial(52, 50, 4, 62, 62, 56 * s);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.86, 0.98);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Little puffs flying off as the cloud opens up.
        for (int i = 0; f > 0 && i < 6; ++i) {
            const double a = i * M_PI / 3 + 0.3, r = 42 + 4 * f, size = 7 - f;
            ellipsePath(cr, 62 + r * std::cos(a), 62 + r * std::sin(a), size, size);
            flatOutlined(cr, pal::white, hex(0xB9A6D9), 2.5);
        }
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + 0.6 + f * 0.2;
            twinkleStar(cr, 62 + 52 * s * std::cos(a), 62 + 52 * s * std::sin(a), 6 + 3 * s, pal::sun);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade[f]);
        sheet.paint(puff, (f % 2) * 124, (f / 2) * 124);
    }
    writeTga(sheet, path);
}

}  // namespace

void drawWonkyArt(const std::string &dir) {
    background(dir + "/wonkyback.bmp");
    cloud(dir + "/cloud.tga");
}
