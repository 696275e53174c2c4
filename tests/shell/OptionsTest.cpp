#include <gtest/gtest.h>

#include "Options.h"

TEST(Options, ControlsUnderThePointer) {
    struct Case {
        short x, y;
        OptionsControl control;
    } cases[] = {
        // The effects rail: 136 < x < 356, 127 < y < 167.
        {137, 140, kOptionsSoundNote}, {355, 166, kOptionsSoundNote}, {136, 140, kOptionsNone},
        {356, 140, kOptionsNone},      {200, 127, kOptionsNone},      {200, 167, kOptionsNone},
        // The music rail: 203 < y < 243.
        {137, 204, kOptionsMusicNote}, {355, 242, kOptionsMusicNote}, {200, 203, kOptionsNone},
        {200, 243, kOptionsNone},
        // The check boxes: 301 < x < 358; full screen 246 < y < 299, printing 315 < y < 366.
        {302, 247, kOptionsFullScreenBox}, {357, 298, kOptionsFullScreenBox}, {301, 270, kOptionsNone},
        {358, 270, kOptionsNone},          {330, 299, kOptionsNone},          {330, 315, kOptionsNone},
        {302, 316, kOptionsPrintBox},      {357, 365, kOptionsPrintBox},      {330, 366, kOptionsNone},
        // Back to the menu: 558 < x < 640, 421 < y < 480.
        {559, 422, kOptionsBack}, {639, 479, kOptionsBack}, {558, 450, kOptionsNone}, {600, 421, kOptionsNone},
    };
    for (const Case &c : cases) EXPECT_EQ(optionsControlAt(c.x, c.y), c.control) << c.x << "," << c.y;
}
