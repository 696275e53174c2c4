// Frame time of the glow screen with every hole of the board on show holding a peg and
// the pointer over the board, frame pacing off: what one frame costs to draw and flip.
// One peg changes colour every frame, so that every frame is drawn (an unchanged frame
// would be left on screen and cost next to nothing).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "Scenes.h"
#include "GameGlobals.h"
#include "TestSupport.h"
#include "Twinkla.h"

static void usePackage() {
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
}

// Processor time of the whole process (the software renderer's threads included): on a
// busy machine it says more about the frame's own cost than the wall clock does.
static double processMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void report(const char *what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    printf("  %-15s mean %.3f ms   median %.3f ms   95th percentile %.3f ms   worst %.3f ms\n", what,
           sum / ms.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
}

static bool measureFrames(TwinklaVisit &visit, const char *what) {
    const int warmUp = 60, frames = 600;
    std::vector<double> wall, processor;
    for (int i = 0; i < warmUp + frames; i++) {
        allGrids[0][0][0] = i % 2 ? 1 : 2;
        auto start = std::chrono::steady_clock::now();
        double cpuStart = processMs();
        if (!twinklaFrame(visit)) return false;
        double cpuEnd = processMs();
        auto end = std::chrono::steady_clock::now();
        if (i < warmUp) continue;
        wall.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        processor.push_back(cpuEnd - cpuStart);
    }
    printf(" %s, %d frames:\n", what, frames);
    report("wall clock", wall);
    report("processor time", processor);
    return true;
}

static void pointerOverTheBoard() {
    // The window is centred on the X screen; put the pointer on hole (15, 10).
    std::system("xdotool search --sync --name '^Zimzam$' mousemove --window %1 318 205 >/dev/null 2>&1");
}

int main() {
    testsupport::ScopedHome home;
    usePackage();
    gameWindow = new KWindow();
    if (!KWindow::createGameWindow(640, 480, 16, true, "Zimzam")) {
        fprintf(stderr, "no game window\n");
        return 1;
    }
    surf_mouse = new KGraphic();
    surf_mouse->loadPicture(KMiscTools::makeFilePath("data\\gfx\\mouse.tga"), true, false);
    KWindow::_maxFrameTime = 0;

    TwinklaVisit visit;
    enterTwinkla(visit);
    // Every hole filled; colours change from hole to hole as a child's drawing would.
    fillGlowBoard();
    pointerOverTheBoard();

    double load = testsupport::loadAverage();
    printf("glow screen, pointer over the board, pacing off (target with 672 pegs: at most 1.5 ms):\n");
    bool measured = measureFrames(visit, "672 pegs");
    if (measured) {
        // The ways to play without dragging, on: what their readings add to a frame.
        KInput::setClickToCarry(true);
        KInput::setKeyboardPointer(true);
        measured = measureFrames(visit, "672 pegs, clicks carry, keyboard pointer");
        KInput::setClickToCarry(false);
        KInput::setKeyboardPointer(false);
    }
    if (measured) {
        clearAllGrids();
        measured = measureFrames(visit, "empty board");
    }
    printf("  (machine load average at the start: %.2f)\n", load);
    leaveTwinkla(visit);

    delete surf_mouse;
    surf_mouse = nullptr;
    delete gameWindow;
    gameWindow = nullptr;
    if (!measured) fprintf(stderr, "the screen ended before it was measured\n");
    return measured ? 0 : 1;
}
