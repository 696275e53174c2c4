// A real game window under the test X server, opened and closed around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HostClock.h"
#include "HostVideoInternal.h"
#include "KWindow.h"

// Flips with the background wait while the desktop asks the game to quit 300 ms later; true
// when the flip waited for that, as a game in the background does.
inline bool flipWaitsUntilAskedToQuit() {
    auto askToQuit = [](Uint32, void *) -> Uint32 {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
    };
    SDL_TimerID timer = SDL_AddTimer(300, askToQuit, nullptr);
    const uint64_t start = hostMicroseconds();
    KWindow::flipBackBuffer(true);
    const bool waited = hostMicroseconds() - start >= 290000u && KWindow::isQuit();
    SDL_RemoveTimer(timer);
    return waited;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = new KWindow();
        ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, true, "Zimzam"));
        // The X server hands over the keyboard focus in its own time.
        for (int i = 0; i < 200 && !KWindow::hasFocus(); i++) pumpFor(10);
        ASSERT_TRUE(KWindow::hasFocus());
        pumpFor(50);
    }
    void TearDown() override { delete window_; }

    // Turns the event pump for a while, so that the X server's news reaches us.
    static void pumpFor(int ms) {
        uint64_t end = hostMicroseconds() + static_cast<uint64_t>(ms) * 1000u;
        while (hostMicroseconds() < end) {
            KWindow::processEvents();
            hostSleepMicroseconds(500);
        }
    }
    static SDL_Window *sdlWindow() { return KWindow::_hwnd->sdl; }
    // Screen position of the drawing area's top-left pixel.
    static SDL_Point origin() {
        SDL_Point p;
        SDL_GetWindowPosition(sdlWindow(), &p.x, &p.y);
        return p;
    }
    static void movePointer(int x, int y) {
        SDL_WarpMouseGlobal(x, y);
        pumpFor(20);
    }
    // Types on the real keyboard, making sure our window is the one the X server types into.
    // (Chained after the search, xdotool would send made-up events to the window instead.)
    static void typeKeys(const std::string &arguments) {
        xdotool("search --name '^Zimzam$' windowfocus --sync %1");
        xdotool(arguments);
    }
    static void xdotool(const std::string &arguments) {
        ASSERT_EQ(system(("xdotool " + arguments).c_str()), 0) << arguments;
    }

    KWindow *window_ = nullptr;
};
