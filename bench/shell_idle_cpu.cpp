// CPU use of the game while nobody plays: the real package past the splash, the pointer
// still for twelve seconds and then over ten more, as a share of one core. The idle menu on X11 and as a Wayland
// client (weston nested in Xvfb), and the window minimised on X11; sound keeps playing
// all the while.
#include <chrono>
#include <cstdio>
#include <string>

#include "GameSession.h"
#include "Processes.h"

namespace {

struct Share {
    double game, server;
};

Share idleShare(testsupport::GameSession &game) {
    const double gameBefore = testsupport::processorSeconds(game.pid());
    const double serverBefore = testsupport::processorSeconds(game.serverPid());
    const auto start = std::chrono::steady_clock::now();
    testsupport::GameSession::sleepMs(10000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {(testsupport::processorSeconds(game.pid()) - gameBefore) / wall,
            (testsupport::processorSeconds(game.serverPid()) - serverBefore) / wall};
}

bool toMenu(testsupport::GameSession &game) {
    if (!game.waitForWindow() || !game.waitForScreen("gfx/zimzam.bmp", 60000)) {
        fprintf(stderr, "the menu never showed\n");
        return false;
    }
    game.moveTo(320, 20);
    // Nobody plays from here on: the game rests after ten quiet seconds.
    testsupport::GameSession::sleepMs(12000);
    return true;
}

}  // namespace

int main() {
    {
        testsupport::GameOptions options;
        options.windowManager = true;
        testsupport::GameSession game(options);
        if (!toMenu(game)) return 1;
        const Share menu = idleShare(game);
        printf("idle menu on X11: game %.2f %% of one core (target: at most 2 %%); X server %.2f %%\n",
               menu.game * 100, menu.server * 100);
        const std::vector<std::string> windows = game.visibleWindows("Zimzam");
        if (windows.empty() || !game.xdotool({"windowminimize", "--sync", windows[0]})) {
            fprintf(stderr, "the window could not be minimised\n");
            return 1;
        }
        testsupport::GameSession::sleepMs(1000);
        const Share minimised = idleShare(game);
        printf("minimised on X11: game %.2f %% of one core (target: at most 0.5 %%)\n", minimised.game * 100);
    }
    {
        testsupport::GameOptions options;
        options.waylandScale = 2;
        options.screenWidth = 1600;
        options.screenHeight = 1200;
        testsupport::GameSession game(options);
        if (!toMenu(game)) return 1;
        const Share menu = idleShare(game);
        printf("idle menu on Wayland at scale 2: game %.2f %% of one core (target: at most 2 %%)\n", menu.game * 100);
    }
    return 0;
}
