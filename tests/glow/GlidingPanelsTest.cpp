#include <gtest/gtest.h>

#include <vector>

#include "GlidingPanels.h"

// One stretch of frames with the pointer held still, and where the panels end up.
struct Stretch {
    int frames;
    short x, y;
    float topPanelY, sidePanelX;
};

static void play(const std::vector<Stretch> &stretches) {
    GlidingPanels panels;
    int frame = 0;
    for (const Stretch &s : stretches) {
        for (int i = 0; i < s.frames; i++) glidePanels(panels, s.x, s.y);
        frame += s.frames;
        EXPECT_EQ(panels.topPanelY, s.topPanelY) << "after frame " << frame << " at " << s.x << ", " << s.y;
        EXPECT_EQ(panels.sidePanelX, s.sidePanelX) << "after frame " << frame << " at " << s.x << ", " << s.y;
    }
}

TEST(GlidingPanels, TopPanelGlidesInFromAboveTheScreen) {
    play({
        {52, 320, 240, 4, 516},
        {1, 320, 240, 5, 516},    // arrived after 53 frames
        {100, 320, 240, 5, 516},  // and stays
    });
}

TEST(GlidingPanels, TopPanelLiftsWhileThePointerIsInItsCorner) {
    play({
        {1, 10, 10, -25, 516},    // arriving with the pointer there: straight to -25
        {60, 320, 240, 5, 516},
        {14, 169, 74, -23, 516},  // the corner's far edges count
        {1, 1, 1, -25, 516},
        {10, 1, 1, -25, 516},
        {1, 170, 74, -23, 516},   // one pixel outside: back down it comes
        {1, 169, 75, -21, 516},
        {1, 0, 10, -19, 516},
    });
}

TEST(GlidingPanels, SidePanelMovesAsideAndBack) {
    play({
        {1, 600, 360, -98, 518},
        {23, 639, 394, -52, 564},  // both panels move at once, each its own way
        {1, 548, 330, -50, 565},
        {5, 548, 330, -40, 565},
        {1, 547, 360, -38, 563},   // one pixel outside the zone
        {30, 600, 395, 5, 516},
        {1, 600, 329, 5, 516},
    });
}
