// Reading the game picture back, wherever the frame lives: the window's back buffer, or
// the picture that full screen scales up onto a display without a 640 x 480 mode.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "GraphicsFixture.h"
#include "HostFullScreen.h"

class ReadGamePicture : public GraphicsTest {
protected:
    void TearDown() override {
        KWindow::toggleFullScreen(false);
        hostSetDisplayModesForTest(nullptr, -1);
        GraphicsTest::TearDown();
    }
};

// Four corners of four colours on grey: upside down, mirrored or cut short shows at once.
TEST_F(ReadGamePicture, GivesTheGamePictureTopRowFirstInAWindowAndScaledFullScreen) {
    hostSetDisplayModesForTest(nullptr, 0);  // no 640 x 480 mode: full screen is scaled
    for (bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "scaled full screen" : "window");
        KWindow::toggleFullScreen(fullScreen);
        ASSERT_EQ(KWindow::_fullscreen, fullScreen);
        KGraphic::setDefaultWorldView();
        clearFrame({128, 128, 128, 255});
        KGraphic::drawRect(0, 0, 10, 10, 1, 0, 0, 1);
        KGraphic::drawRect(630, 0, 640, 10, 0, 1, 0, 1);
        KGraphic::drawRect(0, 470, 10, 480, 0, 0, 1, 1);
        KGraphic::drawRect(630, 470, 640, 480, 1, 1, 0, 1);
        while (glGetError() != GL_NO_ERROR) {
        }

        std::vector<uint8_t> picture(640 * 480 * 4, 7);
        ASSERT_TRUE(KWindow::readGamePicture(picture.data()));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

        struct Corner {
            int x, y;
            uint8_t r, g, b;
        } corners[] = {{0, 0, 255, 0, 0},      {639, 0, 0, 255, 0},     {0, 479, 0, 0, 255},
                       {639, 479, 255, 255, 0}, {10, 10, 128, 128, 128}, {320, 240, 128, 128, 128}};
        for (const Corner &c : corners) {
            const uint8_t *p = &picture[(size_t(c.y) * 640 + c.x) * 4];
            EXPECT_NEAR(p[0], c.r, colourStep()) << c.x << "," << c.y;
            EXPECT_NEAR(p[1], c.g, colourStep()) << c.x << "," << c.y;
            EXPECT_NEAR(p[2], c.b, colourStep()) << c.x << "," << c.y;
        }
    }
}
