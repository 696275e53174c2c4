// CPU use of the game while the menu sits idle: the real package on its own X server,
// past the splash, the pointer still; the game's user and system time over ten seconds
// as a share of one core.
#include <chrono>
#include <cstdio>
#include <string>

#include "GameSession.h"
#include "Processes.h"

int main() {
    testsupport::GameSession game;
    if (!game.waitForWindow() || !game.waitForScreen("gfx/zimzam.bmp", 60000)) {
        fprintf(stderr, "the menu never showed\n");
        return 1;
    }
    game.moveTo(320, 20);
    testsupport::GameSession::sleepMs(1000);

    double gameBefore = testsupport::processorSeconds(game.pid());
    double serverBefore = testsupport::processorSeconds(game.serverPid());
    auto start = std::chrono::steady_clock::now();
    testsupport::GameSession::sleepMs(10000);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double gameShare = (testsupport::processorSeconds(game.pid()) - gameBefore) / wall;
    double serverShare = (testsupport::processorSeconds(game.serverPid()) - serverBefore) / wall;

    game.click(600, 450);
    game.waitForExit();
    printf("idle menu: game %.1f %% of one core (target: at most 10 %%); X server %.1f %%\n", gameShare * 100,
           serverShare * 100);
    return 0;
}
