/*
 * Checks that forEachFadeStep makes the exact number of calls that float arithmetic gives, such as
 * 201 for a step of 0.005, from 0 up to just about 1.
 */
#include <gtest/gtest.h>

#include "Splash.h"

TEST(Splash, FadesRunTheirFramesInSinglePrecision) {
    struct Case {
        float step;
        int frames;
    } cases[] = {{0.005f, 201}, {0.01f, 101}};
    for (const Case &c : cases) {
        int frames = 0;
        float first = -1, last = -1;
        forEachFadeStep(c.step, [&](float a) {
            if (frames++ == 0) first = a;
            last = a;
        });
        EXPECT_EQ(frames, c.frames) << "step " << c.step;
        EXPECT_EQ(first, 0.0f);
        EXPECT_GT(last, 0.999f);
        EXPECT_LE(last, 1.0f);
    }
}
