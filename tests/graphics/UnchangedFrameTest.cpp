// A frame made of the same copies as the one on screen is not drawn or shown again; any
// other change, even one the copies cannot see (a picture loaded again into the same
// texture name, a colour, a flat rectangle, a read-back), shows the frame.
#include <GL/gl.h>

#include <functional>

#include "GraphicsFixture.h"

namespace {

class UnchangedFrame : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        background = &loaded(Picture::pattern(640, 480));
        peg = &loaded(Picture(16, 16, kRed));
        // Whatever came before, the sequence starts from a frame on screen.
        KGraphic::endFrame(true);
    }

    void plainFrame(int pegX = 100) {
        KGraphic::setDefaultWorldView();
        background->blitRect(0, 0, 640, 480, 0, 0);
        peg->blitAlphaRect(0, 0, 16, 16, short(pegX), 100);
    }

    KGraphic *background = nullptr, *peg = nullptr;
};

}  // namespace

TEST_F(UnchangedFrame, OnlyTheSameCopiesOverAWholeScreenBackgroundAreSkipped) {
    const struct Step {
        const char *what;
        std::function<void()> draw;
        bool shown;
    } steps[] = {
        {"first frame", [this] { plainFrame(); }, true},
        {"the same again", [this] { plainFrame(); }, false},
        {"a copy moved", [this] { plainFrame(101); }, true},
        {"the same again", [this] { plainFrame(101); }, false},
        {"drawn in another colour",
         [this] {
             glColor4f(0, 0, 0, 0.5f);
             plainFrame(101);
             glColor4f(1, 1, 1, 1);
         },
         true},
        {"back to white", [this] { plainFrame(101); }, true},
        {"a flat rectangle over it",
         [this] {
             plainFrame(101);
             KGraphic::drawRect(0, 0, 10, 10, 0, 0, 0, 1);
         },
         true},
        {"the copies alone after it", [this] { plainFrame(101); }, true},
        {"read back in the middle",
         [this] {
             plainFrame(101);
             frameAt(0, 0);
         },
         true},
        {"the copies alone after it", [this] { plainFrame(101); }, true},
        {"the same again", [this] { plainFrame(101); }, false},
        {"the peg picture loaded again, green",
         [this] {
             const std::string path = write("green.tga", encodeTga(Picture(16, 16, kGreen)));
             ASSERT_TRUE(peg->loadPicture(path.c_str(), true, false));
             plainFrame(101);
         },
         true},
        {"the copies alone after it", [this] { plainFrame(101); }, true},
        {"the same again", [this] { plainFrame(101); }, false},
        {"a turned copy on top",
         [this] {
             plainFrame(101);
             peg->blitAlphaRectFx(0, 0, 16, 16, 200, 200, 45, 1, 1);
         },
         true},
        {"the same again: turned copies are always drawn",
         [this] {
             plainFrame(101);
             peg->blitAlphaRectFx(0, 0, 16, 16, 200, 200, 45, 1, 1);
         },
         true},
        // Without a background covering the screen the picture depends on what was there.
        {"no background", [this] { peg->blitAlphaRect(0, 0, 16, 16, 5, 5); }, true},
        {"no background again", [this] { peg->blitAlphaRect(0, 0, 16, 16, 5, 5); }, true},
    };
    for (const Step &s : steps) {
        s.draw();
        EXPECT_EQ(KGraphic::endFrame(false), s.shown) << s.what;
    }
}

TEST_F(UnchangedFrame, IsShownAgainAfterTenSkippedFramesOrWhenAsked) {
    plainFrame();
    ASSERT_TRUE(KGraphic::endFrame(false));
    for (int i = 0; i < 10; i++) {
        plainFrame();
        EXPECT_FALSE(KGraphic::endFrame(false)) << i;
    }
    plainFrame();
    EXPECT_TRUE(KGraphic::endFrame(false));
    plainFrame();
    EXPECT_TRUE(KGraphic::endFrame(true));
}

// The frame after skipped ones is drawn whole and right, whatever the skipped frames left.
TEST_F(UnchangedFrame, FrameAfterSkippedOnesIsDrawnWhole) {
    for (int i = 0; i < 3; i++) {
        plainFrame();
        KWindow::flipBackBuffer(false);
    }
    plainFrame(300);
    EXPECT_TRUE(near(frameAt(305, 105), kRed, colourStep()));
    EXPECT_FALSE(near(frameAt(105, 105), kRed, colourStep()));
    KWindow::flipBackBuffer(false);
}
