#include "GamepadPointer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "HostClock.h"
#include "HostInput.h"
#include "HostJoystick.h"
#include "KInput.h"
#include "KWindow.h"
#include "KeyboardPointer.h"

namespace {

// Below a fifth of its travel a stick counts as at rest: worn sticks never quite centre.
constexpr double kDeadZone = 0.2;
// However long two readings lie apart (a screen loading its pictures), the pointer moves
// at most this long's worth: it must not leap across the screen after a pause.
constexpr uint64_t kLongestStepUs = 100000;
// How often plugged and pulled devices are looked for.
constexpr uint64_t kDeviceCheckUs = 250000;
// System pointer moves we asked for that the window system may still be delivering.
constexpr int kRecentWarps = 16;

struct Point {
    int x, y;
};

struct PointerState {
    bool padLeads = false;  // the gamepad or the keyboard moved or pressed last
    double x = 0, y = 0;        // the gamepad's pointer, in picture pixels
    bool haveMouse = false;
    Point mouse = {0, 0};  // the mouse as last read
    bool mouseButton = false;
    bool buttonA = false;
    bool keyButton = false;
    uint64_t lastStep = 0;
    uint64_t lastDeviceCheck = 0;
    Point warps[kRecentWarps] = {};
    int warpCount = 0;
};

PointerState state;

// Level 1 crosses the 640-pixel picture in 3 s; each level is faster by the square root of
// two, so level 5 crosses it in three quarters of a second.
double pixelsPerSecond(int level) {
    return 640.0 / 3.0 * std::pow(2.0, (level - 1) / 2.0);
}

// All gamepads together: the stick pushed furthest, any direction pad, any button.
HostGamepadState readGamepads() {
    HostGamepadState all = {};
    hostJoystickUpdate();
    for (int i = 0; i < hostJoystickCount(); i++) {
        HostGamepadState one;
        if (!hostGamepadRead(i, &one)) continue;
        if (std::hypot(one.stickX, one.stickY) > std::hypot(all.stickX, all.stickY)) {
            all.stickX = one.stickX;
            all.stickY = one.stickY;
        }
        all.up |= one.up;
        all.down |= one.down;
        all.left |= one.left;
        all.right |= one.right;
        all.buttonA |= one.buttonA;
        all.buttonB |= one.buttonB;
    }
    return all;
}

// Pixels per second. The direction pad runs at full speed; the stick grows from nothing at
// the edge of the dead zone to full speed at full deflection, gently at first so that
// small pushes aim finely.
void velocity(const HostGamepadState &pad, double *vx, double *vy) {
    double speed = pixelsPerSecond(KInput::_gamepadSpeed);
    int dx = pad.right - pad.left;
    int dy = pad.down - pad.up;
    if (dx != 0 || dy != 0) {
        double length = std::hypot(dx, dy);
        *vx = speed * dx / length;
        *vy = speed * dy / length;
        return;
    }
    double deflection = std::hypot(pad.stickX, pad.stickY);
    if (deflection <= kDeadZone) {
        *vx = *vy = 0;
        return;
    }
    double beyond = std::min((deflection - kDeadZone) / (1.0 - kDeadZone), 1.0);
    double v = speed * beyond * beyond;
    *vx = v * pad.stickX / deflection;
    *vy = v * pad.stickY / deflection;
}

int pictureWidth() {
    return KWindow::_windowWidth > 0 ? KWindow::_windowWidth : 640;
}

int pictureHeight() {
    return KWindow::_windowHeight > 0 ? KWindow::_windowHeight : 480;
}

bool isOurWarp(Point p) {
    for (int i = 0; i < state.warpCount; i++)
        if (state.warps[i].x == p.x && state.warps[i].y == p.y) return true;
    return false;
}

// Keeps the system pointer on the gamepad's, so that the mouse goes on from there and the
// window system agrees about what is under the pointer.
void carrySystemPointer(HostWindow *window) {
    Point at = {static_cast<int>(state.x), static_cast<int>(state.y)};
    if (at.x == state.mouse.x && at.y == state.mouse.y) return;
    if (state.warpCount > 0) {
        const Point &last = state.warps[state.warpCount - 1];
        if (last.x == at.x && last.y == at.y) return;  // already on its way
    }
    hostWarpPointer(window, at.x, at.y);
    if (state.warpCount == kRecentWarps) {
        std::copy(state.warps + 1, state.warps + kRecentWarps, state.warps);
        state.warpCount--;
    }
    state.warps[state.warpCount++] = at;
}

void checkDevices(uint64_t now) {
    if (now - state.lastDeviceCheck < kDeviceCheckUs) return;
    state.lastDeviceCheck = now;
    // The discovery's slots follow the devices as they come and go.
    if (hostJoystickRefresh()) KInput::initHID();
}

// With the gamepad and keyboard pointers off, the mouse answers alone, read just as it
// always was.
bool mouseOnly() {
    checkDevices(hostMicroseconds());
    if (KInput::_gamepadPointer || KInput::keyboardPointer()) return false;
    uint64_t checked = state.lastDeviceCheck;
    state = PointerState{};
    state.lastDeviceCheck = checked;
    return true;
}

// Reads the mouse and the gamepads and decides which of them leads.
void update(HostWindow *window, Point *mouse, bool *mouseButton) {
    hostPointerPosition(window, &mouse->x, &mouse->y);
    *mouseButton = hostLeftButtonDown();
    uint64_t now = hostMicroseconds();
    double seconds = state.lastStep ? std::min(now - state.lastStep, kLongestStepUs) / 1e6 : 0.0;
    state.lastStep = now;

    bool mouseMoved = state.haveMouse && (mouse->x != state.mouse.x || mouse->y != state.mouse.y) && !isOurWarp(*mouse);
    bool mousePressed = *mouseButton && !state.mouseButton;
    state.haveMouse = true;
    state.mouse = *mouse;
    state.mouseButton = *mouseButton;
    if (mouseMoved || mousePressed) {
        state.padLeads = false;
        state.warpCount = 0;
    }

    HostGamepadState pad = KInput::_gamepadPointer ? readGamepads() : HostGamepadState{};
    double vx = 0, vy = 0;
    velocity(pad, &vx, &vy);
    bool padPressed = pad.buttonA && !state.buttonA;
    state.buttonA = pad.buttonA;

    // The keyboard steers at the gamepad's speed, and Tab puts the pointer on a control.
    double keysX = 0, keysY = 0;
    int stopX = 0, stopY = 0;
    bool keysMove = false, tabbed = false, keyPressed = false;
    if (KInput::keyboardPointer()) {
        keysMove = keyboardPointerMotion(seconds, pixelsPerSecond(KInput::_gamepadSpeed), now, &keysX, &keysY);
        tabbed = takeTabJump(&stopX, &stopY);
        const bool keyButton = keyboardButtonDown();
        keyPressed = keyButton && !state.keyButton;
        state.keyButton = keyButton;
    }

    double right = pictureWidth() - 1, bottom = pictureHeight() - 1;
    if ((vx != 0 || vy != 0 || padPressed || keysMove || tabbed || keyPressed) && !state.padLeads) {
        // The gamepad takes over where the pointer is.
        state.x = std::clamp(static_cast<double>(mouse->x), 0.0, right);
        state.y = std::clamp(static_cast<double>(mouse->y), 0.0, bottom);
        state.padLeads = true;
    }
    if (!state.padLeads) return;
    if (tabbed) {
        state.x = stopX;
        state.y = stopY;
    }
    state.x = std::clamp(state.x + vx * seconds + keysX, 0.0, right);
    state.y = std::clamp(state.y + vy * seconds + keysY, 0.0, bottom);
    carrySystemPointer(window);
}

}  // namespace

void pointerPosition(HostWindow *window, int *x, int *y) {
    if (mouseOnly()) {
        hostPointerPosition(window, x, y);
        return;
    }
    Point mouse;
    bool button;
    update(window, &mouse, &button);
    *x = state.padLeads ? static_cast<int>(state.x) : mouse.x;
    *y = state.padLeads ? static_cast<int>(state.y) : mouse.y;
}

// Down while either device holds it: a nudge of the mouse in the middle of a gamepad drag
// must not drop what is being dragged.
bool pointerButtonDown(HostWindow *window) {
    if (mouseOnly()) return hostLeftButtonDown();
    Point mouse;
    bool button;
    update(window, &mouse, &button);
    return button || state.buttonA || state.keyButton;
}

bool gamepadEscapeHeld() {
    if (!KInput::_gamepadPointer) return false;
    return readGamepads().buttonB;
}

void resetGamepadPointer() {
    state = PointerState{};
    resetKeyboardPointer();
}
