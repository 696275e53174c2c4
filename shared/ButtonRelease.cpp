/*
 * Processes events before first testing the button, and gives up on quit so that a held button
 * cannot delay closing.
 */
#include "ButtonRelease.h"

#include "KInput.h"
#include "KWindow.h"

void waitForButtonRelease() {
    do {
        KWindow::processEvents();
    } while (KInput::getLeftButtonState() && !KWindow::isQuit());
}
