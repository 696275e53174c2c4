// Gamepad discovery: every joystick-class device is opened, and the first two found are
// described in two slots. The slots follow the devices as they are plugged in and pulled
// out during play; what the gamepads do is in KInput.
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

// Opens every joystick; -1 when there are none or the joystick service cannot start
// (then the game plays on with the mouse), 0 otherwise.
int findGamepads();
