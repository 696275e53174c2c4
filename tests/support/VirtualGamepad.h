// A gamepad made by SDL's virtual joysticks, plugged in for the object's life (or until
// unplugged), so that tests need no device. The joystick service must be running.
#pragma once

#include <SDL.h>

namespace testsupport {

class VirtualGamepad {
public:
    // With a mapping, SDL knows it as a game controller; without one it is a plain
    // joystick with two axes, a hat and four buttons.
    explicit VirtualGamepad(bool mapped);
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad &) = delete;
    VirtualGamepad &operator=(const VirtualGamepad &) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    // The left stick, -1 to 1 on each axis (y downwards).
    void stick(double x, double y);
    // The direction pad (the hat without a mapping): -1, 0 or 1 on each axis.
    void pad(int dx, int dy);
    // A is the first button and B the second, with a mapping and without.
    void buttonA(bool down);
    void buttonB(bool down);
    void unplug();

private:
    SDL_Joystick *joystick_ = nullptr;
    bool mapped_ = false;
};

}  // namespace testsupport
