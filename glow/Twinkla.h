// The glow-peg screen: one board of 32 x 21 holes, a palette of ten colours and an
// eraser, a Clear button, undo and redo, F1 to F10 to flip between the ten boards, pattern
// cards to lay under a board (the cards button or Ctrl+K), the kept pictures to bring a
// board back from (the "My pictures" button or Ctrl+O), Escape to leave.
#pragma once

#include <cstdint>
#include <vector>

#include "Camera.h"
#include "CardCelebration.h"
#include "DeckView.h"
#include "GlidingPanels.h"
#include "GlowPictures.h"
#include "MyPictures.h"
#include "SaveWhenStill.h"
#include "UndoButtons.h"

// Runs the screen until Escape or until the window quits. The boards are read from the
// boards file on the way in, saved while the child pauses, and written on the way out.
void doTwinkla();

// One visit, in the three steps doTwinkla takes (a benchmark drives the frames itself).
struct TwinklaVisit {
    GlowPictures pictures;
    GlidingPanels panels;
    // The press that opened the screen from the menu may still be held; it must not
    // plant a peg, so the button counts only after it has been up once.
    bool buttonHeldOnEntry = false;
    // Fingers down when the screen opened or the deck or gallery closed: like that press,
    // each plants nothing until it has been lifted.
    std::vector<int64_t> fingersHeldOnEntry;
    WorkSaver saver;
    UndoButtons undo;
    UndoKeys undoKeys;
    Camera camera;
    // The button was down in the last frame: a stroke is under way, and the camera and
    // printer buttons answer only to a press that starts on them.
    bool buttonWasDown = false;
    // The printer button was pressed: the board is printed before the next frame is drawn.
    bool printAsked = false;
    DeckView deck;
    CardCelebration celebration;
    // Ctrl+K was down last frame, so it has already opened the deck.
    bool deckKeysHeld = false;
    MyPictures gallery;
    FreshKeys galleryKeys;
    // The Escape that closed the deck or the gallery is still down: it does not leave the screen.
    bool escapeHeld = false;
};
void enterTwinkla(TwinklaVisit &visit);
// Draws and handles one frame; false when the screen is to be left.
bool twinklaFrame(TwinklaVisit &visit);
void leaveTwinkla(TwinklaVisit &visit);
