// The glow screen's palette shows each pen's own colour in the band that picks it, the
// ten pegs are told apart easily, and a card's ghost pegs show their pens' colours.
#include "Pictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const int kBandFrom[11] = {90, 118, 142, 167, 188, 212, 235, 260, 283, 307, 332};
const int kBandTo[11] = {117, 141, 166, 187, 211, 234, 259, 282, 306, 331, 370};

struct Colour {
    double r = 0, g = 0, b = 0;
};

double distance(const Colour &a, const Colour &b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Mean colour of the well-covered pixels in the box.
Colour meanColour(const Picture &p, int x0, int y0, int x1, int y1) {
    Colour c;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgba px = p.at(x, y);
            if (px.a < 200) continue;
            c.r += px.r;
            c.g += px.g;
            c.b += px.b;
            ++n;
        }
    if (n) c = {c.r / n, c.g / n, c.b / n};
    return c;
}

Colour penColour(int pen) {
    const Picture p = readPicture(dataFile("gfx/pen" + std::to_string(pen) + ".tga"));
    EXPECT_TRUE(p.loaded());
    return p.loaded() ? meanColour(p, 0, 0, 15, 15) : Colour{};
}

TEST(GlowArt, EachPaletteBandShowsItsPensColour) {
    const Picture back = readPicture(dataFile("gfx/twinklaback.tga"));
    ASSERT_TRUE(back.loaded());
    Colour pens[11];
    for (int i = 0; i <= 10; ++i) pens[i] = penColour(i);
    for (int band = 0; band <= 10; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        const int cx = (kBandFrom[band] + kBandTo[band]) / 2;
        const Colour shown = meanColour(back, cx - 3, 422, cx + 3, 429);
        int nearest = 0;
        for (int pen = 1; pen <= 10; ++pen)
            if (distance(shown, pens[pen]) < distance(shown, pens[nearest])) nearest = pen;
        EXPECT_EQ(nearest, band);
    }
}

TEST(GlowArt, TenPegsAreClearlyDifferent) {
    Colour pens[10];
    for (int i = 0; i < 10; ++i) pens[i] = penColour(i);
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b) EXPECT_GT(distance(pens[a], pens[b]), 60) << a << " and " << b;
}

// The right-hand panel at rest (drawn at 516, 330 from its picture at 521, 487) and the
// pen marker's sun around (510, 424) both show whole, and the panel is there to see
// wherever the pointer makes it slide.
TEST(GlowArt, RestingSidePanelLeavesThePenMarkersSunWholeAndCoversItsZone) {
    const Picture back = readPicture(dataFile("gfx/twinklaback.tga"));
    ASSERT_TRUE(back.loaded());
    const int restX = 516, restY = 330, sourceX = 521, sourceY = 487, panelW = 118, panelH = 152;
    auto panelAlphaAt = [&](int x, int y) {
        if (x < restX || x >= restX + panelW || y < restY || y >= restY + panelH) return 0;
        return back.at(sourceX + x - restX, sourceY + y - restY).a;
    };
    const int sunX = 510, sunY = 424, sunRadius = 28;
    int sunPixels = 0, hidden = 0;
    for (int y = sunY - sunRadius; y <= sunY + sunRadius; ++y)
        for (int x = sunX - sunRadius; x <= sunX + sunRadius; ++x) {
            if ((x - sunX) * (x - sunX) + (y - sunY) * (y - sunY) > sunRadius * sunRadius) continue;
            const Rgba px = back.at(x, y);
            // The sun is the warm, bright part of the night sky.
            if (px.r < 150 || px.r < px.b) continue;
            ++sunPixels;
            if (panelAlphaAt(x, y) > 16) ++hidden;
        }
    EXPECT_GT(sunPixels, 150);
    EXPECT_EQ(hidden, 0);

    int zone = 0, covered = 0;
    for (int y = 330; y <= 394; ++y)
        for (int x = 548; x < restX + panelW; ++x) {
            ++zone;
            if (panelAlphaAt(x, y) > 200) ++covered;
        }
    EXPECT_GT(covered, zone * 9 / 10);
}

TEST(GlowArt, EachGhostPegShowsItsOwnPensColour) {
    const Picture sheet = readPicture(dataFile("gfx/cards.tga"));
    ASSERT_TRUE(sheet.loaded());
    Colour pens[10];
    for (int pen = 0; pen < 10; ++pen) pens[pen] = penColour(pen);
    for (int ghost = 0; ghost < 10; ++ghost) {
        // The ring is the ghost's brightest part; its middle is faint on purpose.
        Colour c;
        int n = 0;
        for (int y = 64; y < 80; ++y)
            for (int x = 16 * ghost; x < 16 * ghost + 16; ++x) {
                const Rgba px = sheet.at(x, y);
                if (px.a < 160) continue;
                c.r += px.r, c.g += px.g, c.b += px.b, ++n;
            }
        ASSERT_GT(n, 10) << "ghost " << ghost << " has a ring";
        c = {c.r / n, c.g / n, c.b / n};
        int nearest = 0;
        for (int pen = 1; pen < 10; ++pen)
            if (distance(c, pens[pen]) < distance(c, pens[nearest])) nearest = pen;
        EXPECT_EQ(nearest, ghost);
    }
}

}  // namespace
