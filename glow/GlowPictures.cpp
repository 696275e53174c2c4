#include "GlowPictures.h"

#include <cstdio>

#include "GameObjects.h"
#include "KGraphic.h"

void loadButtonsSheet(GlowPictures &pictures) {
    // Smoothed, because the button is drawn enlarged while the pointer is over it. The
    // filter belongs to the texture, so it is set once the picture has one.
    pictures.buttons = loadGamePicture("data\\gfx\\btns.tga");
    pictures.buttons->setTextureQuality(true);
}

void loadPenPictures(GlowPictures &pictures) {
    for (int pen = 0; pen < kPenCount; pen++) {
        char name[64];
        snprintf(name, sizeof(name), "data\\gfx\\pen%d.tga", pen);
        pictures.pens[pen] = loadGamePicture(name);
    }
}

void loadBackground(GlowPictures &pictures) {
    pictures.background = loadGamePicture("data\\gfx\\twinklaback.tga");
}

void loadUndoButtons(GlowPictures &pictures) {
    // Smoothed like the Clear button, for the same reason.
    pictures.undoButtons = loadGamePicture("data\\gfx\\undobtns.tga");
    pictures.undoButtons->setTextureQuality(true);
}

void loadCameraSheet(GlowPictures &pictures) {
    // Smoothed, like the buttons sheet: these buttons too grow under the pointer.
    pictures.cameraSheet = loadGamePicture("data\\gfx\\camerabtns.tga");
    pictures.cameraSheet->setTextureQuality(true);
}

void loadCardPictures(GlowPictures &pictures) {
    // Smoothed for the buttons that grow under the pointer and the sparkles that turn.
    pictures.cardSheet = loadGamePicture("data\\gfx\\cards.tga");
    pictures.cardSheet->setTextureQuality(true);
    pictures.deckBackdrop = loadGamePicture("data\\gfx\\deckback.tga");
}

void freeGlowPictures(GlowPictures &pictures) {
    for (KGraphic *&pen : pictures.pens) deleteAndClear(pen);
    deleteAndClear(pictures.buttons);
    deleteAndClear(pictures.background);
    deleteAndClear(pictures.undoButtons);
    deleteAndClear(pictures.cameraSheet);
    deleteAndClear(pictures.cardSheet);
    deleteAndClear(pictures.deckBackdrop);
}
