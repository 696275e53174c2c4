// What one pointer reading costs (KInput::getMouseX, as every screen calls it several times
// a frame): with the gamepad pointer off, on without a pad, and on with a pad plugged in;
// and the button and the fingers as the ways to play without dragging read them.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "HostClock.h"
#include "KInput.h"
#include "KWindow.h"
#include "VirtualGamepad.h"

template <class Read>
static void measure(const char *what, Read read) {
    const int readings = 20000;
    uint64_t start = hostMicroseconds();
    for (int i = 0; i < readings; i++) read();
    double us = static_cast<double>(hostMicroseconds() - start) / readings;
    printf("%s: %.1f us\n", what, us);
}

static void measure(const char *what) {
    measure((std::string("pointer reading, ") + what).c_str(), [] { KInput::getMouseX(); });
}

int main() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    KWindow *window = new KWindow();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    measure("gamepad pointer off");
    measure("button reading, mouse alone", [] { KInput::getLeftButtonState(); });
    KInput::setClickToCarry(true);
    measure("button reading, clicks carry", [] { KInput::getLeftButtonState(); });
    KInput::setClickToCarry(false);
    KInput::setKeyboardPointer(true);
    measure("pointer reading, keyboard pointer on", [] { KInput::getMouseX(); });
    measure("button reading, keyboard pointer on", [] { KInput::getLeftButtonState(); });
    KInput::setKeyboardPointer(false);
    measure("fingers and who leads, no touch screen", [] { KInput::touchLeads(); });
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
