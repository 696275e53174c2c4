// The glow screen's palette shows each pen's own colour in the band that picks it, and the
// ten pegs are told apart easily.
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

}  // namespace
