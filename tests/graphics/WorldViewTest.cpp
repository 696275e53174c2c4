// The world view (projection, offset, turn and zoom about the screen's centre) and
// flat rectangles.
#include <GL/gl.h>
#include <SDL.h>

#include "GraphicsFixture.h"

namespace {

// Where a 10 x 10 block drawn at (300, 200) lands, as left, top, right, bottom.
struct Landing {
    int left, top, right, bottom;
};

}  // namespace

TEST_F(GraphicsTest, ClearingFillsTheFrameAndLeavesThePlainView) {
    KGraphic &block = loaded(Picture(10, 10, kWhite));
    KGraphic::setWorldView(40, 40, 30, 3, false);
    KGraphic::setClearColor(0, 0, 1, 1);
    KGraphic::setWorldView(0, 0, 0, 1, true);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlue, colourStep()), 0);
    block.blitRect(0, 0, 10, 10, 10, 20, false, false);
    EXPECT_EQ(countDifferent(readFrame(10, 20, 10, 10), kWhite, colourStep()), 0);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlue, colourStep()), 100);
}

TEST_F(GraphicsTest, WorldViewMovesTurnsAndScalesEverything) {
    KGraphic &block = loaded(Picture(10, 10, kWhite));
    struct Case {
        float x, y, angle, zoom;
        Landing at;
    } cases[] = {
        {0, 0, 0, 1, {300, 200, 310, 210}},
        {0, 10, 0, 1, {300, 190, 310, 200}},    // a positive y moves up the screen
        {10, 0, 0, 1, {310, 200, 320, 210}},
        {0, 0, 90, 1, {280, 250, 290, 260}},    // a quarter turn counter-clockwise about (320, 240)
        {0, 0, 180, 1, {330, 270, 340, 280}},
        {0, 0, 0, 2, {280, 160, 300, 180}},     // twice the size, away from the centre
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.angle << ", " << c.zoom);
        clearFrame(kBlack);
        KGraphic::setWorldView(c.x, c.y, c.angle, c.zoom, false);
        block.blitRect(0, 0, 10, 10, 300, 200, false, false);
        const int w = c.at.right - c.at.left, h = c.at.bottom - c.at.top;
        EXPECT_EQ(countDifferent(readFrame(c.at.left, c.at.top, w, h), kWhite, colourStep()), 0);
        EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlack, colourStep()), w * h);
    }
}

TEST_F(GraphicsTest, DefaultWorldViewUndoesAnyOther) {
    KGraphic &block = loaded(Picture(10, 10, kWhite));
    clearFrame(kBlack);
    KGraphic::setWorldView(-50, 20, 33, 0.5f, false);
    KGraphic::setDefaultWorldView();
    block.blitRect(0, 0, 10, 10, 300, 200, false, false);
    EXPECT_EQ(countDifferent(readFrame(300, 200, 10, 10), kWhite, colourStep()), 0);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlack, colourStep()), 100);
}

// Every frame starts with the default view, so it is also where the frame hears the
// window's events: a request to quit waiting there is taken by it.
TEST_F(GraphicsTest, DefaultWorldViewPumpsAnEvent) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(KWindow::isQuit());
    KGraphic::setDefaultWorldView();
    EXPECT_TRUE(KWindow::isQuit());
}

TEST_F(GraphicsTest, DrawRectPaintsOrDarkens) {
    clearFrame(kWhite);
    KGraphic::drawRect(0, 0, 640, 480, 0, 0, 0, 0.5f);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), Rgba{128, 128, 128, 255}, colourStep() + 1), 0);
    KGraphic::drawRect(0, 0, 640, 480, 0, 0, 0, 1);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlack, 0), 0);

    // Corners are truncated after turning y upwards, so a fraction can shift a row.
    clearFrame(kBlack);
    KGraphic::drawRect(10.7f, 20.2f, 30.9f, 40.5f, 1, 0, 0, 1);
    EXPECT_EQ(countDifferent(readFrame(10, 21, 20, 20), kRed, colourStep()), 0);
    EXPECT_EQ(countDifferent(readFrame(0, 0, 640, 480), kBlack, colourStep()), 400);
}
