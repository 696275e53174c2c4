// Frame time of the glow screen with every hole of the board on show holding a peg and
// the pointer over the board, frame pacing off: what one frame costs to draw and flip.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "ShellGlobals.h"
#include "TestSupport.h"
#include "Twinkla.h"

static void usePackage() {
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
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
    for (auto &row : allGrids[0])
        for (int c = 0; c < kBoardColumns; c++) row[c] = c % kPegColours;
    pointerOverTheBoard();

    const int warmUp = 60, frames = 600;
    std::vector<double> ms;
    for (int i = 0; i < warmUp + frames; i++) {
        auto start = std::chrono::steady_clock::now();
        if (!twinklaFrame(visit)) break;
        auto end = std::chrono::steady_clock::now();
        if (i >= warmUp) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    leaveTwinkla(visit);

    if (ms.empty()) {
        fprintf(stderr, "the screen ended before it was measured\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    printf("glow screen, 672 pegs, pointer over the board, pacing off, %zu frames:\n", ms.size());
    printf("  mean %.3f ms   median %.3f ms   95th percentile %.3f ms   worst %.3f ms\n",
           sum / ms.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());

    delete surf_mouse;
    surf_mouse = nullptr;
    delete gameWindow;
    gameWindow = nullptr;
    return 0;
}
