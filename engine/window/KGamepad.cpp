#include "KGamepad.h"

#include <cstdio>
#include <cstring>

#include "HostJoystick.h"
#include "KInput.h"
#include "KMiscTools.h"

GamepadSlot gamepadSlots[2];
int32_t gGamepadSlot = 0;

static void fillSlot(GamepadSlot &slot, const HostJoystickInfo &info) {
    // A third or later device reuses slot 1 from a clean state, so the button list
    // never grows past its 32 entries.
    memset(&slot, 0, sizeof slot);
    snprintf(slot.gProduct, sizeof slot.gProduct, "%s", info.product);
    slot.gXCookie = info.axes > 0 ? 0 : -1;
    slot.gYCookie = info.axes > 1 ? 1 : -1;
    int buttons = info.buttons < 0 ? 0 : (info.buttons > 32 ? 32 : info.buttons);
    for (int b = 0; b < buttons; b++) slot.gButtonCookies[b] = b;
    slot.gButtonCount = buttons;
    slot.opened = true;
}

int findGamepads() {
    noprintf("Find Gamepads\n");
    char reason[256] = "";
    if (!hostJoystickStart(reason, sizeof reason)) {
        // Gamepads are an extra; the mouse still plays the whole game.
        fprintf(stderr, "Zimzam cannot use gamepads: the joystick service did not start (%s). Play on with the mouse.\n",
                reason);
        fflush(stderr);
        return -1;
    }
    hostJoystickRefresh();
    int count = hostJoystickCount();
    if (count <= 0) {
        noprintf("No devices found!\n");
        fflush(stdout);
        return -1;
    }
    gGamepadSlot = 0;
    for (int i = 0; i < count; i++) {
        HostJoystickInfo info;
        if (!hostJoystickDescribe(i, &info)) continue;
        fillSlot(gamepadSlots[gGamepadSlot], info);
        if (gGamepadSlot < 1) gGamepadSlot++;
    }
    noprintf("Done with the gampepad init\n");
    return 0;
}

void KInput::initHID() {
    for (GamepadSlot &slot : gamepadSlots) {
        snprintf(slot.gProduct, sizeof slot.gProduct, "%s", "None Found");
        slot.gButtonCount = 0;
        slot.opened = false;
    }
    noprintf("THis is in the HID init code \n");
    findGamepads();
}

void KInput::closeHID() {
    // Devices stay open until the program ends.
}
