// The monster screen's drawing on a real window with the package's art: placed parts land
// where their entries say, the cloud where the part was let go, and the bottom buttons and
// the bin slide while a part is carried.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <climits>
#include <cstring>
#include <vector>

#include "BuiltMonsters.h"
#include "GameObjects.h"
#include "GraphicsDriver.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MonsterButtons.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterPieces.h"
#include "MonsterWindow.h"
#include "GameGlobals.h"

namespace {

// A box of screen pixels, right and bottom exclusive; empty when right <= left.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return right <= left; }
};

class MonsterScreen : public MonsterWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MonsterWindowTest::SetUp());
        for (int i = 1; i < kPartRecords; i++)
            if (allParts[i].id > 0) active.push_back(i);
        ASSERT_FALSE(active.empty());
    }

    // Draws `draw` on black and reads the frame back, top row first.
    template <class Draw>
    std::vector<uint8_t> frame(Draw draw) {
        KGraphic::setClearColor(0, 0, 0, 1);
        KGraphic::setWorldView(0, 0, 0, 1, true);
        KGraphic::setDefaultWorldView();
        draw();
        KGraphic::flushBlits();
        glFinish();
        std::vector<uint8_t> bottomUp(640 * 480 * 4), topDown(640 * 480 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        for (int y = 0; y < 480; y++) memcpy(&topDown[y * 640 * 4], &bottomUp[(479 - y) * 640 * 4], 640 * 4);
        return topDown;
    }

    // Where two frames differ.
    static Box difference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
        Box box;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (memcmp(&a[(y * 640 + x) * 4], &b[(y * 640 + x) * 4], 3) != 0) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }

    static void expectInside(const Box &box, int left, int top, int width, int height) {
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.left, left);
        EXPECT_GE(box.top, top);
        EXPECT_LE(box.right, left + width);
        EXPECT_LE(box.bottom, top + height);
    }

    std::vector<int> active;
};

}  // namespace

TEST_F(MonsterScreen, PlacedPartsAreDrawnWhereTheirEntriesSay) {
    int part = active[0];
    const MonsterPart &p = allParts[part];
    std::vector<uint8_t> empty = frame(drawPieces);

    struct Case {
        int32_t x, y;  // stored
        int left, top;  // drawn
    } cases[] = {{300, 100, 300, 100}, {65536 + 320, -65536 + 40, 320, 40}};
    for (const Case &c : cases) {
        allMonsters[1][1] = {part, c.x, c.y};
        expectInside(difference(empty, frame(drawPieces)), c.left, c.top, p.x2 - p.x1, p.y2 - p.y1);
    }

    // A part number the catalogue cannot index draws nothing; a position far off the
    // screen draws nothing visible; neither upsets anything.
    allMonsters[1][1] = {kPartRecords, 300, 100};
    allMonsters[1][2] = {INT_MAX, 300, 100};
    allMonsters[1][3] = {part, -30000, 30000};
    EXPECT_TRUE(difference(empty, frame(drawPieces)).empty());
}

TEST_F(MonsterScreen, TheCloudIsDrawnAroundThePointWhereThePartWasLetGo) {
    surf_cloud = loadGamePicture("data\\gfx\\cloud.tga");
    cloud1 = Cloud{false, 0, 0, 0, 0};
    std::vector<uint8_t> empty = frame(animateCloud);
    doCloud(100, 300);
    for (int call = 1; call <= 19; call++)
        expectInside(difference(empty, frame(animateCloud)), 38, 238, 124, 124);
    EXPECT_TRUE(difference(empty, frame(animateCloud)).empty());
}

TEST_F(MonsterScreen, CarryingSlidesTheBottomButtonsAwayAndRaisesTheBin) {
    KGraphic buttons;
    buttons.loadPicture(KMiscTools::makeFilePath("data\\gfx\\btns.tga"), true, false);
    bottomButtonsY = 420;
    binButtonY = 480;
    inHand = active[0];
    std::vector<int> clear, bin;
    for (int f = 0; f < 22; f++) {
        doButtons(&buttons);
        clear.push_back(bottomButtonsY);
        bin.push_back(binButtonY);
    }
    EXPECT_EQ(clear[0], 424);
    EXPECT_EQ(clear[18], 496);
    EXPECT_EQ(clear[19], 499);
    EXPECT_EQ(clear[21], 499);
    EXPECT_EQ(bin[0], 476);
    EXPECT_EQ(bin[18], 404);
    EXPECT_EQ(bin[19], 403);
    EXPECT_EQ(bin[21], 403);
    EXPECT_EQ(currentAlien, 1);

    inHand = -1;
    for (int f = 0; f < 20; f++) doButtons(&buttons);
    EXPECT_EQ(bottomButtonsY, 420);
    EXPECT_EQ(binButtonY, 480);
}

// Each monster's sheet brings the cubbies of its own shelf: they show on the panel, behind
// the parts, leave the Clear button's corner to the button, and never reach the print.
TEST_F(MonsterScreen, EachMonstersShelfShowsOnThePanelOnly) {
    auto withoutShelf = [](void (*draw)()) {
        const int right = shelfX2;
        shelfX2 = shelfX1;
        draw();
        shelfX2 = right;
    };
    auto screen = [] { displayMonster(false); };
    auto print = [] { displayMonster(true); };
    for (int m = 1; m <= maxMonsters; m++) {
        SCOPED_TRACE("monster " + std::to_string(m));
        loadMonster(m);
        std::vector<uint8_t> shown = frame(screen), bare = frame([&] { withoutShelf(screen); });
        expectInside(difference(shown, bare), 0, 0, 250, 480);
        for (int y = 417; y < 480; y++)
            for (int x = 199; x < 250; x++)
                ASSERT_EQ(memcmp(&shown[(y * 640 + x) * 4], &bare[(y * 640 + x) * 4], 3), 0)
                    << "the shelf covers the Clear button's corner at " << x << "," << y;
        EXPECT_TRUE(difference(frame(print), frame([&] { withoutShelf(print); })).empty());
    }
    EXPECT_EQ(maxMonsters, 10);
}
