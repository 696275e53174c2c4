#include "GlowPictures.h"

#include <cstdio>

#include "KGraphic.h"
#include "KMiscTools.h"

static KGraphic *loadedPicture(const char *name, bool smooth = false) {
    KGraphic *picture = new KGraphic();
    if (smooth) picture->setTextureQuality(true);
    picture->loadPicture(KMiscTools::makeFilePath(name), true, false);
    return picture;
}

static void freePicture(KGraphic *&picture) {
    if (picture) {
        delete picture;
        picture = nullptr;
    }
}

void loadButtonsSheet(GlowPictures &pictures) {
    // Smoothed, because the button is drawn enlarged while the pointer is over it.
    pictures.buttons = loadedPicture("data\\gfx\\btns.tga", true);
}

void loadPenPictures(GlowPictures &pictures) {
    for (int pen = 0; pen < kPenCount; pen++) {
        char name[64];
        snprintf(name, sizeof(name), "data\\gfx\\pen%d.tga", pen);
        pictures.pens[pen] = loadedPicture(name);
    }
}

void loadBackground(GlowPictures &pictures) {
    pictures.background = loadedPicture("data\\gfx\\twinklaback.tga");
}

void freeGlowPictures(GlowPictures &pictures) {
    for (KGraphic *&pen : pictures.pens) freePicture(pen);
    freePicture(pictures.buttons);
    freePicture(pictures.background);
}
