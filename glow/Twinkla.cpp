#include "Twinkla.h"

#include <algorithm>

#include <GL/gl.h>

#include "BoardDrawing.h"
#include "BoardFromPicture.h"
#include "BoardHistory.h"
#include "BoardKeys.h"
#include "BoardPicture.h"
#include "BoardWork.h"
#include "BoardsFile.h"
#include "ButtonRelease.h"
#include "CardSheet.h"
#include "CardsOnBoards.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "PegBoards.h"
#include "PenPalette.h"
#include "PrinterRest.h"
#include "Preferences.h"
#include "ScreenButton.h"
#include "TabStops.h"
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

static void holdFingersDownNow(TwinklaVisit &visit) {
    KInput::Touch fingers[KInput::kMostTouches];
    const int count = KInput::getTouches(fingers);
    visit.fingersHeldOnEntry.clear();
    for (int i = 0; i < count; i++) visit.fingersHeldOnEntry.push_back(fingers[i].id);
}

// Every finger on the board paints its own line with the pen in hand; the first finger is
// also the pointer, which plants the same peg again, to no harm. Answers how many paint.
static int plantUnderFingers(TwinklaVisit &visit) {
    KInput::Touch fingers[KInput::kMostTouches];
    const int count = KInput::getTouches(fingers);
    const KInput::Touch *begin = fingers, *end = fingers + count;
    // A held finger that was lifted is forgotten; its id may come back as a new finger.
    std::vector<int64_t> &held = visit.fingersHeldOnEntry;
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](int64_t id) {
                                  return std::none_of(begin, end, [id](const KInput::Touch &f) { return f.id == id; });
                              }),
               held.end());
    int painting = 0;
    for (const KInput::Touch *f = begin; f != end; f++) {
        if (std::find(held.begin(), held.end(), f->id) != held.end()) continue;
        painting++;
        int c, r;
        if (holeUnderPointer(f->x, f->y, c, r)) allGrids[currentGrid][r][c] = currentPen;
    }
    return painting;
}

// A half-transparent peg shows where the next one goes; with the button down it is planted,
// and a line is under way (which a click carries on until the next click). Answers whether
// a finger or the button is painting.
static bool previewAndPlant(TwinklaVisit &visit, short x, short y) {
    const bool fingers = plantUnderFingers(visit) > 0;
    int c, r;
    if (!holeUnderPointer(x, y, c, r)) return fingers;
    visit.pictures.pens[currentPen]->blitAlphaRectFx(0, 0, 16, 16, holeScreenX(c), holeScreenY(r), 0, 1.0f, 0.5f);
    if (!leftButtonDown(visit)) return fingers;
    allGrids[currentGrid][r][c] = currentPen;
    KInput::holdPress();
    return true;
}

// In the strip right of the board, clear of the holes and the panel.
static const ScreenButton kCameraButton = {588, 40, 0, 0, 48, 48};
static const ScreenButton kPrinterButton = {588, 110, 48, 0, 48, 48};

// A press that starts on the button: click, wait for the release, and act before the
// next frame is drawn.
static bool pressedAtRest(TwinklaVisit &visit, KGraphic *sheet, const ScreenButton &button) {
    if (!serveScreenButton(sheet, button, true) || visit.buttonWasDown) return false;
    playClick();
    waitForButtonRelease();
    return true;
}

static void cameraAndPrinterButtons(TwinklaVisit &visit) {
    KGraphic *sheet = visit.pictures.cameraSheet;
    if (pressedAtRest(visit, sheet, kCameraButton)) visit.camera.pictureAsked = true;
    if (preferences.printEnabled == 1 && printerResting())
        serveScreenButton(sheet, kPrinterButton, false);
    else if (preferences.printEnabled == 1 && pressedAtRest(visit, sheet, kPrinterButton))
        visit.printAsked = true;
    if (cameraKeysPressed()) visit.camera.pictureAsked = true;
}

// What the last frame asked for, before this one is drawn over it.
static void servePrintAndCamera(TwinklaVisit &visit) {
    if (visit.printAsked) {
        visit.printAsked = false;
        printBoard(visit.pictures, currentGrid);
        notePrinted();
    }
    if (visit.camera.pictureAsked) {
        visit.camera.pictureAsked = false;
        keepBoardPicture(visit.pictures, currentGrid, visit.camera);
    }
}

// Where Tab takes the keyboard's pointer: the pens, the buttons down the left and the
// right (the printer only where printing is on), then the middle of the board.
static void setGlowTabStops() {
    TabStops stops;
    static const short kPensAndLeft[][2] = {{104, 425}, {129, 425}, {154, 425}, {177, 425}, {199, 425},
                                            {223, 425}, {247, 425}, {271, 425}, {294, 425}, {319, 425},
                                            {351, 425}, {35, 450},  {28, 174},  {28, 234},  {28, 294}};
    for (const auto &stop : kPensAndLeft) stops.add(stop[0], stop[1]);
    stops.add(kCameraButton);
    if (preferences.printEnabled == 1) stops.add(kPrinterButton);
    stops.add(kMyPicturesButton);
    stops.add(holeScreenX(kBoardColumns / 2), holeScreenY(kBoardRows / 2));
    stops.use();
}

// The deck is read once a run: a teacher's bad card is told once, not at every visit.
static const std::vector<DeckCard> &cardDeck() {
    static std::vector<DeckCard> deck;
    static bool read = false;
    if (!read) deck = readDeck(cardFoldersOfThisMachine(), stderr);
    read = true;
    return deck;
}

// The place in the deck of the card on this board, or -1 when it has none (or its file is gone).
static int cardOnBoard(int board) {
    const CardOnBoard &card = cardsOnBoards[board];
    return card.fileName.empty() ? -1 : findCard(cardDeck(), card.source, card.fileName);
}

static void saveCardsOnBoards() { writeCardsOnBoards(cardsOnBoardsPath()); }

// The cards button (which clicks by itself), and Ctrl+K for grown-ups.
static void cardsButtonAndKeys(TwinklaVisit &visit) {
    if (pressedAtRest(visit, visit.pictures.cardSheet, kCardsButton)) openDeck(visit.deck, cardOnBoard(currentGrid));
    bool ctrl = KInput::isPressed(K_KEY_LCONTROL) || KInput::isPressed(K_KEY_RCONTROL);
    bool keys = ctrl && KInput::isPressed(K_KEY_K);
    if (keys && !visit.deckKeysHeld && !visit.deck.open) {
        playClick();
        openDeck(visit.deck, cardOnBoard(currentGrid));
    }
    visit.deckKeysHeld = keys;
}

static void drawCardGhosts(TwinklaVisit &visit) {
    int card = cardOnBoard(currentGrid);
    if (card >= 0) drawGhostPegs(visit.pictures, cardDeck()[card].card);
}

// Once the board follows its card, the celebration plays; only once for each card laid.
static void celebrateFinishedCard(TwinklaVisit &visit) {
    int card = cardOnBoard(currentGrid);
    if (card < 0 || !celebrationDue(currentGrid, allGrids[currentGrid], cardDeck()[card].card)) return;
    startCelebration(visit.celebration, cardDeck()[card].card, KMiscTools::getMilliseconds());
    saveCardsOnBoards();
}

static void actOnDeck(TwinklaVisit &visit, DeckAsk ask) {
    if (ask == DeckAsk::nothing) return;
    playClick();
    if (ask == DeckAsk::pageTurned) return;
    if (ask == DeckAsk::layCard) {
        const DeckCard &card = cardDeck()[visit.deck.highlighted];
        layCard(currentGrid, card.source, card.card.fileName);
        saveCardsOnBoards();
    }
    if (ask == DeckAsk::takeCardOff) {
        takeCardOff(currentGrid);
        saveCardsOnBoards();
    }
    visit.deck.open = false;
    holdFingersDownNow(visit);
    setGlowTabStops();
    visit.escapeHeld = KInput::isPressed(K_KEY_ESCAPE);
}

// A frame of the deck, over the whole screen; the board waits beneath it.
static bool deckFrame(TwinklaVisit &visit, short x, short y) {
    bool pressStarted = KInput::getLeftButtonState() && !visit.buttonWasDown;
    const int count = int(cardDeck().size());
    drawDeck(visit.pictures, cardDeck(), visit.deck, cardOnBoard(currentGrid));
    DeckAsk ask = deckPointer(visit.pictures, visit.deck, count, !cardsOnBoards[currentGrid].fileName.empty(), x, y,
                              pressStarted);
    DeckAsk keys = deckKeys(visit.deck, count);
    drawPointer();
    actOnDeck(visit, ask != DeckAsk::nothing ? ask : keys);
    visit.buttonWasDown = KInput::getLeftButtonState();
    if (playTimeIsUp()) return false;
    flipScreen();
    return !KWindow::isQuit();
}

// The "My pictures" button (which clicks by itself), and Ctrl+O.
static void myPicturesButtonAndKeys(TwinklaVisit &visit) {
    bool opened = pressedAtRest(visit, visit.gallery.sheet, kMyPicturesButton);
    if (myPicturesKeysPressed(visit.galleryKeys) && !opened) {
        playClick();
        opened = true;
    }
    if (opened) openMyPictures(visit.gallery, "Twinkla", kBoardWorkKind, boardWorkFits);
}

// A frame of the gallery, over the whole screen; a board brought back is saved as any change.
static bool galleryFrame(TwinklaVisit &visit, short x, short y) {
    const MyPicturesAsk ask = myPicturesFrame(visit.gallery, x, y, KMiscTools::getMilliseconds());
    drawPointer();
    if (ask == MyPicturesAsk::bringBack) bringBackBoard(visit.gallery.work, currentGrid);
    if (ask != MyPicturesAsk::nothing) {
        waitForButtonRelease();
        closeMyPictures(visit.gallery);
        setGlowTabStops();
        visit.escapeHeld = KInput::isPressed(K_KEY_ESCAPE);
        // The press that closed it plants nothing on the board.
        visit.buttonHeldOnEntry = true;
        holdFingersDownNow(visit);
    }
    visit.buttonWasDown = KInput::getLeftButtonState();
    myPicturesKeysPressed(visit.galleryKeys);
    saveWhenStill(visit.saver, false);
    if (playTimeIsUp()) return false;
    flipScreen();
    return !KWindow::isQuit();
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
    setGlowTabStops();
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
    holdFingersDownNow(visit);
    visit.undo = undoButtonsAt(4, 150, 4, 210);
    visit.undo.heldFromElsewhere = visit.buttonHeldOnEntry;
    loadCameraSheet(visit.pictures);
    visit.buttonWasDown = visit.buttonHeldOnEntry;
    loadCamera(visit.camera);
    loadCardPictures(visit.pictures);
    loadMyPictures(visit.gallery);
    holdKeysDownNow(visit.galleryKeys);
    loadCelebration(visit.celebration);
    readCardsOnBoards(cardsOnBoardsPath());
    visit.deck = DeckView();
}

bool twinklaFrame(TwinklaVisit &visit) {
    servePrintAndCamera(visit);
    KGraphic::setDefaultWorldView();
    short x = KInput::getMouseX();
    short y = KInput::getMouseY();
    if (visit.deck.open) return deckFrame(visit, x, y);
    if (visit.gallery.open) return galleryFrame(visit, x, y);
    bool buttonDown = leftButtonDown(visit);

    glidePanels(visit.panels, x, y);
    visit.pictures.background->blitRect(0, 0, 640, 480, 0, 0);
    clearButton(visit, x, y, buttonDown);
    undoButtons(visit);
    drawCardGhosts(visit);
    drawPegs(visit.pictures, currentGrid);
    const bool painting = previewAndPlant(visit, x, y);
    drawCelebration(visit.celebration, visit.pictures, KMiscTools::getMilliseconds());
    drawPanels(visit.panels, visit.pictures.background);
    visit.pictures.pens[currentPen]->blitAlphaRect(0, 0, 16, 16, 502, 416);
    cameraAndPrinterButtons(visit);
    cardsButtonAndKeys(visit);
    myPicturesButtonAndKeys(visit);
    drawFlash(visit.camera);
    drawPointer();

    // Escape, or the end of the play time a grown-up set, leaves; the boards are saved on the way out.
    bool escape = KInput::isPressed(K_KEY_ESCAPE);
    if (!escape) visit.escapeHeld = false;
    if ((escape && !visit.escapeHeld) || playTimeIsUp()) return false;
    if (leftButtonDown(visit)) pickAcolor();
    currentGrid = boardChosenByKeys(currentGrid);
    undoKeys(visit);
    const bool stroke = painting || KInput::getLeftButtonState();
    noteBoardChanges(currentGrid, stroke);
    celebrateFinishedCard(visit);
    saveWhenStill(visit.saver, stroke);
    visit.buttonWasDown = KInput::getLeftButtonState();

    flipScreen();
    return !KWindow::isQuit();
}

void leaveTwinkla(TwinklaVisit &visit) {
    // A line a click carried ends here; the pegs are already on the board.
    KInput::dropCarried();
    playClick();
    rememberBoardsOnLeaving();
    saveOnLeaving(visit.saver);
    freeGlowPictures(visit.pictures);
    freeCamera(visit.camera);
    freeCelebration(visit.celebration);
    freeMyPictures(visit.gallery);
}

void doTwinkla() {
    TwinklaVisit visit;
    enterTwinkla(visit);
    while (twinklaFrame(visit)) {
    }
    leaveTwinkla(visit);
}
