// Polled pointer, mouse button and keys, and the system pointer's visibility.
#include "KInput.h"

#include "HostInput.h"

bool KInput::_cursorVisibility = true;
int32_t KInput::_cursorVis = 0;
HostWindow *KInput::_hwnd = nullptr;
bool KInput::joystick[2] = {false, false};

void KInput::initInput(HostWindow *window) {
    _cursorVis = 0;
    _hwnd = window;
    initHID();
    joystick[0] = false;
    joystick[1] = false;
}

short KInput::getMouseX() {
    int x = 0, y = 0;
    hostPointerPosition(_hwnd, &x, &y);
    return static_cast<short>(x);
}

short KInput::getMouseY() {
    int x = 0, y = 0;
    hostPointerPosition(_hwnd, &x, &y);
    return static_cast<short>(y);
}

bool KInput::getLeftButtonState() {
    return hostLeftButtonDown();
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
    if (key < 0 || key >= 93) return false;
    return hostKeyDown(KeyboardLayout[key].virtualKeyCode);
}
