// The gallery's sheet holds every button in the box its screen draws from, each one drawn
// and unlike the others; the armed bin glows where the resting one is clear; the thumbnail
// frames leave their inner square plain for the thumbnail; and the backdrop is calm wherever
// a thumbnail or the big picture lies.
#include "Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Area {
    const char *name;
    int x, y, size;
};

const Area kButtons[] = {
    {"open my pictures", 0, 0, 48}, {"home", 48, 0, 48},     {"earlier", 96, 0, 64},   {"later", 160, 0, 64},
    {"slideshow", 224, 0, 64},      {"bring back", 288, 0, 64}, {"bin", 352, 0, 64}, {"armed bin", 416, 0, 64},
};
const Area kFrames[] = {{"frame", 0, 64, 148}, {"lit frame", 148, 64, 148}, {"waiting frame", 296, 64, 148}};
constexpr int kInset = 8, kInner = 132;

Picture sheet() {
    Picture p = readPicture(dataFile("gfx/gallery.tga"));
    EXPECT_EQ(p.width, 512);
    EXPECT_EQ(p.height, 256);
    return p;
}

// How different two same-sized areas look: the mean over their pixels of the largest
// channel difference, alpha counted as a channel.
double difference(const Picture &p, const Area &a, const Area &b) {
    double sum = 0;
    for (int y = 0; y < a.size; ++y)
        for (int x = 0; x < a.size; ++x) {
            const Rgba u = p.at(a.x + x, a.y + y), v = p.at(b.x + x, b.y + y);
            sum += std::max({std::abs(u.r - v.r), std::abs(u.g - v.g), std::abs(u.b - v.b), std::abs(u.a - v.a)});
        }
    return sum / (a.size * a.size);
}

TEST(GalleryArt, EveryButtonIsDrawnInItsOwnBoxAndUnlikeTheOthers) {
    const Picture p = sheet();
    ASSERT_TRUE(p.loaded());
    for (const Area &a : kButtons) {
        SCOPED_TRACE(a.name);
        int solid = 0, edge = 0;
        for (int y = 0; y < a.size; ++y)
            for (int x = 0; x < a.size; ++x) {
                const int alpha = p.at(a.x + x, a.y + y).a;
                solid += alpha > 200;
                // The outermost column on either side stays clear, so neighbours never touch.
                if (x == 0 || x == a.size - 1) edge = std::max(edge, alpha);
            }
        EXPECT_GT(solid, a.size * a.size / 2) << "too little is drawn";
        EXPECT_LT(edge, 128) << "the drawing runs to the edge of its box";
    }
    for (const Area &a : kButtons)
        for (const Area &b : kButtons)
            if (&a < &b && a.size == b.size) {
                EXPECT_GT(difference(p, a, b), 20) << a.name << " and " << b.name;
            }
}

TEST(GalleryArt, TheArmedBinGlowsWarmlyWhereTheRestingBinIsClear) {
    const Picture p = sheet();
    ASSERT_TRUE(p.loaded());
    const Area &bin = kButtons[6], &armed = kButtons[7];
    int clearAtRest = 0, glowing = 0, ring = 0;
    // The band between the plate and the box's edge, above and beside the plate.
    for (int y = 0; y < 40; ++y)
        for (int x = 1; x < 63; ++x) {
            if (x > 3 && x < 60 && y > 2) continue;
            ++ring;
            clearAtRest += p.at(bin.x + x, bin.y + y).a < 40;
            const Rgba g = p.at(armed.x + x, armed.y + y);
            glowing += g.a > 60 && g.r > 200 && g.r > g.b + 80;
        }
    EXPECT_GT(clearAtRest, ring * 9 / 10);
    EXPECT_GT(glowing, ring / 2);
}

TEST(GalleryArt, FramesLeaveTheirInnerSquarePlainAndOnlyTheWaitingOneShowsAFaintPicture) {
    const Picture p = sheet();
    ASSERT_TRUE(p.loaded());
    const Rgba plain = p.at(kFrames[0].x + kInset, kFrames[0].y + kInset);
    EXPECT_EQ(plain.a, 255);
    int marked = 0, strongest = 0;
    for (const Area &f : kFrames) {
        SCOPED_TRACE(f.name);
        const bool waiting = &f == &kFrames[2];
        for (int y = kInset; y < kInset + kInner; ++y)
            for (int x = kInset; x < kInset + kInner; ++x) {
                const Rgba c = p.at(f.x + x, f.y + y);
                ASSERT_EQ(c.a, 255) << x << "," << y;
                const int off = std::max({std::abs(c.r - plain.r), std::abs(c.g - plain.g), std::abs(c.b - plain.b)});
                if (!waiting) {
                    ASSERT_LE(off, 2) << "not plain at " << x << "," << y;
                } else {
                    marked += off > 12;
                    strongest = std::max(strongest, off);
                }
            }
        // The card shows just outside the inner square, all round.
        for (int i = kInset; i < kInset + kInner; i += 11)
            for (const auto &[x, y] : {std::pair{kInset - 3, i}, {kInset + kInner + 2, i}, {i, kInset - 3}, {i, kInset + kInner + 2}})
                EXPECT_GT(p.at(f.x + x, f.y + y).a, 200) << x << "," << y;
    }
    EXPECT_GT(marked, kInner * kInner / 8) << "the waiting picture is too small to see";
    EXPECT_LT(strongest, 110) << "the waiting picture should be faint, not a real picture";
    // The lit frame differs from the plain one around its edge, where a child sees it.
    int changedEdge = 0;
    for (int i = 0; i < 148; ++i) {
        const Rgba a = p.at(kFrames[0].x + i, kFrames[0].y + 4), b = p.at(kFrames[1].x + i, kFrames[1].y + 4);
        changedEdge += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    EXPECT_GT(changedEdge, 100);
}

TEST(GalleryArt, TheBackdropIsOpaqueAndCalmUnderTheThumbnailsAndTheBigPicture) {
    const Picture back = readPicture(dataFile("gfx/galleryback.tga"));
    ASSERT_TRUE(back.loaded());
    ASSERT_EQ(back.width, 640);
    ASSERT_EQ(back.height, 480);
    struct Box {
        int x0, y0, x1, y1;  // exclusive ends
    };
    std::vector<Box> calm = {{80, 40, 560, 380}};  // the big view
    for (int x : {86, 246, 406})
        for (int y : {56, 216}) calm.push_back({x, y, x + 148, y + 148});
    for (const Box &b : calm) {
        SCOPED_TRACE(std::to_string(b.x0) + "," + std::to_string(b.y0));
        int low = 255, high = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const Rgba c = back.at(x, y);
                ASSERT_EQ(c.a, 255);
                const int light = (c.r * 3 + c.g * 6 + c.b) / 10;
                low = std::min(low, light);
                high = std::max(high, light);
            }
        EXPECT_LE(high - low, 12) << "busy where pictures lie";
    }
}

}  // namespace
