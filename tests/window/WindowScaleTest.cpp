// The window at a whole-number scale: the size picked for a monitor, the window's place,
// and every mapping between the screen's pixels and the game's (the pointer read and
// warped, the picture read back) at that scale.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "HostGameArea.h"
#include "HostInput.h"
#include "HostVideo.h"
#include "KGraphic.h"
#include "KInput.h"
#include "WindowFixture.h"

TEST(WindowScale, PickedFromTheMonitorsUsableArea) {
    struct Case {
        int width, height;
        int automatic, largest;
    } cases[] = {
        {1366, 768, 1, 1},   {1920, 1080, 1, 2}, {2560, 1440, 2, 3}, {3840, 2160, 3, 4},
        {5120, 2880, 4, 4},  // never beyond 4
        {800, 600, 1, 1},    {640, 400, 1, 1},   // never below 1, even where 1 does not fit
        {1200, 2160, 1, 1},  // a monitor on its side: the width decides
        {2560, 1400, 2, 2},  // 1440 lines less a panel
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(hostAutomaticWindowScale(640, 480, c.width, c.height), c.automatic);
        EXPECT_EQ(hostLargestWindowScale(640, 480, c.width, c.height), c.largest);
    }
}

namespace {

// A window asked for at a scale; the suite's X server (1280 x 1024) has room for 2.
class ScaledWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        KWindow::_windowSizeChoice = 2;
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        KWindow::_windowSizeChoice = 0;
    }
};

}  // namespace

TEST_F(ScaledWindowTest, OpensCentredAtTwiceTheSize) {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(KWindow::getWindowScale(), 2);
    int left = 0, top = 0, areaWidth = 0, areaHeight = 0;
    hostUsableArea(&left, &top, &areaWidth, &areaHeight);
    EXPECT_EQ(origin().x, left + (areaWidth - 1280) / 2);
    EXPECT_EQ(origin().y, top + (areaHeight - 960) / 2);
    // Everything the game knows stays in its own pixels.
    EXPECT_EQ(KWindow::_windowWidth, 640);
    EXPECT_EQ(KGraphic::screenWidth, 640);
    EXPECT_EQ(KGraphic::screenHeight, 480);
}

TEST_F(ScaledWindowTest, PointerIsReadAndWarpedInGamePixels) {
    const SDL_Point o = origin();
    struct Case {
        int screenX, screenY;  // from the window's top-left pixel
        int x, y;
    } cases[] = {
        {0, 0, 0, 0},         {1, 1, 0, 0},       {2, 3, 1, 1},     {639, 479, 319, 239},
        {1279, 959, 639, 479},
        // Above and below the window (the window fills the suite's screen from side to side).
        {5, -1, 2, -1},       {6, -3, 3, -2},     {7, 960, 3, 480}, {8, 962, 4, 481},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.screenX) + ", " + std::to_string(c.screenY));
        movePointer(o.x + c.screenX, o.y + c.screenY);
        EXPECT_EQ(KInput::getMouseX(), c.x);
        EXPECT_EQ(KInput::getMouseY(), c.y);
    }
    // The gamepad's warp lands on a game pixel that reads back as itself.
    for (SDL_Point p : {SDL_Point{0, 0}, SDL_Point{321, 17}, SDL_Point{639, 479}}) {
        hostWarpPointer(KWindow::_hwnd, p.x, p.y);
        pumpFor(20);
        EXPECT_EQ(KInput::getMouseX(), p.x);
        EXPECT_EQ(KInput::getMouseY(), p.y);
    }
}

TEST_F(ScaledWindowTest, TheGamePictureReadsBackAtItsOwnSize) {
    KGraphic::setDefaultWorldView();
    KGraphic::drawRect(0, 0, 640, 480, 0, 0, 1, 1);
    KGraphic::drawRect(0, 0, 1, 1, 1, 0, 0, 1);        // top-left pixel
    KGraphic::drawRect(639, 479, 640, 480, 0, 1, 0, 1);  // bottom-right pixel
    std::vector<uint8_t> rgba(640 * 480 * 4);
    ASSERT_TRUE(KWindow::readGamePicture(rgba.data()));
    auto at = [&](int x, int y) { return &rgba[(size_t(y) * 640 + x) * 4]; };
    EXPECT_EQ(at(0, 0)[0], 255);
    EXPECT_EQ(at(0, 0)[2], 0);
    EXPECT_EQ(at(1, 0)[2], 255);
    EXPECT_EQ(at(639, 479)[1], 255);
    EXPECT_EQ(at(638, 479)[2], 255);
}

TEST(ScaledWindowChoice, ASizeTooLargeForTheScreenIsTheLargestThatFits) {
    int left = 0, top = 0, areaWidth = 0, areaHeight = 0;
    KWindow::_windowSizeChoice = KWindow::kLargestWindowScale;
    KWindow *window = new KWindow();
    ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, true, "Zimzam"));
    hostUsableArea(&left, &top, &areaWidth, &areaHeight);
    const int largest = hostLargestWindowScale(640, 480, areaWidth, areaHeight);
    EXPECT_EQ(KWindow::getWindowScale(), largest);
    int w = 0, h = 0;
    SDL_GetWindowSize(KWindow::_hwnd->sdl, &w, &h);
    EXPECT_EQ(w, 640 * largest);
    EXPECT_EQ(h, 480 * largest);
    delete window;
    KWindow::_windowSizeChoice = 0;
}
