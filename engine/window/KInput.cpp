// Polled pointer, mouse button and keys, and the system pointer's visibility.
#include "KInput.h"

#include <algorithm>

#include "GamepadPointer.h"
#include "HostInput.h"

bool KInput::_cursorVisibility = true;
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

bool KInput::getLeftButtonState() {
    return pointerButtonDown(_hwnd);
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
    if (key == K_KEY_ESCAPE && gamepadEscapeHeld()) return true;
    return hostKeyDown(KeyboardLayout[key].virtualKeyCode);
}

static bool clickToCarryOn = false;
static bool keyboardPointerOn = false;

void KInput::setClickToCarry(bool enabled) { clickToCarryOn = enabled; }
bool KInput::clickToCarry() { return clickToCarryOn; }
void KInput::holdPress() {}
bool KInput::isCarryingByClick() { return false; }
void KInput::dropCarried() {}
void KInput::setKeyboardPointer(bool enabled) { keyboardPointerOn = enabled; }
bool KInput::keyboardPointer() { return keyboardPointerOn; }
void KInput::setTabStops(const short (*)[2], int) {}
int KInput::getTouches(Touch *) { return 0; }
bool KInput::touchLeads() { return false; }
