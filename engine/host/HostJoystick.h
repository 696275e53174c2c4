// Joystick-class input devices (on Linux, what the kernel classes as joysticks), through
// SDL's joystick service. Their changes are queued with the other events and, as nothing
// reads them, dropped by the event pump.
#pragma once

#include <cstddef>

struct HostJoystickInfo {
    char product[256];  // always terminated
    int axes;
    int buttons;
};

// Starts the joystick service; false, with the reason, when the service itself fails.
bool hostJoystickStart(char *error, size_t errorSize);
// Number of joystick devices present (negative when they cannot be listed).
int hostJoystickCount();
// Opens device index; false when it cannot be opened.
bool hostJoystickOpen(int index, HostJoystickInfo *info);
