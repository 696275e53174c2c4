// Click to carry: the button the game sees for the clicks, drags and keys a child gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClickToCarry.h"

namespace {

// One reading: what the hands do, whether the screen takes something in hand at that
// reading, and the button the game must see.
struct Step {
    bool down;
    bool escape;
    int x, y;
    // Readings with the same pump number fall in one turn of events: down and up both at pump 1
    // still read as pressed, and the release shows at pump 2.
    int pump;
    // Applied after the button of that reading is taken, so it can change only the readings that
    // follow.
    bool takes;
    bool seen;
};

// The name becomes the last part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct Gesture {
    std::string name;
    std::vector<Step> steps;
};

class ClickToCarryGestures : public ::testing::TestWithParam<Gesture> {};

TEST_P(ClickToCarryGestures, TheGameSeesTheButtonItExpects) {
    // One state lives through all the steps, since what a reading answers depends on the ones
    // before it.
    ClickToCarry carry;
    int i = 0;
    for (const Step &s : GetParam().steps) {
        // The button is read first and the hold comes after, as when a screen reacts to the press
        // it has just seen. The same release at pump 2 answers false in the first gesture, but
        // true where the press before it was held.
        const bool seen = carriedButton(carry, {s.down, s.escape, s.x, s.y, uint64_t(s.pump)});
        if (s.takes) holdCarriedPress(carry);
        // A mismatch doesn't stop the loop, so the log shows each reading that went wrong, counted
        // from 0.
        EXPECT_EQ(seen, s.seen) << "reading " << i;
        i++;
    }
}

// down, escape, x, y, pump, takes, seen
const Gesture kGestures[] = {
    {"AClickOnAButtonIsAPressAndARelease",
     {{true, false, 10, 10, 1, false, true}, {false, false, 10, 10, 2, false, false}}},
    {"AQuickClickStaysPressedUntilTheNextPump",
     {{true, false, 10, 10, 1, false, true}, {false, false, 10, 10, 1, false, true},
      {false, false, 10, 10, 2, false, false}}},
    {"AClickThatTakesSomethingCarriesItUntilTheNextClick",
     {{true, false, 10, 10, 1, true, true}, {false, false, 10, 10, 2, false, true},
      {false, false, 200, 150, 3, false, true}, {true, false, 200, 150, 4, false, false},
      {false, false, 200, 150, 5, false, false}, {false, false, 200, 150, 6, false, false}}},
    {"TheClickThatPutsDownPressesNothingElse",
     {{true, false, 10, 10, 1, true, true}, {false, false, 10, 10, 2, false, true},
      {true, false, 300, 20, 3, false, false}, {true, false, 300, 20, 4, false, false},
      {false, false, 300, 20, 5, false, false}, {true, false, 300, 20, 6, false, true}}},
    {"ADragIsADragAsEver",
     {{true, false, 10, 10, 1, true, true}, {true, false, 60, 10, 2, false, true},
      {false, false, 60, 10, 3, false, false}}},
    {"ATrembleIsStillAClick",
     {{true, false, 10, 10, 1, true, true}, {true, false, 10 + kClickWander, 10 - kClickWander, 2, false, true},
      {false, false, 10, 10, 3, false, true}}},
    {"EscapePutsDownWhatIsCarried",
     {{true, false, 10, 10, 1, true, true}, {false, false, 10, 10, 2, false, true},
      {false, true, 10, 10, 3, false, false}, {false, false, 10, 10, 4, false, false}}},
    {"EscapeDuringAPlainPressDoesNotRelease",
     {{true, false, 10, 10, 1, false, true}, {true, true, 10, 10, 2, false, true},
      {false, false, 10, 10, 3, false, false}}},
};

INSTANTIATE_TEST_SUITE_P(Gestures, ClickToCarryGestures, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<Gesture> &info) { return info.param.name; });

TEST(ClickToCarry, EndingACarryIsARelease) {
    ClickToCarry carry;
    carriedButton(carry, {true, false, 10, 10, 1});
    holdCarriedPress(carry);
    // The hand is up, yet the held press still reads as down. This proves a carry is under way
    // before it is ended.
    EXPECT_TRUE(carriedButton(carry, {false, false, 10, 10, 2}));
    endCarry(carry);
    EXPECT_FALSE(carriedButton(carry, {false, false, 10, 10, 3}));
    // The next click starts afresh.
    EXPECT_TRUE(carriedButton(carry, {true, false, 10, 10, 4}));
}

TEST(ClickToCarry, TheEscapeThatPutsDownIsNotSeenUntilItComesUp) {
    ClickToCarry carry;
    carriedButton(carry, {true, false, 10, 10, 1});
    holdCarriedPress(carry);
    carriedButton(carry, {false, false, 10, 10, 2});
    carriedButton(carry, {false, true, 10, 10, 3});
    // The order of these three calls matters: the key still down is claimed by the carry, the key
    // up ends that claim, and the next key down is no longer claimed.
    EXPECT_TRUE(escapeEndedCarry(carry, true));
    EXPECT_FALSE(escapeEndedCarry(carry, false));
    // A later Escape is the screen's own again.
    EXPECT_FALSE(escapeEndedCarry(carry, true));
}

}  // namespace
