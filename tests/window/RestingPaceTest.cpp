// The calmer pace of frames while nobody plays: it comes only after ten quiet seconds,
// goes at the first input or move, never speeds a game up, never slows an unpaced loop,
// and counts right across the wrap of the 32-bit millisecond clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RestingPace.h"

namespace {

struct Step {
    uint32_t now;
    uint32_t asked;
    bool input;
    int x, y;
    uint32_t expected;
    const char *what;
};

void play(const Step *steps, size_t count, RestingPace pace = RestingPace()) {
    for (size_t i = 0; i < count; i++) {
        const Step &s = steps[i];
        EXPECT_EQ(pacedFrameTime(pace, s.now, s.asked, s.input, s.x, s.y), s.expected) << s.what;
    }
}

}  // namespace

TEST(RestingPace, QuietTimeSlowsFramesAndInputBringsThePaceBack) {
    const Step steps[] = {
        {1000, 15, false, 100, 100, 15, "the first frame"},
        {10999, 15, false, 100, 100, 15, "quiet, but not yet ten seconds"},
        {11000, 15, false, 100, 100, 100, "ten quiet seconds"},
        {20000, 15, false, 100, 100, 100, "still quiet"},
        {20050, 15, true, 100, 100, 15, "a key or a click"},
        {30050, 15, false, 100, 100, 100, "quiet again"},
        {30100, 15, false, 101, 100, 15, "the pointer moved a pixel"},
        {45000, 150, false, 101, 100, 150, "a game slower than the resting pace keeps its own"},
        {45000, 0, false, 101, 100, 0, "a loop that asked for no pace is never slowed"},
    };
    play(steps, sizeof steps / sizeof steps[0]);
}

TEST(RestingPace, TheClockWrappingAroundIsNoRest) {
    RestingPace pace;
    pace.lastActive = UINT32_MAX - 1000;
    pace.pointerX = pace.pointerY = 7;
    const Step steps[] = {
        {500, 15, false, 7, 7, 15, "1.5 s after the last input, across the wrap"},
        {9000, 15, false, 7, 7, 100, "10 s after it, across the wrap"},
    };
    play(steps, sizeof steps / sizeof steps[0], pace);
}
