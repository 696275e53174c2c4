// Frame time of the glow screen in full screen on a 1920 x 1080 display where no 640 x 480
// mode exists, so every frame is drawn at 640 x 480 and scaled up onto the display: the
// busiest board (672 pegs, pointer over it), and the flip alone for comparison. Pacing
// off; each frame ends with glFinish. The program runs itself again on a private X server
// of that size when the display it was given is another. One peg changes colour every
// frame, so that every frame is drawn. Last, the switch itself: back to the window and to
// full screen again, each way on its own.
#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "GameGlobals.h"
#include "GameObjects.h"
#include "HostFullScreen.h"
#include "HostVideo.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "Scenes.h"
#include "TestSupport.h"
#include "Twinkla.h"

namespace {

const int kDisplayWidth = 1920, kDisplayHeight = 1080;

double processMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <class Frame>
void measure(const char *what, Frame frame) {
    const int warmUp = 30, frames = 300;
    std::vector<double> wall, processor;
    for (int i = 0; i < warmUp + frames; i++) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processMs();
        frame();
        glFinish();
        const double cpu = processMs() - cpuStart;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i < warmUp) continue;
        wall.push_back(ms);
        processor.push_back(cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    printf("  %-36s median %.3f ms   95th percentile %.3f ms   processor median %.3f ms\n", what,
           wall[wall.size() / 2], wall[wall.size() * 95 / 100], processor[processor.size() / 2]);
}

// The game stands still while the window and full screen change places.
void measureSwitches() {
    const int rounds = 20;
    std::vector<double> toWindow, toFullScreen;
    auto timed = [](bool fullScreen) {
        const auto start = std::chrono::steady_clock::now();
        KWindow::toggleFullScreen(fullScreen);
        KWindow::processEvents();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < rounds; i++) {
        toWindow.push_back(timed(false));
        toFullScreen.push_back(timed(true));
    }
    std::sort(toWindow.begin(), toWindow.end());
    std::sort(toFullScreen.begin(), toFullScreen.end());
    printf("  %-36s median %.3f ms   longest %.3f ms\n", "switch to the window", toWindow[rounds / 2], toWindow.back());
    printf("  %-36s median %.3f ms   longest %.3f ms\n", "switch to full screen", toFullScreen[rounds / 2],
           toFullScreen.back());
}

// Starts this program again under its own X server of the right size.
int runOnOwnDisplay(char *self) {
    setenv("ZIMZAM_SCALED_BENCH_DISPLAY", "1", 1);
    char server[128];
    snprintf(server, sizeof server, "-screen 0 %dx%dx24 +extension GLX +render -noreset", kDisplayWidth,
             kDisplayHeight);
    execlp("xvfb-run", "xvfb-run", "-a", "-s", server, self, static_cast<char *>(nullptr));
    perror("xvfb-run");
    return 1;
}

}  // namespace

int main(int, char **argv) {
    if (!getenv("ZIMZAM_SCALED_BENCH_DISPLAY")) return runOnOwnDisplay(argv[0]);
    testsupport::ScopedHome home;
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    gameWindow = new KWindow();
    if (!KWindow::createGameWindow(640, 480, 16, true, "Zimzam")) {
        fprintf(stderr, "no game window\n");
        return 1;
    }
    hostSetDisplayModesForTest(nullptr, 0);  // no 640 x 480 mode: the picture is scaled
    KWindow::toggleFullScreen(true);
    int width = 0, height = 0;
    hostScreenSize(&width, &height);
    surf_mouse = loadGamePicture("data\\gfx\\mouse.tga");
    KWindow::_maxFrameTime = 0;

    TwinklaVisit visit;
    enterTwinkla(visit);
    fillGlowBoard();
    std::system("xdotool mousemove 960 540 >/dev/null 2>&1");

    const double load = testsupport::loadAverage();
    printf("scaled full screen on a %d x %d display, pacing off (target: at most 3 ms):\n", width, height);
    int frame = 0;
    measure("glow screen, 672 pegs", [&] {
        allGrids[0][0][0] = ++frame % 2 ? 1 : 2;
        twinklaFrame(visit);
    });
    measure("flip alone", [] {
        KGraphic::setDefaultWorldView();
        flipScreen();
    });
    measureSwitches();
    printf("  (machine load average at the start: %.2f)\n", load);
    leaveTwinkla(visit);

    deleteAndClear(surf_mouse);
    deleteAndClear(gameWindow);
    return 0;
}
