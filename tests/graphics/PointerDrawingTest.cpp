// The game's own pointer on the real window: at every size the arrow's tip is on the
// pointer's pixel, a size chosen while the pictures are loaded shows at once, and the glow
// of something carried by a click sits under the tip and breathes.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
// Xlib's name for int would hide the test framework's Bool().
#undef Bool

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "GameGlobals.h"
#include "GraphicsFixture.h"
#include "KInput.h"
#include "KMiscTools.h"

namespace {

const Rgba kSky{90, 160, 230, 255};

class PointerDrawing : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
        snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
        KMiscTools::setFileSource(true);
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        for (int i = 0; i < 20; i++) KWindow::processEvents();
    }

    void TearDown() override {
        freePointerPictures();
        setPointerSize(1);
        if (display_) XCloseDisplay(display_);
        GraphicsTest::TearDown();
    }

    // Puts the system pointer on a pixel of the game's picture (in a window).
    void moveTo(int x, int y) {
        ASSERT_NO_FATAL_FAILURE(putPointerOn(display_, x, y));
    }

    // A channel-wise distance from the sky the pointer is drawn on.
    static int fromSky(Rgba c) { return std::abs(c.r - kSky.r) + std::abs(c.g - kSky.g) + std::abs(c.b - kSky.b); }
    // The arrow's dark outline, even where it only half covers a pixel (not its shadow,
    // nor its light inside).
    static bool isInk(Rgba c) { return fromSky(c) > 100 && c.r + c.g + c.b < 380; }

    // The arrow's top row and left column of outline in the frame, searched for within
    // reach of (x, y).
    struct Tip {
        int left, top;
    };
    static Tip findTip(const Picture &frame, int x, int y, int reach) {
        Tip tip{1 << 20, 1 << 20};
        for (int row = y - reach; row <= y + reach; ++row)
            for (int col = x - reach; col <= x + reach; ++col)
                if (isInk(frame.at(col, row))) {
                    tip.left = std::min(tip.left, col);
                    tip.top = std::min(tip.top, row);
                }
        return tip;
    }

    Display *display_ = nullptr;
};

TEST_F(PointerDrawing, ArrowTipIsOnThePointerAtEverySize) {
    loadPointerPictures();
    ASSERT_NE(surf_mouse, nullptr);
    const int x = 211, y = 157;
    ASSERT_NO_FATAL_FAILURE(moveTo(x, y));
    // Sizes chosen while the pictures are loaded, back and forth, and out of range.
    const struct {
        int asked, shown;
    } cases[] = {{2, 2}, {3, 3}, {1, 1}, {9, 3}, {0, 1}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.asked));
        setPointerSize(c.asked);
        const int s = c.shown;
        ASSERT_EQ(pointerSize, s);
        ASSERT_NE(surf_mouse, nullptr);
        EXPECT_EQ(surf_mouse->getWidth(), 32 * s);
        EXPECT_EQ(surf_mouse->getHeight(), 40 * s);

        KGraphic::setDefaultWorldView();
        clearFrame(kSky);
        drawPointer();
        const Picture frame = readFrame(0, 0, 640, 480);
        // The pointer's own pixel is on the arrow's outline, within the rounding of its tip:
        // the outline's top and left edges are no further up and left of it than the
        // rounding's radius (1.5 pixels times the size).
        EXPECT_TRUE(isInk(frame.at(x, y))) << frame.at(x, y);
        const Tip tip = findTip(frame, x, y, 10 * s);
        EXPECT_GE(y - tip.top, 0);
        EXPECT_LE(2 * (y - tip.top), 3 * s);
        EXPECT_GE(x - tip.left, 0);
        EXPECT_LE(2 * (x - tip.left), 3 * s);
        EXPECT_TRUE(near(frame.at(tip.left - 1, tip.top + 20 * s), kSky, 2 * colourStep())) << "left of the arrow's edge";
        // The light inside and the dark tail, as far from the tip as the size makes them.
        const Rgba inside = frame.at(tip.left + 7 * s, tip.top + 14 * s);
        EXPECT_GT(inside.r, 200) << inside;
        EXPECT_GT(inside.g, 180) << inside;
        int lowest = -1;
        for (int row = tip.top; row < tip.top + 44 * s; ++row)
            for (int col = tip.left; col < tip.left + 32 * s; ++col)
                if (isInk(frame.at(col, row))) lowest = row;
        EXPECT_NEAR(lowest - tip.top, 35 * s, 2 * s);
    }
}

TEST_F(PointerDrawing, CarryingGlowBreathesAroundTheTipBeneathTheArrow) {
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("size " + std::to_string(s));
        setPointerSize(s);
        loadPointerPictures();
        const int x = 300, y = 200;
        auto drawn = [&](bool carrying, uint32_t ms) {
            KGraphic::setDefaultWorldView();
            clearFrame(kSky);
            drawPointerAt(x, y, carrying, ms);
            return readFrame(0, 0, 640, 480);
        };
        const Picture plain = drawn(false, 0), faint = drawn(true, 0), bright = drawn(true, 800),
                      again = drawn(true, 1600);

        // The ring, about 12 pixels (times the size) from the middle of the tip's rounding,
        // to its left and to its right.
        const Tip tip = findTip(plain, x, y, 10 * s);
        const int ringY = tip.top + 3 * s / 2, leftX = tip.left + 3 * s / 2 - 25 * s / 2,
                  rightX = tip.left + 3 * s / 2 + 25 * s / 2;
        EXPECT_LT(fromSky(plain.at(leftX, ringY)), 3 * colourStep()) << "no glow without carrying";
        for (int ringX : {leftX, rightX}) {
            SCOPED_TRACE("ring at x " + std::to_string(ringX));
            EXPECT_GT(fromSky(faint.at(ringX, ringY)), 40) << "seen even at its faintest";
            EXPECT_GT(fromSky(bright.at(ringX, ringY)), fromSky(faint.at(ringX, ringY)) * 3 / 2 + 10);
            EXPECT_TRUE(near(again.at(ringX, ringY), faint.at(ringX, ringY), colourStep())) << "one breath later";
            // Warm light on the blue.
            EXPECT_GT(bright.at(ringX, ringY).r, kSky.r + 60);
        }
        // Centred on the tip: as bright on both sides, and its clear middle as wide either
        // way (going out from the tip, past the arrow's outline, to where the light starts).
        EXPECT_NEAR(fromSky(bright.at(leftX, ringY)), fromSky(bright.at(rightX, ringY)), 40);
        const double middle = tip.left + 1.5 * s;
        auto lightStarts = [&](int direction) {
            for (int step = 3 * s; step < 25 * s; ++step) {
                const int col = int(middle) + direction * step;
                if (fromSky(bright.at(col, ringY)) > 60) return std::abs(col + 0.5 - middle);
            }
            return -1.0;
        };
        EXPECT_NEAR(lightStarts(-1), lightStarts(1), 1.5);
        // The arrow is drawn over the glow, just as without it.
        for (const auto &[dx, dy] : {std::pair{s, s}, std::pair{2 * s, 2 * s}, std::pair{7 * s, 14 * s}, std::pair{s, 20 * s}})
            EXPECT_TRUE(near(bright.at(tip.left + dx, tip.top + dy), plain.at(tip.left + dx, tip.top + dy), colourStep()))
                << "at " << dx << "," << dy;
    }
}

}  // namespace
