// CPU use of the game while nobody plays: the real package past the splash, the pointer
// still until the menu's tune has played once (its later turns come from memory, as they
// would all afternoon) and then over ten more seconds, as a share of one core. The idle menu
// on X11 in a window and full screen (the first start's choice), each then minimised, and as
// a Wayland client (weston nested in Xvfb); sound keeps playing all the while.
#include <vorbis/vorbisfile.h>

#include <algorithm>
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

double menuTuneSeconds() {
    OggVorbis_File tune;
    const std::string path = std::string(ZIMZAM_DATA_DIR) + "/audio/musicintro.ogg";
    if (ov_fopen(path.c_str(), &tune) != 0) return 0;
    const double seconds = ov_time_total(&tune, -1);
    ov_clear(&tune);
    return seconds;
}

bool toMenu(testsupport::GameSession &game) {
    if (!game.waitForWindow() || !game.waitForScreen("gfx/zimzam.bmp", 60000)) {
        fprintf(stderr, "the menu never showed\n");
        return false;
    }
    game.moveTo(320, 20);
    // Nobody plays from here on: the game rests after ten quiet seconds, and the tune's first
    // turn is decoded as it plays.
    const double tune = menuTuneSeconds();
    if (tune <= 0) {
        fprintf(stderr, "the menu's tune could not be read\n");
        return false;
    }
    testsupport::GameSession::sleepMs(static_cast<int>(std::max(12.0, tune + 2) * 1000));
    return true;
}

// The idle menu and then the game minimised, on X11 with a window manager.
bool measureOnX11(bool fullScreen) {
    testsupport::GameOptions options;
    options.windowManager = true;
    if (fullScreen) options.preferences = testsupport::preferenceBytes(300, 280, 1, 0);
    testsupport::GameSession game(options);
    if (!toMenu(game)) return false;
    const char *where = fullScreen ? "full screen" : "a window";
    const Share menu = idleShare(game);
    printf("idle menu on X11, %s: game %.2f %% of one core (target: at most 2 %%); X server %.2f %%\n", where,
           menu.game * 100, menu.server * 100);
    const std::vector<std::string> windows = game.visibleWindows("Zimzam");
    if (windows.empty() || !game.xdotool({"windowminimize", "--sync", windows[0]})) {
        fprintf(stderr, "the window could not be minimised\n");
        return false;
    }
    testsupport::GameSession::sleepMs(1000);
    const Share minimised = idleShare(game);
    printf("minimised on X11, from %s: game %.2f %% of one core (target: at most 0.5 %%)\n", where,
           minimised.game * 100);
    return true;
}

}  // namespace

int main() {
    if (!measureOnX11(false) || !measureOnX11(true)) return 1;
    testsupport::GameOptions options;
    options.waylandScale = 2;
    options.screenWidth = 1600;
    options.screenHeight = 1200;
    testsupport::GameSession game(options);
    if (!toMenu(game)) return 1;
    const Share menu = idleShare(game);
    printf("idle menu on Wayland at scale 2: game %.2f %% of one core (target: at most 2 %%)\n", menu.game * 100);
    return 0;
}
