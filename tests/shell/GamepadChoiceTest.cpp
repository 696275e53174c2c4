#include <gtest/gtest.h>

#include <climits>

#include "GamepadChoice.h"
#include "KInput.h"

// The welcome window's box or --gamepad turns the gamepad pointer on; the speed comes from
// the window's record, which a file from elsewhere may fill with anything.
TEST(GamepadChoice, BoxOrCommandLineTurnItOnAtTheKeptSpeed) {
    const struct {
        uint8_t box;
        bool asked;
        int32_t option;
        bool on;
        int speed;
    } cases[] = {
        {0, false, 3, false, 3}, {1, false, 3, true, 3},       {0, true, 2, true, 2},
        {1, true, 5, true, 5},   {7, false, 4, true, 4},       {1, false, 0, true, 1},
        {1, false, 6, true, 5},  {1, false, INT_MIN, true, 1}, {0, true, INT_MAX, true, 5},
    };
    for (const auto &c : cases) {
        DialogPreferences dialog = kInitialDialogPreferences;
        dialog.dlgGamePad = c.box;
        dialog.dlgOption = c.option;
        applyGamepadChoice(dialog, c.asked);
        EXPECT_EQ(KInput::_gamepadPointer, c.on) << int(c.box) << " " << c.asked << " " << c.option;
        EXPECT_EQ(KInput::_gamepadSpeed, c.speed) << int(c.box) << " " << c.asked << " " << c.option;
    }
    KInput::setGamepadPointer(false, 1);
}
