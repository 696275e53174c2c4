#include <gtest/gtest.h>

#include "GlidingPanels.h"

static void glideFrames(GlidingPanels &panels, int frames, short x, short y) {
    for (int i = 0; i < frames; i++) glidePanels(panels, x, y);
}

TEST(GlidingPanels, TopPanelGlidesInFromAboveTheScreen) {
    GlidingPanels panels;
    glideFrames(panels, 52, 320, 240);
    EXPECT_EQ(panels.topPanelY, 4);
    glideFrames(panels, 1, 320, 240);
    EXPECT_EQ(panels.topPanelY, 5);
    glideFrames(panels, 100, 320, 240);
    EXPECT_EQ(panels.topPanelY, 5);
}

TEST(GlidingPanels, TopPanelLiftsWhileThePointerIsInItsCorner) {
    GlidingPanels entering;
    glideFrames(entering, 1, 10, 10);  // arriving with the pointer there: straight to -25
    EXPECT_EQ(entering.topPanelY, -25);

    GlidingPanels resting;
    glideFrames(resting, 60, 320, 240);
    glideFrames(resting, 14, 169, 74);
    EXPECT_EQ(resting.topPanelY, -23);
    glideFrames(resting, 1, 1, 1);
    EXPECT_EQ(resting.topPanelY, -25);
    glideFrames(resting, 10, 1, 1);
    EXPECT_EQ(resting.topPanelY, -25);
    glideFrames(resting, 1, 170, 74);  // just outside the corner: back it comes
    EXPECT_EQ(resting.topPanelY, -23);
}

TEST(GlidingPanels, SidePanelMovesAsideAndBack) {
    GlidingPanels panels;
    glideFrames(panels, 1, 600, 360);
    EXPECT_EQ(panels.sidePanelX, 518);
    glideFrames(panels, 23, 639, 394);
    EXPECT_EQ(panels.sidePanelX, 564);
    glideFrames(panels, 1, 548, 330);
    EXPECT_EQ(panels.sidePanelX, 565);
    glideFrames(panels, 5, 548, 330);
    EXPECT_EQ(panels.sidePanelX, 565);
    glideFrames(panels, 1, 547, 360);
    EXPECT_EQ(panels.sidePanelX, 563);
    glideFrames(panels, 30, 600, 395);
    EXPECT_EQ(panels.sidePanelX, 516);
}

TEST(GlidingPanels, PanelsMoveIndependently) {
    GlidingPanels panels;
    glideFrames(panels, 60, 600, 360);  // near the side panel, away from the top corner
    EXPECT_EQ(panels.topPanelY, 5);
    EXPECT_EQ(panels.sidePanelX, 565);
}
