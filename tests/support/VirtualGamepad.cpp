/*
 * Drives an SDL virtual joystick through one open handle, shared by all the methods. Values set
 * here show up in SDL at its next joystick update, so a test must update or pump events before
 * looking.
 */
#include "VirtualGamepad.h"

#include <cmath>

namespace testsupport {

VirtualGamepad::VirtualGamepad(bool mapped) : mapped_(mapped) {
    int index = mapped ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                   SDL_CONTROLLER_BUTTON_MAX, 0)
                       : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    // If attaching or opening fails, joystick_ stays null and plugged() reports it.
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
}

VirtualGamepad::~VirtualGamepad() {
    unplug();
}

void VirtualGamepad::stick(double x, double y) {
    // 1 becomes 32767 and -1 becomes -32767; values beyond that range would not fit Sint16.
    SDL_JoystickSetVirtualAxis(joystick_, 0, static_cast<Sint16>(std::lround(x * 32767)));
    SDL_JoystickSetVirtualAxis(joystick_, 1, static_cast<Sint16>(std::lround(y * 32767)));
}

void VirtualGamepad::pad(int dx, int dy) {
    if (mapped_) {
        SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, dx < 0);
        SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, dx > 0);
        SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_UP, dy < 0);
        SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_DOWN, dy > 0);
        return;
    }
    // Bits combine for diagonals: dx = 1, dy = -1 gives right and up; 0, 0 gives the centre.
    Uint8 hat = (dx < 0 ? SDL_HAT_LEFT : 0) | (dx > 0 ? SDL_HAT_RIGHT : 0) | (dy < 0 ? SDL_HAT_UP : 0) |
                (dy > 0 ? SDL_HAT_DOWN : 0);
    SDL_JoystickSetVirtualHat(joystick_, 0, hat);
}

void VirtualGamepad::buttonA(bool down) {
    SDL_JoystickSetVirtualButton(joystick_, 0, down);
}

void VirtualGamepad::buttonB(bool down) {
    SDL_JoystickSetVirtualButton(joystick_, 1, down);
}

void VirtualGamepad::unplug() {
    if (!joystick_) return;
    // Detaching needs the device index, which can shift as devices come and go, so the lasting
    // instance id is taken before closing and searched for afterwards.
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

}  // namespace testsupport
