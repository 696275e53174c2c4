// Joystick-class input devices (on Linux, what the kernel classes as joysticks), through
// SDL's joystick service, with SDL's game-controller mapping where the device has one.
// The host keeps every plugged-in device open and reads its state when asked; the
// devices' own events are not queued, so a chattering stick never crowds out the keys.
#pragma once

#include <cstddef>

struct HostJoystickInfo {
    char product[256];  // always terminated
    int axes;
    int buttons;
};

// What one device holds at the moment of reading.
struct HostGamepadState {
    float stickX, stickY;  // the left stick, -1 to 1, x to the right, y downwards
    bool up, down, left, right;  // the direction pad
    bool buttonA;  // the bottom face button (button 0 without a mapping)
    bool buttonB;  // the right face button (button 1 without a mapping)
};

// Starts the joystick service; false, with the reason, when the service itself fails.
// Starting again once it runs does nothing.
bool hostJoystickStart(char *error, size_t errorSize);
// Opens the devices plugged in and closes those pulled out since the last call; true when
// the set changed. A device that cannot be opened is left out.
bool hostJoystickRefresh();
// Number of devices open, in the order they were plugged in.
int hostJoystickCount();
// Describes open device index; false when there is no such device.
bool hostJoystickDescribe(int index, HostJoystickInfo *info);
// Brings every open device's state up to date; then hostGamepadRead answers from it.
void hostJoystickUpdate();
// The state of open device index; false (and all at rest) when there is no such device.
bool hostGamepadRead(int index, HostGamepadState *state);

// Makes the next starts fail with the given reason (null: start normally), for tests of
// a desktop whose joystick service is broken.
void hostJoystickRefuseStartForTest(const char *reason);
