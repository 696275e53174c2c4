#include "ButtonRelease.h"

#include "KWindow.h"

void waitForButtonRelease() {
    do {
        KWindow::processEvents();
    } while (KInput::getLeftButtonState() && !KWindow::isQuit());
}

void waitForKeyRelease(EKeyboardLayout key) {
    while (KInput::isPressed(key) && !KWindow::isQuit()) KWindow::processEvents();
}
