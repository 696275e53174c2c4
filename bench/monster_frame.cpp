// Frame time of the monster screen with 60 parts placed and one carried, the frame pacing
// off: every drawn frame of the screen up to and including the flip, on the real window
// with the package's art. Run under an X server (make bench does); the mouse button is
// held down through xdotool so that the carried part stays carried. The carried part moves
// by a pixel every frame, so that every frame is drawn (an unchanged frame would be left
// on screen and cost next to nothing).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BuiltMonsters.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterPieces.h"
#include "Scenes.h"
#include "GameGlobals.h"
#include "WonkyMonster.h"

// Runs an xdotool command against the game window on this display.
static bool xdotool(const char *arguments) {
    char command[256];
    snprintf(command, sizeof command, "xdotool %s >/dev/null 2>&1", arguments);
    return system(command) == 0;
}

// Times `draw` followed by the flip over many frames; prints and returns the mean in ms.
template <class Draw>
static double measure(const char *what, Draw draw) {
    const int warmUp = 100, frames = 2000;
    std::vector<double> times;
    for (int f = 0; f < warmUp + frames; f++) {
        decalX = f % 2 ? -20 : -21;
        auto start = std::chrono::steady_clock::now();
        draw();
        flipScreen();
        auto end = std::chrono::steady_clock::now();
        if (f >= warmUp) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    printf("%-45s mean %.3f ms  median %.3f ms  p95 %.3f ms  (%d frames, pacing off)\n", what, sum / frames,
           times[frames / 2], times[frames * 95 / 100], frames);
    return sum / frames;
}

int main() {
    // This program is not the game: take the data from the game's package.
    KMiscTools::initMiscTools();
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    gameWindow = new KWindow();
    if (!KWindow::createGameWindow(640, 480, 16, true, "Zimzam")) {
        fprintf(stderr, "no window\n");
        return 1;
    }
    KWindow::_maxFrameTime = 0;  // pacing and the retrace wait off

    surf_mouse = loadGamePicture("data\\gfx\\mouse.tga");
    surf_cloud = loadGamePicture("data\\gfx\\cloud.tga");
    surf_back = loadGamePicture("data\\gfx\\wonkyback.bmp");
    KGraphic *buttons = loadGamePicture("data\\gfx\\btns.tga");
    buttons->setTextureQuality(true);
    resetMonsters();
    currentAlien = 1;
    loadMonster(currentAlien);

    // 60 placed parts spread over the stage, and one more carried.
    std::vector<int> active = placeMonsterParts(60);
    if (active.empty()) {
        fprintf(stderr, "the catalogue of monster 1 has no parts\n");
        return 1;
    }

    // The pointer over the stage, button held: the carried part follows it.
    for (int i = 0; i < 20; i++) KWindow::processEvents();
    xdotool("search --name '^Zimzam$' mousemove --window %1 400 250");
    // A press in the instant the pointer brings the window the keys is taken as the click
    // that focused it, and left out; the press comes a moment later.
    for (int i = 0; i < 20; i++) {
        KWindow::processEvents();
        KMiscTools::pause(10, true);
    }
    xdotool("mousedown 1");
    for (int i = 0; i < 20 && !KInput::getLeftButtonState(); i++) {
        KWindow::processEvents();
        KMiscTools::pause(10, true);
    }
    inHand = active[0];
    decalX = decalY = -20;

    // The whole frame, and for comparison what the placed parts, the background and the
    // flip alone cost.
    double full = measure("whole frame, 60 parts placed, one carried", [&] { drawWonkyMonsterFrame(buttons); });
    bool stillCarried = inHand == active[0];
    measure("the 60 placed parts and flip", [] {
        KGraphic::setDefaultWorldView();
        drawPieces();
    });
    measure("flip alone", [] { KGraphic::setDefaultWorldView(); });
    measure("background and flip", [] {
        KGraphic::setDefaultWorldView();
        KGraphic::touchFrame();  // drawn every time, though unchanged
        surf_back->blitRect(0, 0, 640, 480, 0, 0);
    });
    xdotool("mouseup 1");
    if (!stillCarried) printf("the part was NOT carried: the button was not held\n");
    printf("target: at most 2 ms a frame (the median); measured mean %.3f ms\n", full);

    deleteAndClear(buttons);
    deleteAndClear(surf_back);
    deleteAndClear(surf_cloud);
    deleteAndClear(surf_monster);
    deleteAndClear(surf_mouse);
    deleteAndClear(gameWindow);
    return stillCarried ? 0 : 1;
}
