// Frames at every size the game shows, on a 3840 x 2160 display and a 1920 x 1080 one (the
// program runs itself again on a private X server of each size): in windows at scale 1, 2
// and 3 (where they fit) and scaled to full screen. For each, the glow frame as the game
// makes it (one peg changed, the pointer moved) taken between the other screens' frames
// (monster frames and a board switch, as in play), and a whole frame (every pixel drawn and
// shown again: a screen's first frame, a switch, an uncovered window). Pacing off; each
// frame ends with glFinish. Medians of the processor time of the whole process (the
// renderer's threads included) and of the wall clock, and the heap allocations per glow
// frame once warm. Last, the same as a Wayland client of weston nested in Xvfb, its output
// at scale 2 (each of the window's points is 2 x 2 pixels), beside X11's figures.
#include <GL/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <new>
#include <vector>

#include "BuiltMonsters.h"
#include "GameGlobals.h"
#include "GameObjects.h"
#include "HostFullScreen.h"
#include "HostInput.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterPieces.h"
#include "NestedWayland.h"
#include "PegBoards.h"
#include "Processes.h"
#include "Scenes.h"
#include "TestSupport.h"
#include "Twinkla.h"
#include "WonkyMonster.h"

// Every heap allocation of the process, counted on its way to the C library's allocator:
// those the program's own code asks for (operator new, or the C allocator called from the
// program itself) apart from the libraries' (X11's replies, the OpenGL driver's own).
static std::atomic<long> allocations{0}, ownAllocations{0};
extern "C" char __executable_start, etext;
extern "C" void *__libc_malloc(size_t size);
extern "C" void *__libc_calloc(size_t count, size_t size);
extern "C" void *__libc_realloc(void *block, size_t size);
static void count(const void *caller) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (caller >= &__executable_start && caller < &etext) ownAllocations.fetch_add(1, std::memory_order_relaxed);
}
extern "C" void *malloc(size_t size) {
    count(__builtin_return_address(0));
    return __libc_malloc(size);
}
extern "C" void *calloc(size_t count_, size_t size) {
    count(__builtin_return_address(0));
    return __libc_calloc(count_, size);
}
extern "C" void *realloc(void *block, size_t size) {
    count(__builtin_return_address(0));
    return __libc_realloc(block, size);
}
void *operator new(size_t size) {
    ownAllocations.fetch_add(1, std::memory_order_relaxed);
    void *block = __libc_malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}
void operator delete(void *block) noexcept {
    free(block);
}
void operator delete(void *block, size_t) noexcept {
    free(block);
}

namespace {

double processMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
    double cpu, wall;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The pictures of the monster screen, for its frames between the glow frames.
struct MonsterScreen {
    KGraphic *buttons = nullptr;
    MonsterScreen() {
        surf_cloud = loadGamePicture("data\\gfx\\cloud.tga");
        surf_back = loadGamePicture("data\\gfx\\wonkyback.bmp");
        buttons = loadGamePicture("data\\gfx\\btns.tga");
        buttons->setTextureQuality(true);
        resetMonsters();
        currentAlien = 1;
        loadMonster(currentAlien);
        placeMonsterParts(40);
    }
    ~MonsterScreen() {
        deleteAndClear(buttons);
        deleteAndClear(surf_back);
        deleteAndClear(surf_cloud);
        deleteAndClear(surf_monster);
    }
    void frame() {
        drawWonkyMonsterFrame(buttons);
        flipScreen();
    }
};

// One size: the glow frames between other frames, then whole frames.
void measureSize(const char *what) {
    surf_mouse = loadGamePicture("data\\gfx\\mouse.tga");
    KWindow::_maxFrameTime = 0;
    TwinklaVisit visit;
    enterTwinkla(visit);
    fillGlowBoard();
    MonsterScreen monsters;

    std::vector<double> cpu, wall, wholeCpu, wholeWall;
    long glowAllocations = 0, glowOwnAllocations = 0;
    int glowFrames = 0, turn = 0;
    const int rounds = 60, warmUpRounds = 10, glowPerRound = 5;
    for (int round = 0; round < rounds; round++) {
        // The other screens' frames, and a board switch there and back.
        for (int i = 0; i < 3; i++) monsters.frame();
        currentGrid = 1;
        twinklaFrame(visit);
        currentGrid = 0;
        twinklaFrame(visit);
        for (int i = 0; i < glowPerRound; i++) {
            turn++;
            allGrids[0][5][7] = turn % 2 ? 1 : 2;
            hostWarpPointer(KWindow::_hwnd, 300 + turn % 2 * 3, 200);
            for (int p = 0; p < 3; p++) KWindow::processEvents();
            const long allocationsBefore = allocations.load(), ownBefore = ownAllocations.load();
            const double c0 = processMs();
            const auto w0 = std::chrono::steady_clock::now();
            twinklaFrame(visit);
            glFinish();
            const double c1 = processMs();
            const auto w1 = std::chrono::steady_clock::now();
            if (round < warmUpRounds) continue;
            glowAllocations += allocations.load() - allocationsBefore;
            glowOwnAllocations += ownAllocations.load() - ownBefore;
            glowFrames++;
            cpu.push_back(c1 - c0);
            wall.push_back(std::chrono::duration<double, std::milli>(w1 - w0).count());
        }
        const double c0 = processMs();
        const auto w0 = std::chrono::steady_clock::now();
        KGraphic::touchFrame();
        twinklaFrame(visit);
        glFinish();
        if (round < warmUpRounds) continue;
        wholeCpu.push_back(processMs() - c0);
        wholeWall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
    }
    printf("  %-33s glow frame %6.3f ms cpu %6.3f ms wall   whole frame %6.3f ms cpu %6.3f ms wall\n", what,
           median(cpu), median(wall), median(wholeCpu), median(wholeWall));
    printf("  %-33s heap allocations a glow frame: %.2f by the game's code, %.2f by the libraries\n", "",
           double(glowOwnAllocations) / glowFrames, double(glowAllocations - glowOwnAllocations) / glowFrames);
    leaveTwinkla(visit);
    deleteAndClear(surf_mouse);
}

void openWindow(int scale) {
    KWindow::_windowSizeChoice = scale;
    gameWindow = new KWindow();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    for (int i = 0; i < 20; i++) KWindow::processEvents();
}

int runOnDisplay(const char *display, int width, int height) {
    testsupport::ScopedHome home;
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    printf("on %s %d x %d display (machine load average at the start: %.2f):\n", display, width, height,
           testsupport::loadAverage());
    char what[64];
    for (int scale = 1; scale <= 3; scale++) {
        openWindow(scale);
        if (KWindow::getWindowScale() == scale) {
            snprintf(what, sizeof what, "window at %d x %d:", 640 * scale, 480 * scale);
            measureSize(what);
        }
        deleteAndClear(gameWindow);
    }
    openWindow(1);
    hostSetDisplayModesForTest(nullptr, 0);  // no 640 x 480 mode: the picture is scaled
    KWindow::toggleFullScreen(true);
    snprintf(what, sizeof what, "scaled full screen %d x %d:", width, height);
    measureSize(what);
    KWindow::toggleFullScreen(false);
    deleteAndClear(gameWindow);
    return 0;
}

// This program again as a Wayland client of weston nested in Xvfb, whose output is 800 x 600
// points at scale 2.
int runOnWayland(const char *self) {
    const int scale = 2, width = 800, height = 600;
    testsupport::TempDir logs;
    testsupport::XServer x(width * scale, height * scale, false, logs.file("xvfb.log"));
    testsupport::NestedWayland wayland(x.display(), width, height, scale);
    std::string command = "env";
    for (const std::string &setting : wayland.clientEnvironment()) command += " '" + setting + "'";
    command += " ZIMZAM_SCREEN_SIZES_DISPLAY=wayland:" + std::to_string(width) + "x" + std::to_string(height) + " '" +
               self + "'";
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

}  // namespace

// With "x11" or "wayland" as its argument, only that half runs.
int main(int argc, char **argv) {
    if (const char *size = getenv("ZIMZAM_SCREEN_SIZES_DISPLAY")) {
        const bool wayland = strncmp(size, "wayland:", 8) == 0;
        int width = 0, height = 0;
        if (sscanf(wayland ? size + 8 : size, "%dx%d", &width, &height) != 2) return 1;
        return runOnDisplay(wayland ? "a Wayland desktop at scale 2, in points," : "an X11", width, height);
    }
    printf("frames at every size, pacing off; medians (targets in the README):\n");
    fflush(stdout);
    const std::string only = argc > 1 ? argv[1] : "";
    int status = 0;
    if (only != "wayland") {
        for (const char *size : {"1920x1080", "3840x2160"}) {
            std::string command = std::string("ZIMZAM_SCREEN_SIZES_DISPLAY=") + size + " xvfb-run -a -s '-screen 0 " +
                                  size + "x24 +extension GLX +render -noreset' " + argv[0];
            if (std::system(command.c_str()) != 0) status = 1;
        }
        fflush(stdout);
    }
    if (only != "x11" && runOnWayland(argv[0]) != 0) status = 1;
    return status;
}
