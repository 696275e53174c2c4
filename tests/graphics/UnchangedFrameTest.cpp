// A frame made of the same copies as the one on screen is not drawn or shown again; any
// other change, even one the copies cannot see (a picture loaded again into the same
// texture name, a colour, a flat rectangle, a read-back), shows the frame. Where the last
// frame's pixels are kept, a frame that differs in a few copies is drawn and shown only
// around them, and gives the same pixels as a frame drawn whole.
#include <GL/gl.h>

#include <algorithm>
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
        KGraphic::endFrame(true, false);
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
    for (bool kept : {false, true})
        for (const Step &s : steps) {
            s.draw();
            EXPECT_EQ(KGraphic::endFrame(false, kept).shown, s.shown) << s.what << (kept ? " (pixels kept)" : "");
        }
}

// Without kept pixels the same frame is left at most ten times; with them, frames shown
// in part are shown whole again at least every 120 frames. Asked, a frame is shown whole.
TEST_F(UnchangedFrame, IsShownWholeAgainAfterAWhileOrWhenAsked) {
    const struct {
        bool kept;
        int framesNotWhole;
    } cases[] = {{false, 10}, {true, 120}};
    for (const auto &c : cases) {
        int x = 100;
        plainFrame(x);
        ASSERT_TRUE(KGraphic::endFrame(true, c.kept).whole);
        // Drawn over, so the next frame is drawn and shown whole.
        plainFrame(x);
        ASSERT_TRUE(KGraphic::endFrame(false, c.kept).whole);
        for (int i = 0; i < c.framesNotWhole; i++) {
            // Without kept pixels the same frame is left; with them, a moved copy is shown in part.
            if (c.kept) x = 201 - x;
            plainFrame(x);
            const KGraphic::FrameChange change = KGraphic::endFrame(false, c.kept);
            EXPECT_EQ(change.shown, c.kept) << i;
            EXPECT_FALSE(change.shown && change.whole) << i;
        }
        plainFrame(x);
        const KGraphic::FrameChange due = KGraphic::endFrame(false, c.kept);
        EXPECT_TRUE(due.shown && due.whole) << c.kept;
        plainFrame(x);
        EXPECT_FALSE(KGraphic::endFrame(false, c.kept).shown) << c.kept;
        // The screen lost what it showed: the same frame is shown whole.
        plainFrame(x);
        const KGraphic::FrameChange lost = KGraphic::endFrame(false, c.kept, true);
        EXPECT_TRUE(lost.shown && lost.whole) << c.kept;
        plainFrame(x);
        EXPECT_TRUE(KGraphic::endFrame(true, c.kept).whole) << c.kept;
    }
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

namespace {

// Several pictures of different colours, so that copies taken out or put in shift the
// batches after them.
class PartlyDrawnFrame : public UnchangedFrame {
protected:
    void SetUp() override {
        UnchangedFrame::SetUp();
        if (HasFatalFailure()) return;
        green = &loaded(Picture(16, 16, Rgba{0, 255, 0, 160}));
        blue = &loaded(Picture(24, 24, Rgba{0, 0, 255, 200}));
    }

    struct Scene {
        std::vector<int> greens;  // x of each green copy, drawn in order
        int blueX;
        int pointerX;  // a red copy drawn last, over everything
    };

    void draw(const Scene &scene) {
        KGraphic::setDefaultWorldView();
        background->blitRect(0, 0, 640, 480, 0, 0);
        for (int x : scene.greens) green->blitAlphaRect(0, 0, 16, 16, short(x), 200);
        blue->blitAlphaRect(0, 0, 24, 24, short(scene.blueX), 196);
        peg->blitAlphaRect(0, 0, 16, 16, short(scene.pointerX), 204);
    }

    KGraphic *green = nullptr, *blue = nullptr;
};

}  // namespace

// Each scene follows the one before it; what a partly drawn frame shows must be what the
// same frame drawn whole shows, and only the part around the differing copies is drawn.
TEST_F(PartlyDrawnFrame, GivesTheSamePixelsAsAWholeFrame) {
    const struct Step {
        const char *what;
        Scene scene;
        int left, right;  // the columns the changed part must cover at least (rows 196..220)
        int from, to;     // and the columns it must stay within
    } steps[] = {
        {"first", {{100, 110, 300}, 400, 500}, 0, 640, 0, 640},
        {"the pointer moved", {{100, 110, 300}, 400, 510}, 500, 526, 500, 526},
        {"a copy put in the middle", {{100, 110, 200, 300}, 400, 510}, 200, 216, 200, 216},
        {"a copy taken out at the front, the pointer moved", {{110, 200, 300}, 400, 520}, 100, 536, 100, 536},
        {"the last copy of a run moved over another", {{110, 200, 390}, 400, 520}, 300, 406, 300, 406},
        {"copies kept between one taken out and one put in stay as they are",
         {{200, 390, 120}, 400, 520}, 110, 136, 110, 136},
        {"one taken out, one put in at the other end, the pointer moved",
         {{390, 120, 205}, 400, 530}, 200, 546, 200, 546},
        {"everything moved", {{12, 22, 32}, 40, 50}, 12, 546, 0, 640},
    };
    KGraphic::endFrame(true, true);
    for (const Step &s : steps) {
        draw(s.scene);
        const KGraphic::FrameChange change = KGraphic::endFrame(false, true);
        ASSERT_TRUE(change.shown) << s.what;
        EXPECT_EQ(change.whole, &s == &steps[0]) << s.what;
        if (!change.whole) {
            ASSERT_GT(change.partCount, 0) << s.what;
            int left = 640, right = 0;
            for (int i = 0; i < change.partCount; i++) {
                const KGraphic::FrameChange::Part &p = change.parts[i];
                left = std::min(left, p.x), right = std::max(right, p.x + p.width);
                // Nothing beyond the copies' rows needs drawing.
                EXPECT_GE(p.y, 480 - 220) << s.what;
                EXPECT_LE(p.y + p.height, 480 - 196) << s.what;
            }
            EXPECT_LE(left, s.left) << s.what;
            EXPECT_GE(right, s.right) << s.what;
            EXPECT_GE(left, s.from) << s.what;
            EXPECT_LE(right, s.to) << s.what;
        }
        const Picture part = readFrame(0, 0, 640, 480);
        // The scene again: nothing to draw.
        draw(s.scene);
        EXPECT_FALSE(KGraphic::endFrame(false, true).shown) << s.what;
        KGraphic::touchFrame();  // drawn whole, whatever was on screen
        draw(s.scene);
        EXPECT_TRUE(KGraphic::endFrame(false, true).whole) << s.what;
        const Picture whole = readFrame(0, 0, 640, 480);
        EXPECT_TRUE(part.pixels == whole.pixels) << s.what;
        // A frame touched is not compared with: the next is drawn whole.
        draw(s.scene);
        EXPECT_TRUE(KGraphic::endFrame(false, true).whole) << s.what;
    }
}
