#include "Twinkla.h"

#include <GL/gl.h>

#include "BoardHistory.h"
#include "BoardKeys.h"
#include "BoardPicture.h"
#include "BoardsFile.h"
#include "ButtonRelease.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "PenPalette.h"
#include "Preferences.h"
#include "ScreenButton.h"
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
        // A stroke dragged onto the sponge is a step of its own, before the sponge.
        noteBoardChanges(currentGrid, false);
        clearGrid();
        waitForButtonRelease();
    }
}

static void undoOrRedo(UndoAction action) {
    if (action == UndoAction::undo) undoBoard(currentGrid);
    if (action == UndoAction::redo) redoBoard(currentGrid);
}

// The undo and redo buttons in the strip left of the board.
static void undoButtons(TwinklaVisit &visit) {
    UndoAction action = serveUndoButtons(visit.pictures.undoButtons, visit.undo, canUndoBoard(currentGrid),
                                         canRedoBoard(currentGrid));
    if (action == UndoAction::none) return;
    playUndoSound(action, true);
    undoOrRedo(action);
    waitForButtonRelease();
}

// Ctrl+Z and friends, never in the middle of a stroke.
static void undoKeys(TwinklaVisit &visit) {
    UndoAction action = undoKeyPressed(visit.undoKeys);
    if (action == UndoAction::none || KInput::getLeftButtonState()) return;
    playUndoSound(action, false);
    undoOrRedo(action);
}

// Pegs never overlap, so they are drawn colour by colour: each picture is bound once a
// frame instead of at nearly every hole of a colourful board.
void drawPegs(TwinklaVisit &visit) {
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

// In the strip right of the board, clear of the holes and the panel.
static const ScreenButton kCameraButton = {588, 40, 0, 0, 48, 48};
static const ScreenButton kPrinterButton = {588, 110, 48, 0, 48, 48};

// A press that starts on the button: click, wait for the release, and act before the
// next frame is drawn.
static bool pressedAtRest(TwinklaVisit &visit, const ScreenButton &button) {
    if (!serveScreenButton(visit.pictures.cameraSheet, button, true) || visit.buttonWasDown) return false;
    playClick();
    waitForButtonRelease();
    return true;
}

static void cameraAndPrinterButtons(TwinklaVisit &visit) {
    if (pressedAtRest(visit, kCameraButton)) visit.camera.pictureAsked = true;
    if (preferences.printEnabled == 1 && pressedAtRest(visit, kPrinterButton)) visit.printAsked = true;
    if (cameraKeysPressed()) visit.camera.pictureAsked = true;
}

// What the last frame asked for, before this one is drawn over it.
static void servePrintAndCamera(TwinklaVisit &visit) {
    if (visit.printAsked) {
        visit.printAsked = false;
        printBoard(visit);
    }
    if (visit.camera.pictureAsked) {
        visit.camera.pictureAsked = false;
        keepBoardPicture(visit);
    }
}

// The boards as the saver last saw them.
static int32_t boardsSeen[kBoardCount][kBoardRows][kBoardColumns];

static bool saveBoards(bool inBackground) { return writeBoardsFile(inBackground); }

static void watchBoards(TwinklaVisit &visit, bool fileHoldsBoards) {
    visit.saver.work = allGrids;
    visit.saver.lastSeen = boardsSeen;
    visit.saver.size = sizeof allGrids;
    visit.saver.save = saveBoards;
    watchWork(visit.saver, fileHoldsBoards);
}

void enterTwinkla(TwinklaVisit &visit) {
    loadButtonsSheet(visit.pictures);
    currentGrid = 0;
    clearAllGrids();
    loadPenPictures(visit.pictures);
    currentPen = 4;
    watchBoards(visit, readBoardsFile());
    forgetHistoriesOfChangedBoards();
    watchBoard(currentGrid);
    loadBackground(visit.pictures);
    loadUndoButtons(visit.pictures);
    visit.panels = GlidingPanels();
    visit.buttonHeldOnEntry = KInput::getLeftButtonState();
    visit.undo = undoButtonsAt(4, 150, 4, 210);
    visit.undo.heldFromElsewhere = visit.buttonHeldOnEntry;
    loadCameraSheet(visit.pictures);
    visit.buttonWasDown = visit.buttonHeldOnEntry;
    loadCamera(visit.camera);
}

bool twinklaFrame(TwinklaVisit &visit) {
    servePrintAndCamera(visit);
    KGraphic::setDefaultWorldView();
    short x = KInput::getMouseX();
    short y = KInput::getMouseY();
    bool buttonDown = leftButtonDown(visit);

    glidePanels(visit.panels, x, y);
    visit.pictures.background->blitRect(0, 0, 640, 480, 0, 0);
    clearButton(visit, x, y, buttonDown);
    undoButtons(visit);
    drawPegs(visit);
    previewAndPlant(visit, x, y);
    drawPanels(visit.panels, visit.pictures.background);
    visit.pictures.pens[currentPen]->blitAlphaRect(0, 0, 16, 16, 502, 416);
    cameraAndPrinterButtons(visit);
    drawFlash(visit.camera);
    drawPointer();

    // Escape, or the end of the play time a grown-up set, leaves; the boards are saved on the way out.
    if (KInput::isPressed(K_KEY_ESCAPE) || playTimeIsUp()) return false;
    if (leftButtonDown(visit)) pickAcolor();
    currentGrid = boardChosenByKeys(currentGrid);
    undoKeys(visit);
    noteBoardChanges(currentGrid, KInput::getLeftButtonState());
    saveWhenStill(visit.saver, KInput::getLeftButtonState());
    visit.buttonWasDown = KInput::getLeftButtonState();

    flipScreen();
    return !KWindow::isQuit();
}

void leaveTwinkla(TwinklaVisit &visit) {
    playClick();
    rememberBoardsOnLeaving();
    saveOnLeaving(visit.saver);
    freeGlowPictures(visit.pictures);
    freeCamera(visit.camera);
}

void doTwinkla() {
    TwinklaVisit visit;
    enterTwinkla(visit);
    while (twinklaFrame(visit)) {
    }
    leaveTwinkla(visit);
}
