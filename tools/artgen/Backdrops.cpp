/*
 * Paints one of ten scenes into a rounded rectangle of a canvas. drawBackdrop() clips to that
 * rectangle, hands it to the function that matches the requested scene, then fills what is still
 * see-through and adds the rim. The scene functions work from back to front on the canvas's shared
 * cairo context, starting with a gradient background, so a later shape hides what lies beneath.
 * They place things partly from the edges and partly at fixed pixel offsets, and rely on the clip
 * to cut whatever runs past the stage. Scattered details come from dice with constant seeds.
 */
#include "Backdrops.h"

#include "Canvas.h"
#include "Scenery.h"

#include <cmath>

namespace {

// goldEvery must not be 0, as the star's number is divided by it. Number 0 counts as a hit, so the
// 40 stars of night() with goldEvery 4 hold 10 golden ones: 0, 4, 8 and so on.
struct Stars {
    int count;
    unsigned seed;
    double smallest, largest;  // radii
    int goldEvery;             // every n-th star is golden, the others white
};

// Twinkling stars strewn over the rectangle from (x0, y0) to (x1, y1).
void sprinkleStars(cairo_t *cr, double x0, double y0, double x1, double y1, const Stars &stars) {
    Dice dice(stars.seed);
    for (int i = 0; i < stars.count; ++i)
        twinkleStar(cr, dice.range(x0, x1), dice.range(y0, y1), dice.range(stars.smallest, stars.largest),
                    i % stars.goldEvery ? pal::white : pal::sun);
}

void meadow(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x76CDFF), hex(0xE2F7FF));
    smilingSun(c, x + w - 52, y + 50, 26);
    fluffyCloud(c, x + 70, y + 50, 24);
    fluffyCloud(c, x + 200, y + 80, 16, 0.9);
    // Hills start 10 px left of the stage and are 20 px wider than it, so that their ends fall
    // outside the clip.
    hill(cr, x - 10, w + 20, y + h - 90, y + h, 40, 1.3, 0.5, hex(0xA6E27C));
    hill(cr, x - 10, w + 20, y + h - 40, y + h, 24, 1.0, 2.0, pal::grass);
    grassTufts(cr, x, x + w, y + h - 22, pal::leaf, 11);
    // Distance from the left edge and height above the bottom: {300, 24} stands at x + 300, y + h
    // - 24. Entry i takes colour i.
    const double fl[][2] = {{30, 30}, {90, 16}, {300, 24}, {340, 36}, {160, 12}};
    const Rgb colours[] = {pal::pink, pal::sun, pal::lilac, pal::coral, pal::white};
    for (int i = 0; i < 5; ++i) flower(cr, x + fl[i][0], y + h - fl[i][1], 6, colours[i]);
}

void night(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x2B2466), hex(0x6B5BB8));
    // The lowest 90 px stay free of stars, since the hills and the house go there.
    sprinkleStars(cr, x + 8, y + 8, x + w - 8, y + h - 90, {40, 21, 1.5, 4.5, 4});
    // A friendly crescent moon with a sleepy face.
    const double mx = x + 70, my = y + 70;
    // The glow goes down first, from a slightly fatter crescent than the moon itself (outer radius
    // 38 against 36, bite 28 against 30), so it still shows round the edge once the moon covers
    // it.
    glowAround(c, [&](cairo_t *g) { crescentPath(g, mx, my, 38, mx + 20, my - 10, 28); }, pal::sun, 8, 0.7);
    crescentPath(cr, mx, my, 36, mx + 20, my - 10, 30);
    shade(cr, pal::sun, 3.5);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, mx - 18, my + 2, 4, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(cr);
    smile(cr, mx - 12, my + 16, 10, 4, 2.5, pal::ink);
    fluffyCloud(c, x + w - 80, y + 60, 20, 0.5);
    hill(cr, x - 10, w + 20, y + h - 70, y + h, 30, 1.1, 1.0, hex(0x4A7A9A));
    hill(cr, x - 10, w + 20, y + h - 34, y + h, 16, 1.6, 2.5, hex(0x3E8C6A));
    // Glowing windows of a tiny house on the hill.
    roundedRect(cr, x + w - 110, y + h - 96, 44, 36, 4);
    shade(cr, hex(0xB57A58), 3);
    cairo_move_to(cr, x + w - 116, y + h - 94);
    cairo_line_to(cr, x + w - 88, y + h - 120);
    cairo_line_to(cr, x + w - 60, y + h - 94);
    cairo_close_path(cr);
    shade(cr, pal::coral, 3);
    roundedRect(cr, x + w - 100, y + h - 86, 12, 12, 2);
    setColour(cr, pal::sun);
    cairo_fill(cr);
}

void beach(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    // The sky reaches to 0.6 of the height although the sea starts at 0.5, so no gap can open at
    // the horizon. The sun is centred on that horizon, and the sea painted over it leaves only its
    // upper half.
    skyGradient(cr, x, y, w, h * 0.6, hex(0x6FD0FF), hex(0xFFE6C2));
    smilingSun(c, x + w / 2, y + h * 0.5, 34);
    fluffyCloud(c, x + 60, y + 40, 20);
    fluffyCloud(c, x + w - 70, y + 56, 16);
    // Sea with wave tops, then the sand.
    skyGradient(cr, x, y + h * 0.5, w, h * 0.3, hex(0x3FB8E8), hex(0x2A8FD0));
    setColour(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 3; ++row) {
        const double wy = y + h * 0.56 + row * 16;
        // Each row starts 14 px further right, which staggers the crests. The arcs are stroked one
        // by one; in a single path cairo would link them with straight lines.
        for (double wx = x + 10 + row * 14; wx < x + w; wx += 46) {
            cairo_arc(cr, wx, wy, 7, M_PI * 1.1, M_PI * 1.9);
            cairo_stroke(cr);
        }
    }
    hill(cr, x - 10, w + 20, y + h * 0.82, y + h, 12, 1.4, 0.5, hex(0xFFD98A));
    // A beach ball and a shell.
    const double bx = x + w - 60, by = y + h - 30;
    ellipsePath(cr, bx, by, 18, 18);
    shade(cr, pal::white, 3);
    for (int i = 0; i < 3; ++i) {
        // With the ball's centre as current point, cairo_arc adds the line out to the rim, and
        // closing the path makes a wedge. The wedges start 2.1 radians apart and cover 0.9 each,
        // leaving white between them.
        cairo_move_to(cr, bx, by);
        cairo_arc(cr, bx, by, 17, i * 2.1, i * 2.1 + 0.9);
        cairo_close_path(cr);
        setColour(cr, i == 0 ? pal::red : i == 1 ? pal::blue : pal::sun);
        cairo_fill(cr);
    }
    // The wedges, radius 17, run onto the inner edge of the outline, so it is drawn again.
    ellipsePath(cr, bx, by, 18, 18);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 40, y + h - 14);
    cairo_curve_to(cr, x + 30, y + h - 40, x + 70, y + h - 40, x + 60, y + h - 14);
    cairo_close_path(cr);
    shade(cr, pal::pink, 3);
}

void sea(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x5ED6F0), hex(0x1F6FB8));
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, x + 40 + i * 80, y);
        cairo_line_to(cr, x + 80 + i * 80, y);
        cairo_line_to(cr, x + 20 + i * 80, y + h);
        cairo_line_to(cr, x - 10 + i * 80, y + h);
        cairo_close_path(cr);
        setColour(cr, pal::white, 0.08);
        cairo_fill(cr);
    }
    Dice dice(9);
    for (int i = 0; i < 18; ++i) {
        // The three draws per bubble come in a fixed order, so adding or removing one shifts the
        // bubbles after it. The ranges keep the centres 10 px from the sides and top and 60 from
        // the bottom, above the sand.
        const double bx = x + dice.range(10, w - 10), by = y + dice.range(10, h - 60), r = dice.range(3, 8);
        ellipsePath(cr, bx, by, r, r);
        setColour(cr, pal::white, 0.3);
        cairo_fill_preserve(cr);
        setColour(cr, pal::white, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    hill(cr, x - 10, w + 20, y + h - 30, y + h, 14, 1.2, 0.3, hex(0xF4D58C));
    // Swaying seaweed and a happy little fish.
    for (int i = 0; i < 4; ++i) {
        const double sx = x + 30 + i * 100;
        cairo_move_to(cr, sx, y + h);
        // The two control points pull to opposite sides, which gives the S-bend. The stalks
        // shorten from left to right: 110, 100, 90 and 80 px.
        cairo_curve_to(cr, sx - 20, y + h - 40, sx + 20, y + h - 70, sx - 4, y + h - 110 + i * 10);
        tube(cr, pal::leaf, 7, 12);
    }
    const double fx = x + w - 90, fy = y + 80;
    // Tail first: its tip at fx + 18 lies under the body, which reaches fx + 24.
    cairo_move_to(cr, fx + 18, fy);
    cairo_line_to(cr, fx + 34, fy - 12);
    cairo_line_to(cr, fx + 34, fy + 12);
    cairo_close_path(cr);
    shade(cr, pal::orange, 3);
    ellipsePath(cr, fx, fy, 24, 16);
    shade(cr, pal::orange, 3);
    ellipsePath(cr, fx - 10, fy - 3, 4, 4);
    flatOutlined(cr, pal::white, pal::ink, 1.5);
    ellipsePath(cr, fx - 9, fy - 3, 2, 2);
    setColour(cr, pal::ink);
    cairo_fill(cr);
    smile(cr, fx - 12, fy + 6, 8, 3, 2, pal::ink);
}

void candy(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0xFFC4E6), hex(0xFFF1D6));
    // A rainbow.
    const Rgb bands[] = {pal::red, pal::orange, pal::sun, pal::leaf, pal::skyDeep, pal::grape};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The radius shrinks by 12 and the line is 12 wide, so the bands just touch; an overlap
        // would show, as they are see-through. Radii run from 170 for red to 110 for grape.
        cairo_arc(cr, x + w / 2, y + h - 40, 170 - i * 12, M_PI, 2 * M_PI);
        setColour(cr, bands[i], 0.55);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    fluffyCloud(c, x + 60, y + h - 70, 26);
    fluffyCloud(c, x + w - 60, y + h - 76, 24);
    hill(cr, x - 10, w + 20, y + h - 36, y + h, 14, 2.0, 1.0, pal::pink);
    // Lollipop trees.
    const Rgb tops[] = {pal::mint, pal::sun, pal::lilac};
    for (int i = 0; i < 3; ++i) {
        const double tx = x + 90 + i * 100, ty = y + h - 66 + (i % 2) * 10;
        roundedRect(cr, tx - 3, ty, 6, 50, 3);
        flatOutlined(cr, pal::white, pal::ink, 2);
        ellipsePath(cr, tx, ty - 6, 16, 16);
        shade(cr, tops[i], 3);
        gloss(cr, tx - 11, ty - 18, 10, 6, 0.8);
    }
    twinkleStar(cr, x + 40, y + 40, 8, pal::white);
    twinkleStar(cr, x + w - 40, y + 34, 10, pal::white);
}

void workshop(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0xBFE3F2), hex(0x8FC1D9));
    // Tiles on the wall.
    setColour(cr, pal::white, 0.25);
    cairo_set_line_width(cr, 2);
    // All the tile lines go into one path for a single stroke; stroked one by one, the see-through
    // white would be doubled where they cross. The uprights stop 60 px above the floor, just short
    // of the workbench.
    for (double ty = y + 30; ty < y + h; ty += 30) {
        cairo_move_to(cr, x, ty);
        cairo_line_to(cr, x + w, ty);
    }
    for (double tx = x + 30; tx < x + w; tx += 30) {
        cairo_move_to(cr, tx, y);
        cairo_line_to(cr, tx, y + h - 60);
    }
    cairo_stroke(cr);
    // Big friendly cogs turning on the wall.
    const struct { double cx, cy, r; Rgb colour; } cogs[] = {
        {60, 70, 38, pal::gold}, {118, 112, 24, pal::coral}, {w - 60, 80, 30, pal::teal}};
    for (const auto &g : cogs) {
        cairo_new_path(cr);
        for (int i = 0; i < 40; ++i) {
            // Forty corners in groups of four, two on the full radius and two at 0.8 of it, give
            // ten teeth. For the gold cog the radii are 38 and 30.4.
            const double a = i * 2 * M_PI / 40, rr = (i % 4 < 2) ? g.r : g.r * 0.8;
            cairo_line_to(cr, x + g.cx + rr * std::cos(a), y + g.cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        shade(cr, g.colour, 3);
        ellipsePath(cr, x + g.cx, y + g.cy, g.r * 0.3, g.r * 0.3);
        // The hub gets the colour from the top of the wall, so it looks like a hole through the
        // cog.
        flatOutlined(cr, hex(0xBFE3F2), pal::ink, 2.5);
    }
    // A pipe along the top and a workbench below.
    cairo_move_to(cr, x + 150, y);
    cairo_line_to(cr, x + 150, y + 40);
    cairo_line_to(cr, x + w - 110, y + 40);
    cairo_line_to(cr, x + w - 110, y);
    tube(c.cr(), hex(0x9FB0C0), 10, 16);
    // The bench runs 10 px past the stage on the left, right and bottom, so the clip hides its
    // rounded corners.
    roundedRect(cr, x - 10, y + h - 50, w + 20, 60, 6);
    shade(cr, pal::wood, 3);
    roundedRect(cr, x - 10, y + h - 56, w + 20, 12, 4);
    shade(cr, lighter(pal::wood, 0.2), 3);
    // A blinking control box.
    roundedRect(cr, x + w - 80, y + h - 140, 56, 80, 8);
    shade(cr, hex(0x7D8FA8), 3);
    const Rgb lights[] = {pal::red, pal::sun, pal::leaf};
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, x + w - 52, y + h - 122 + i * 20, 6, 6);
        shade(cr, lights[i], 1.5);
    }
}

void snow(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x9ED8FF), hex(0xE8F6FF));
    // Mountains with snowy tops.
    const double peaks[][3] = {{90, 110, 140}, {230, 70, 170}, {340, 120, 120}};
    for (const auto &p : peaks) {
        cairo_move_to(cr, x + p[0] - p[2], y + h - 60);
        cairo_line_to(cr, x + p[0], y + p[1]);
        cairo_line_to(cr, x + p[0] + p[2], y + h - 60);
        cairo_close_path(cr);
        shade(cr, hex(0x8AA6D6), 3);
        cairo_move_to(cr, x + p[0] - 30, y + p[1] + 36);
        cairo_line_to(cr, x + p[0], y + p[1]);
        cairo_line_to(cr, x + p[0] + 30, y + p[1] + 36);
        cairo_line_to(cr, x + p[0] + 12, y + p[1] + 28);
        cairo_line_to(cr, x + p[0], y + p[1] + 40);
        cairo_line_to(cr, x + p[0] - 12, y + p[1] + 28);
        cairo_close_path(cr);
        shadeNoOutline(cr, pal::white);
    }
    hill(cr, x - 10, w + 20, y + h - 80, y + h, 20, 1.2, 0.8, hex(0xF4FAFF));
    hill(cr, x - 10, w + 20, y + h - 40, y + h, 14, 1.7, 2.2, pal::white);
    // Snowy pine trees and a little snowman.
    for (int i = 0; i < 3; ++i) {
        const double tx = x + 40 + i * 34, ty = y + h - 50 - (i % 2) * 14;
        // Layers go from the bottom up, each 16 px higher and 4 px narrower on both sides. A layer
        // is 30 px tall, so it overlaps the one below by 14.
        for (int layer = 0; layer < 3; ++layer) {
            cairo_move_to(cr, tx - 18 + layer * 4, ty - layer * 16);
            cairo_line_to(cr, tx, ty - 30 - layer * 16);
            cairo_line_to(cr, tx + 18 - layer * 4, ty - layer * 16);
            cairo_close_path(cr);
            shade(cr, hex(0x2E8B57), 2.5);
        }
    }
    const double sx = x + w - 60, sy = y + h - 56;
    ellipsePath(cr, sx, sy, 20, 18);
    shade(cr, pal::white, 2.5);
    ellipsePath(cr, sx, sy - 28, 14, 13);
    shade(cr, pal::white, 2.5);
    cairo_move_to(cr, sx, sy - 28);
    cairo_line_to(cr, sx + 14, sy - 25);
    cairo_line_to(cr, sx, sy - 24);
    cairo_close_path(cr);
    setColour(cr, pal::orange);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, sx + s * 5, sy - 32, 2, 2);
        setColour(cr, pal::ink);
        cairo_fill(cr);
    }
    // The snowfall comes last and so drifts in front of everything else. The two radii are drawn
    // separately, which makes flakes slightly oval.
    Dice dice(17);
    for (int i = 0; i < 45; ++i) {
        ellipsePath(cr, x + dice.range(0, w), y + dice.range(0, h - 40), dice.range(1.5, 3.5), dice.range(1.5, 3.5));
        setColour(cr, pal::white, 0.9);
        cairo_fill(cr);
    }
}

void volcano(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0xFFB38A), hex(0xFFE8B0));
    // A friendly volcano puffing smoke rings, with lava running down.
    const double vx = x + w * 0.62, top = y + 110;
    for (int i = 0; i < 3; ++i) fluffyCloud(c, vx - 10 + i * 22, top - 30 - i * 28, 18 + i * 5, 0.75);
    cairo_move_to(cr, vx - 170, y + h - 40);
    cairo_line_to(cr, vx - 34, top);
    cairo_line_to(cr, vx + 34, top);
    cairo_line_to(cr, vx + 170, y + h - 40);
    cairo_close_path(cr);
    shade(cr, hex(0x8B5A44), 3);
    // One closed shape: from the left rim down to top + 80, up to a notch at top + 26, down again
    // to top + 90 and back to the right rim. The closing line runs along the crater's edge.
    cairo_move_to(cr, vx - 34, top);
    cairo_curve_to(cr, vx - 20, top + 20, vx - 40, top + 50, vx - 30, top + 80);
    cairo_curve_to(cr, vx - 16, top + 60, vx, top + 40, vx + 2, top + 26);
    cairo_curve_to(cr, vx + 10, top + 50, vx + 30, top + 40, vx + 26, top + 90);
    cairo_curve_to(cr, vx + 40, top + 40, vx + 26, top + 16, vx + 34, top);
    cairo_close_path(cr);
    shade(cr, hex(0xFF7A1A), 2.5);
    hill(cr, x - 10, w + 20, y + h - 50, y + h, 16, 1.4, 1.2, hex(0x6FBF5A));
    // Palm-like ferns and a pile of treasure.
    for (int i = 0; i < 2; ++i) {
        const double fx = x + 40 + i * 50;
        // l fans the five leaves out: l = -2 ends 60 px to the left, l = 0 stays upright. The
        // control points lie higher than the tip, so the leaves droop at their ends.
        for (int l = -2; l <= 2; ++l) {
            cairo_move_to(cr, fx, y + h - 30);
            cairo_curve_to(cr, fx + l * 10, y + h - 80, fx + l * 24, y + h - 90, fx + l * 30, y + h - 70);
            tube(cr, pal::leaf, 5, 9);
        }
    }
    for (int i = 0; i < 6; ++i) {
        // Two rows of three, the upper one shifted by half a step: i = 4 is column 1 of row 1 and
        // lands at x + w - 49, y + h - 36.
        ellipsePath(cr, x + w - 70 + (i % 3) * 14 + (i / 3) * 7, y + h - 26 - (i / 3) * 10, 9, 5);
        shade(cr, pal::gold, 1.5);
    }
}

void garden(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0xC4F0C2), hex(0xF4FFE6));
    // A greenhouse's window panes.
    setColour(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 5);
    // As with the workshop's tiles, one stroke for all the bars keeps the crossings from turning
    // brighter.
    for (double gx = x + 60; gx < x + w; gx += 90) {
        cairo_move_to(cr, gx, y);
        cairo_line_to(cr, gx, y + h);
    }
    cairo_move_to(cr, x, y + 90);
    cairo_line_to(cr, x + w, y + 90);
    cairo_stroke(cr);
    smilingSun(c, x + w - 50, y + 46, 22);
    // Hanging vines with leaves.
    for (int i = 0; i < 3; ++i) {
        const double vx = x + 24 + i * 130;
        cairo_move_to(cr, vx, y);
        cairo_curve_to(cr, vx + 20, y + 40, vx - 20, y + 70, vx + 6, y + 100 + i * 8);
        tube(cr, hex(0x4CAF50), 4, 7);
        for (int l = 0; l < 3; ++l) {
            ellipsePath(cr, vx + (l % 2 ? 10 : -8), y + 24 + l * 28, 9, 5);
            shade(cr, pal::leaf, 2);
        }
    }
    hill(cr, x - 10, w + 20, y + h - 44, y + h, 10, 1.0, 0.4, hex(0x8B5E3C));
    // Giant flowers and a row of pots.
    const Rgb petals[] = {pal::pink, pal::sun, pal::lilac, pal::coral, pal::sky};
    for (int i = 0; i < 5; ++i) {
        // Odd-numbered flowers stand 30 px higher. Each stem is drawn before its blossom, which
        // covers the upper end.
        const double fx = x + 36 + i * 76, fy = y + h - 90 - (i % 2) * 30;
        cairo_move_to(cr, fx, y + h - 30);
        cairo_line_to(cr, fx, fy);
        setColour(cr, darker(pal::leaf, 0.2));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        flower(cr, fx, fy, 14, petals[i]);
    }
    grassTufts(cr, x, x + w, y + h - 30, pal::leaf, 5);
}

void space(Canvas &c, double x, double y, double w, double h) {
    cairo_t *cr = c.cr();
    skyGradient(cr, x, y, w, h, hex(0x1B1547), hex(0x3D2C8D));
    sprinkleStars(cr, x + 4, y + 4, x + w - 4, y + h - 4, {60, 33, 1, 3.5, 5});
    // A ringed planet and a little moon.
    const double px = x + 80, py = y + 80;
    glowAround(c, [&](cairo_t *g) { ellipsePath(g, px, py, 40, 40); }, pal::pink, 10, 0.6);
    ellipsePath(cr, px, py, 40, 40);
    shade(cr, hex(0xFF8FC7), 3);
    // The ring is a circle of radius 66 squashed to a quarter of its height and tilted about 20
    // degrees. Restoring before the stroke matters: the path keeps its shape, but the pen is no
    // longer squashed, so the line stays 6 px wide all round.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.25);
    cairo_arc(cr, 0, 0, 66, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, pal::sun);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipsePath(cr, x + w - 70, y + 60, 22, 22);
    shade(cr, hex(0xD8D3F0), 2.5);
    for (const Pt &p : {Pt{-8, -6}, Pt{6, 8}, Pt{8, -8}}) {
        ellipsePath(cr, x + w - 70 + p.x, y + 60 + p.y, 4, 4);
        setColour(cr, hex(0xB0A8D8));
        cairo_fill(cr);
    }
    // The bumpy ground of a small purple planet.
    hill(cr, x - 10, w + 20, y + h - 50, y + h, 14, 1.5, 0.7, hex(0x9B7BE0));
    for (int i = 0; i < 5; ++i) {
        ellipsePath(cr, x + 30 + i * 80, y + h - 20 + (i % 2) * 6, 14, 5);
        setColour(cr, hex(0x7A5AC0));
        cairo_fill(cr);
    }
    // A small rocket zooming past.
    const double rx = x + w - 120, ry = y + 150;
    // The rocket is drawn pointing up around its own origin and turned 0.8 radians, about 46
    // degrees clockwise, so it heads to the upper right. The flame begins at 18, where the hull
    // (-26 + 44) ends.
    cairo_save(cr);
    cairo_translate(cr, rx, ry);
    cairo_rotate(cr, 0.8);
    roundedRect(cr, -10, -26, 20, 44, 10);
    shade(cr, pal::white, 2.5);
    ellipsePath(cr, 0, -8, 5, 5);
    shade(cr, pal::sky, 1.5);
    cairo_move_to(cr, -8, 18);
    cairo_line_to(cr, 0, 38);
    cairo_line_to(cr, 8, 18);
    cairo_close_path(cr);
    shade(cr, pal::orange, 2);
    cairo_restore(cr);
}

}  // namespace

void drawBackdrop(Canvas &canvas, Backdrop scene, double x, double y, double w, double h) {
    cairo_t *cr = canvas.cr();
    // The matching restore undoes three things at once: the clip, the blend operator, and the
    // colours and line widths the scene left behind.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 22);
    cairo_clip(cr);
    switch (scene) {
    case Backdrop::Meadow: meadow(canvas, x, y, w, h); break;
    case Backdrop::Night: night(canvas, x, y, w, h); break;
    case Backdrop::Beach: beach(canvas, x, y, w, h); break;
    case Backdrop::Sea: sea(canvas, x, y, w, h); break;
    case Backdrop::Candy: candy(canvas, x, y, w, h); break;
    case Backdrop::Workshop: workshop(canvas, x, y, w, h); break;
    case Backdrop::Snow: snow(canvas, x, y, w, h); break;
    case Backdrop::Volcano: volcano(canvas, x, y, w, h); break;
    case Backdrop::Garden: garden(canvas, x, y, w, h); break;
    case Backdrop::Space: space(canvas, x, y, w, h); break;
    }
    // Seal any pixel that rounding left a hair translucent: the stage must be solid.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    // DEST_OVER puts paint behind what is there, so opaque pixels keep their colour. cairo_paint
    // obeys the clip, so the area outside the rounded corners stays untouched.
    setColour(cr, pal::cream);
    cairo_paint(cr);
    cairo_restore(cr);
    // A soft inner rim so the scene looks set into the stage.
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 21);
    // The rim has to come after the restore: under DEST_OVER it would vanish behind the scene. The
    // 1.5 px inset keeps the 3 px line inside the rectangle, from x to x + 3 on the left.
    setColour(cr, pal::ink, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
