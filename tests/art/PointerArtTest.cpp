// The pointer at its three sizes is the same arrow drawn sharp at that size, with its tip
// in the corner; the glow under the tip while a click carries
// something is a soft warm ring with the tip's spot left clear.
#include "Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

std::string sized(const char *stem, int size) {
    return std::string("gfx/") + stem + (size == 1 ? "" : std::to_string(size)) + ".tga";
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // inclusive
};

// Where the arrow itself is (its shadow is fainter than this).
Box solidBox(const Picture &p) {
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y).a > 128) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

bool samePixel(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(PointerArt, EachSizeIsTheArrowDrawnSharpAtThatSizeWithItsTipInTheCorner) {
    const Picture base = readPicture(dataFile("gfx/mouse.tga"));
    ASSERT_TRUE(base.loaded());
    const Box baseBox = solidBox(base);
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Picture p = readPicture(dataFile(sized("mouse", size)));
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width, base.width * size);
        EXPECT_EQ(p.height, base.height * size);

        // The same shape, scaled: the arrow reaches as far, times the size.
        const Box box = solidBox(p);
        EXPECT_EQ(box.x0, 0);
        EXPECT_EQ(box.y0, 0);
        EXPECT_NEAR(box.x1 + 1, (baseBox.x1 + 1) * size, size);
        EXPECT_NEAR(box.y1 + 1, (baseBox.y1 + 1) * size, size);

        // The outline's outer edges meet in the top-left corner, rounded about the point
        // 1.5 pixels (times the size) in: the left edge runs down column 0 below the
        // rounding, its top reaches row 0 close to the corner, and the pixel the game puts
        // on the pointer, one pixel up and left of that point, is dark ink.
        for (int y = 2 * size; y < 8 * size; ++y) EXPECT_GT(p.at(0, y).a, 128) << "left edge, row " << y;
        int topReached = 0;
        for (int x = 0; x < 2 * size; ++x) topReached = std::max(topReached, p.at(x, 0).a);
        EXPECT_GT(topReached, 200);
        const int spot = 3 * (size - 1) / 2;
        const Rgba tip = p.at(spot, spot);
        EXPECT_GT(tip.a, 128);
        EXPECT_LT(tip.r + tip.g + tip.b, 300) << "the tip is outlined in dark ink";

        // The inside is filled, opaque and light.
        const Rgba inside = p.at(7 * size, 14 * size);
        EXPECT_EQ(inside.a, 255);
        EXPECT_GT(inside.r, 200);
        EXPECT_GT(inside.g, 180);

        // Drawn at the size, not blown up from the small one: a blown-up picture is made of
        // size x size blocks of one colour; a drawn one has smooth shading and edges across
        // most of them.
        if (size > 1) {
            int blocks = 0, uniform = 0;
            for (int by = 0; by + size <= p.height; by += size)
                for (int bx = 0; bx + size <= p.width; bx += size) {
                    bool seen = false, same = true;
                    for (int y = by; y < by + size; ++y)
                        for (int x = bx; x < bx + size; ++x) {
                            seen = seen || p.at(x, y).a > 0;
                            same = same && samePixel(p.at(x, y), p.at(bx, by));
                        }
                    if (!seen) continue;
                    ++blocks;
                    if (same) ++uniform;
                }
            EXPECT_LT(uniform * 2, blocks) << uniform << " of " << blocks << " blocks are of one colour";
        }
    }
}

TEST(PointerArt, CarryingGlowIsASoftWarmRingAroundTheTipAtEachSize) {
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Picture p = readPicture(dataFile(sized("carrying", size)));
        ASSERT_TRUE(p.loaded());
        // The game draws it 24 pixels (times the size) up and left of the arrow's picture,
        // which puts its middle on the point the tip is rounded about, 1.5 pixels (times the
        // size) inside the arrow's corner.
        ASSERT_EQ(p.width, 51 * size);
        ASSERT_EQ(p.height, 51 * size);
        const double centre = 25.5 * size;

        // Centred there: the glow's weight balances on the middle.
        double sum = 0, sx = 0, sy = 0, r = 0, g = 0, b = 0;
        int most = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const Rgba px = p.at(x, y);
                sum += px.a;
                sx += px.a * (x + 0.5);
                sy += px.a * (y + 0.5);
                r += px.a * px.r;
                g += px.a * px.g;
                b += px.a * px.b;
                most = std::max(most, px.a);
            }
        ASSERT_GT(sum, 0);
        EXPECT_NEAR(sx / sum, centre, 1.0 * size);
        EXPECT_NEAR(sy / sum, centre, 1.0 * size);

        // Warm light: reds and yellows, not blue.
        EXPECT_GT(r / sum, b / sum + 60);
        EXPECT_GT(g / sum, b / sum);

        // Nowhere solid, so the picture beneath still shows through.
        EXPECT_LT(most, 250);

        // The tip's spot is clear.
        for (int y = int(centre - 3 * size); y <= int(centre + 3 * size); ++y)
            for (int x = int(centre - 3 * size); x <= int(centre + 3 * size); ++x)
                EXPECT_LT(p.at(x, y).a, 16) << x << "," << y;

        // Out from the middle, to the right and downwards (where the ring is all there is),
        // the light rises to a band about 12 pixels out (times the size) and fades again,
        // with no hard edge on either side.
        for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            SCOPED_TRACE(dx ? "to the right" : "downwards");
            int brightest = 0, brightestAt = 0, steepest = 0, previous = 0;
            for (int step = 0;; ++step) {
                const int x = int(centre) + dx * step, y = int(centre) + dy * step;
                if (x >= p.width || y >= p.height) break;
                const int a = p.at(x, y).a;
                if (a > brightest) brightest = a, brightestAt = step;
                if (step) steepest = std::max(steepest, std::abs(a - previous));
                previous = a;
            }
            EXPECT_GT(brightest, 150) << "too faint to notice";
            EXPECT_NEAR(brightestAt, 12.5 * size, 2.0 * size);
            EXPECT_LE(steepest * size, 64) << "a hard edge";
            EXPECT_LT(previous, 8) << "cut off at the picture's edge";
        }
    }
}

}  // namespace
