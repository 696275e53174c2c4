#include "KGamepad.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "HostJoystick.h"
#include "KInput.h"
#include "KMiscTools.h"

GamepadSlot gamepadSlots[2];
int32_t gGamepadSlot = 0;

// The input-device service itself failing leaves the program without a safe way on.
[[noreturn]] static void fatalExit(const char *text, int32_t code, const char *reason) {
    fprintf(stderr, "%s - %d(%x,%d)\n", text, code, static_cast<unsigned>(code), code & 0xFFFFFF);
    if (reason && *reason) fprintf(stderr, "(%s)\n", reason);
    fflush(stderr);
    exit(71);
}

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
    if (!hostJoystickStart(reason, sizeof reason)) fatalExit("Couldn't create a master I/O Kit  Port.", -1, reason);
    int count = hostJoystickCount();
    if (count <= 0) {
        noprintf("No devices found!\n");
        fflush(stdout);
        return -1;
    }
    gGamepadSlot = 0;
    for (int i = 0; i < count; i++) {
        HostJoystickInfo info;
        if (!hostJoystickOpen(i, &info)) continue;  // a device we may not open is skipped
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
    }
    noprintf("THis is in the HID init code \n");
    findGamepads();
}

void KInput::closeHID() {
    // Devices stay open until the program ends.
}
