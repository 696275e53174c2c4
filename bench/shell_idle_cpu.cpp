// CPU use of the game while the menu sits idle: the real package on its own X server,
// past the splash, the pointer still; the game's user and system time over ten seconds
// as a share of one core.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSession.h"

namespace {

// User plus system time of a process so far, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which sits in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; i++) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main() {
    testsupport::GameSession game;
    if (!game.waitForWindow() || !game.waitForScreen("gfx/zimzam.bmp", 60000)) {
        fprintf(stderr, "the menu never showed\n");
        return 1;
    }
    game.moveTo(320, 20);
    testsupport::GameSession::sleepMs(1000);

    double gameBefore = cpuSeconds(game.pid()), serverBefore = cpuSeconds(game.serverPid());
    auto start = std::chrono::steady_clock::now();
    testsupport::GameSession::sleepMs(10000);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double gameShare = (cpuSeconds(game.pid()) - gameBefore) / wall;
    double serverShare = (cpuSeconds(game.serverPid()) - serverBefore) / wall;

    game.click(600, 450);
    game.waitForExit();
    printf("idle menu: game %.1f %% of one core (target: at most 10 %%); X server %.1f %%\n", gameShare * 100,
           serverShare * 100);
    return 0;
}
