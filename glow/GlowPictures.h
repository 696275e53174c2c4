// The pictures of one visit to the glow screen.
#pragma once

#include "PegBoards.h"

class KGraphic;

struct GlowPictures {
    KGraphic *buttons = nullptr;          // sheet holding the Clear button
    KGraphic *pens[kPenCount] = {};       // one 16 x 16 peg per pen; the eraser's is the last
    KGraphic *background = nullptr;       // the screen, with the two panels below it
    KGraphic *undoButtons = nullptr;      // sheet holding the undo and redo buttons
    KGraphic *cameraSheet = nullptr;      // the camera and printer buttons
    KGraphic *cardSheet = nullptr;        // the pattern cards' buttons, ghosts and sparkle
    KGraphic *deckBackdrop = nullptr;     // the deck of cards, over the whole screen
};

// Each loader makes its picture(s) from the package's data folder; a file that fails to
// load leaves an empty picture, which draws nothing useful but is safe to blit.
void loadButtonsSheet(GlowPictures &pictures);
void loadPenPictures(GlowPictures &pictures);
void loadBackground(GlowPictures &pictures);
void loadUndoButtons(GlowPictures &pictures);
void loadCameraSheet(GlowPictures &pictures);
void loadCardPictures(GlowPictures &pictures);
void freeGlowPictures(GlowPictures &pictures);
