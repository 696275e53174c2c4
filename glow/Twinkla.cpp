#include "Twinkla.h"

#include <GL/gl.h>

#include "BoardKeys.h"
#include "BoardsFile.h"
#include "ButtonRelease.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "PenPalette.h"
#include "PlayTime.h"
#include "GameGlobals.h"

static void playClick() {
    if (snd_click) snd_click->playSample();
}

static bool leftButtonDown(TwinklaVisit &visit) {
    bool down = KInput::getLeftButtonState();
    if (!down) visit.buttonHeldOnEntry = false;
    return down && !visit.buttonHeldOnEntry;
}

static bool overClearButton(short x, short y) { return x >= 2 && x <= 68 && y >= 420 && y <= 480; }

static void clearButton(TwinklaVisit &visit, short x, short y, bool buttonDown) {
    KGraphic *sheet = visit.pictures.buttons;
    if (!overClearButton(x, y)) {
        sheet->blitAlphaRect(11, 110, 71, 167, 2, 420);
        return;
    }
    // Under the pointer the button grows a little and casts a soft shadow.
    glColor4f(0, 0, 0, 0.5f);
    sheet->blitAlphaRectFx(11, 110, 71, 167, 5, 423, 0, 1.1f, 1.0f);
    glColor4f(1, 1, 1, 1);
    sheet->blitAlphaRectFx(11, 110, 71, 167, 2, 420, 0, 1.1f, 1.0f);
    if (buttonDown) {
        playClick();
        clearGrid();
        waitForButtonRelease();
    }
}

// Pegs never overlap, so they are drawn colour by colour: each picture is bound once a
// frame instead of at nearly every hole of a colourful board.
static void drawPegs(TwinklaVisit &visit) {
    for (int colour = 0; colour < kPegColours; colour++) {
        KGraphic *peg = visit.pictures.pens[colour];
        for (int c = 0; c < kBoardColumns; c++)
            for (int r = 0; r < kBoardRows; r++)
                if (allGrids[currentGrid][r][c] == colour) peg->blitAlphaRect(0, 0, 16, 16, holeScreenX(c), holeScreenY(r));
    }
}

// A half-transparent peg shows where the next one goes; with the button down it is planted.
static void previewAndPlant(TwinklaVisit &visit, short x, short y) {
    int c, r;
    if (!holeUnderPointer(x, y, c, r)) return;
    visit.pictures.pens[currentPen]->blitAlphaRectFx(0, 0, 16, 16, holeScreenX(c), holeScreenY(r), 0, 1.0f, 0.5f);
    if (leftButtonDown(visit)) allGrids[currentGrid][r][c] = currentPen;
}

// The boards as the saver last saw them.
static int32_t boardsSeen[kBoardCount][kBoardRows][kBoardColumns];

static bool saveBoards(bool inBackground) { return writeBoardsFile(inBackground); }

static void watchBoards(TwinklaVisit &visit, bool fileHoldsBoards) {
    visit.saver.work = allGrids;
    visit.saver.lastSeen = boardsSeen;
    visit.saver.size = sizeof allGrids;
    visit.saver.save = saveBoards;
    watchWork(visit.saver, fileHoldsBoards, KMiscTools::getMilliseconds());
}

void enterTwinkla(TwinklaVisit &visit) {
    loadButtonsSheet(visit.pictures);
    currentGrid = 0;
    clearAllGrids();
    loadPenPictures(visit.pictures);
    currentPen = 4;
    watchBoards(visit, readBoardsFile());
    loadBackground(visit.pictures);
    visit.panels = GlidingPanels();
    visit.buttonHeldOnEntry = KInput::getLeftButtonState();
}

bool twinklaFrame(TwinklaVisit &visit) {
    KGraphic::setDefaultWorldView();
    short x = KInput::getMouseX();
    short y = KInput::getMouseY();
    bool buttonDown = leftButtonDown(visit);

    glidePanels(visit.panels, x, y);
    visit.pictures.background->blitRect(0, 0, 640, 480, 0, 0);
    clearButton(visit, x, y, buttonDown);
    drawPegs(visit);
    previewAndPlant(visit, x, y);
    drawPanels(visit.panels, visit.pictures.background);
    visit.pictures.pens[currentPen]->blitAlphaRect(0, 0, 16, 16, 502, 416);
    drawPointer();

    // Escape, or the end of the play time a grown-up set, leaves; the boards are saved on the way out.
    if (KInput::isPressed(K_KEY_ESCAPE) || playTimeIsUp()) return false;
    if (leftButtonDown(visit)) pickAcolor();
    currentGrid = boardChosenByKeys(currentGrid);
    saveWhenStill(visit.saver, KInput::getLeftButtonState(), KMiscTools::getMilliseconds());

    flipScreen();
    return !KWindow::isQuit();
}

void leaveTwinkla(TwinklaVisit &visit) {
    playClick();
    saveOnLeaving(visit.saver);
    freeGlowPictures(visit.pictures);
}

void doTwinkla() {
    TwinklaVisit visit;
    enterTwinkla(visit);
    while (twinklaFrame(visit)) {
    }
    leaveTwinkla(visit);
}
