/*
 * Pins the menu's geometry and animation with numbers: which background area or button box holds a
 * pointer position, and how high a button stands at a given phase of its bobbing. The tests share
 * no state of their own.
 */
#include <gtest/gtest.h>

#include "Menu.h"

// The cases step across each border by one pixel: x 558 is outside the quit area and 559 inside.
TEST(Menu, BackgroundAreasHaveExclusiveBounds) {
    struct Case {
        short x, y;
        int choice;
    } cases[] = {
        {558, 450, kMenuNothing}, {559, 450, kMenuQuit}, {639, 479, kMenuQuit}, {600, 421, kMenuNothing},
        {600, 422, kMenuQuit},    {640, 450, kMenuNothing}, {430, 450, kMenuNothing}, {429, 450, kMenuOptions},
        {200, 403, kMenuOptions}, {199, 450, kMenuNothing}, {300, 402, kMenuNothing}, {300, 480, kMenuNothing},
        {-5, -5, kMenuNothing},
    };
    for (const Case &c : cases) EXPECT_EQ(menuAreaAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

TEST(Menu, BobbingCycleIsThreeHundredFrames) {
    float phase = 0.0f;
    int frames = 0;
    // The phase must land on exactly 0.0f again; the cap of 1000 ends the loop if it never does.
    do {
        phase = nextMenuPhase(phase);
        frames++;
    } while (phase != 0.0f && frames < 1000);
    EXPECT_EQ(frames, 300);
}

TEST(Menu, ButtonsBobSixteenPixelsInOppositePhase) {
    EXPECT_FLOAT_EQ(menuButtonTop(0, 0.0f), 80.0f);
    // Half a turn is 3.14, a hair short of pi: button 1 sits a fortieth of a pixel low.
    EXPECT_NEAR(menuButtonTop(1, 0.0f), 92.0f, 0.05f);
    const float quarter = 1.5707964f;
    EXPECT_NEAR(menuButtonTop(0, quarter), 96.0f, 1e-4);
    EXPECT_NEAR(menuButtonTop(1, quarter), 76.0f, 1e-3);
}

TEST(Menu, ButtonBoxIncludesAllFourEdges) {
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {35, 70.5f, true},  {135, 70.5f, true},  {35, 170.5f, true}, {135, 170.5f, true},
        {34.9f, 100, false}, {135.1f, 100, false}, {80, 70.4f, false}, {80, 170.6f, false},
    };
    // Left 35 plus width 100 puts the right edge at 135, still inside.
    for (const Case &c : cases)
        EXPECT_EQ(pointerInBox(c.x, c.y, 35, 70.5f, 100, 100), c.inside) << c.x << "," << c.y;
}
