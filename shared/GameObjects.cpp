/*
 * Turns a data file's name into a new picture the caller must delete.
 */
#include "GameObjects.h"

#include "KGraphic.h"
#include "KMiscTools.h"

KGraphic *loadGamePicture(const char *name) {
    KGraphic *picture = new KGraphic();
    picture->loadPicture(KMiscTools::makeFilePath(name), true, false);
    return picture;
}
