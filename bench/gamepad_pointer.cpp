// What one pointer reading costs (KInput::getMouseX, as every screen calls it several times
// a frame): with the gamepad pointer off, on without a pad, and on with a pad plugged in.
#include <SDL.h>

#include <cstdio>

#include "HostClock.h"
#include "KInput.h"
#include "KWindow.h"
#include "VirtualGamepad.h"

static void measure(const char *what) {
    const int readings = 20000;
    uint64_t start = hostMicroseconds();
    for (int i = 0; i < readings; i++) KInput::getMouseX();
    double us = static_cast<double>(hostMicroseconds() - start) / readings;
    printf("pointer reading, %s: %.1f us\n", what, us);
}

int main() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    KWindow *window = new KWindow();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    measure("gamepad pointer off");
    KInput::setGamepadPointer(true, 3);
    measure("gamepad pointer on, no pad");
    {
        testsupport::VirtualGamepad pad(true);
        KInput::initHID();
        pad.stick(0.5, 0);
        measure("gamepad pointer on, a pad moving it");
    }
    delete window;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return 0;
}
