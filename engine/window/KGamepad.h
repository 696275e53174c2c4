// Gamepad discovery: every joystick-class device is opened when input starts, and what
// was found is kept in two slots. Nothing in the game reads gamepads.
#pragma once

#include <cstdint>

struct GamepadSlot {
    char gProduct[256];
    int32_t gXCookie;  // the device's X axis, -1 when it has none
    int32_t gYCookie;  // the device's Y axis, -1 when it has none
    int32_t gButtonCount;
    int32_t gButtonCookies[32];  // entry n: button n + 1
    bool opened;
};

extern GamepadSlot gamepadSlots[2];
// The slot the next opened device uses: 0 for the first, 1 for every later one.
extern int32_t gGamepadSlot;

// Opens every joystick; -1 when there are none, 0 otherwise.
int findGamepads();
