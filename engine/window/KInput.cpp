// Polled pointer, mouse button and keys, and the system pointer's visibility.
#include "KInput.h"

#include <algorithm>

#include "ClickToCarry.h"
#include "GamepadPointer.h"
#include "HostInput.h"
#include "KeyboardPointer.h"
#include "PressLatch.h"

// What the game wants, not what is on screen: outside the picture KWindow shows the pointer yet
// sets this back to false, so that it is hidden again on return.
bool KInput::_cursorVisibility = true;
// 0 while the system pointer is shown, -1 while it is hidden. From 0, hidePointer hides once and
// stops at -1; showPointer then shows once and stops at 0.
int32_t KInput::_cursorVis = 0;
HostWindow *KInput::_hwnd = nullptr;
bool KInput::joystick[2] = {false, false};
bool KInput::_gamepadPointer = false;
int32_t KInput::_gamepadSpeed = 1;

void KInput::initInput(HostWindow *window) {
    _cursorVis = 0;
    _hwnd = window;
    resetGamepadPointer();
    initHID();
    joystick[0] = false;
    joystick[1] = false;
}

// Reading is also what moves a gamepad's pointer: each call adds the distance for the time since
// the last reading, so frequent calls do not speed it up.
short KInput::getMouseX() {
    int x = 0, y = 0;
    pointerPosition(_hwnd, &x, &y);
    return static_cast<short>(x);
}

short KInput::getMouseY() {
    int x = 0, y = 0;
    pointerPosition(_hwnd, &x, &y);
    return static_cast<short>(y);
}

namespace {

bool clickToCarryOn = false;
bool keyboardPointerOn = false;
ClickToCarry carry;
// A click quicker than the time between two readings still counts.
PressLatch quickClick;
uint64_t pumps = 0;

bool escapeKeyDown() {
    return hostKeyDown(KeyboardLayout[K_KEY_ESCAPE].virtualKeyCode) || gamepadEscapeHeld();
}

}  // namespace

// With click to carry on, each reading also steps the carry, handing it the button, Escape, the
// pointer and the pump count as they are now.
bool KInput::getLeftButtonState() {
    const bool down = pointerButtonDown(_hwnd);
    if (!clickToCarryOn) return down;
    const bool clicked = quickClick.read();
    int x = 0, y = 0;
    pointerPosition(_hwnd, &x, &y);
    return carriedButton(carry, {down || clicked, escapeKeyDown(), x, y, pumps});
}

// Starts from a fresh carry even when the setting stays the same, so a press or carry under way is
// forgotten.
void KInput::setClickToCarry(bool enabled) {
    clickToCarryOn = enabled;
    carry = ClickToCarry();
}

bool KInput::clickToCarry() {
    return clickToCarryOn;
}

void KInput::holdPress() {
    holdCarriedPress(carry);
}

bool KInput::isCarryingByClick() {
    return clickToCarryOn && carry.phase == ClickToCarry::carrying;
}

void KInput::dropCarried() {
    endCarry(carry);
}

void KInput::setKeyboardPointer(bool enabled) {
    keyboardPointerOn = enabled;
    resetKeyboardPointer();
}

bool KInput::keyboardPointer() {
    return keyboardPointerOn;
}

void KInput::setTabStops(const short (*stops)[2], int count) {
    setKeyboardTabStops(stops, count);
}

void KInput::eventsPumped() {
    pumps++;
    quickClick.pumped();
    keyboardPointerPumped();
}

void KInput::eventTaken(const EventRecord &event) {
    keyboardPointerEvent(event);
    // Clicks elsewhere, as on the close box, must not press the game's button.
    if (clickToCarryOn && event.what == mouseDown && event.part == inContent) quickClick.press();
    // However quickly it came and went, the Escape that put something down is over.
    const uint16_t keyCode = static_cast<uint16_t>((event.message & 0xFF00) >> 8);
    if (event.what == keyUp && keyCode == KeyboardLayout[K_KEY_ESCAPE].virtualKeyCode) escapeEndedCarry(carry, false);
}

void KInput::setGamepadPointer(bool enabled, int speedLevel) {
    _gamepadPointer = enabled;
    _gamepadSpeed = std::clamp(speedLevel, 1, 5);
}

// The counter keeps the host's hide level at most one deep, however often these are called.
void KInput::showPointer() {
    _cursorVisibility = true;
    while (_cursorVis < 0) {
        hostShowPointer();
        _cursorVis++;
    }
}

void KInput::hidePointer() {
    _cursorVisibility = false;
    while (_cursorVis >= 0) {
        hostHidePointer();
        _cursorVis--;
    }
}

bool KInput::isPressed(EKeyboardLayout key) {
    if (key < 0 || key >= K_KEY_COUNT) return false;
    // The button is read first so that an Escape just pressed can end the carry before the
    // question whether it did. Asked the other way round, the screen could act on the same key
    // press.
    if (key == K_KEY_ESCAPE && clickToCarryOn) {
        // The Escape that put down what a click carried does nothing more.
        getLeftButtonState();
        if (escapeEndedCarry(carry, escapeKeyDown())) return false;
    }
    if (key == K_KEY_ESCAPE && gamepadEscapeHeld()) return true;
    return hostKeyDown(KeyboardLayout[key].virtualKeyCode);
}

