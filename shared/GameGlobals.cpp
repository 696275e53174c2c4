/*
 * Holds the window, pointer picture and sounds that the screens share, all null until set
 * elsewhere, and ends each frame: drawPointer has to come after the rest of the drawing and before
 * flipScreen, or the arrow is covered or missing.
 */
#include "GameGlobals.h"

#include "BackgroundSave.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KWindow.h"

KWindow *gameWindow = nullptr;
KGraphic *surf_mouse = nullptr;
KSound *snd_click = nullptr;
KSound *snd_clear = nullptr;
KSound *snd_cloud = nullptr;
KSound *snd_undo = nullptr;
KSound *snd_redo = nullptr;
KSound *snd_music = nullptr;
int pointerSize = 1;

void flipScreen() {
    tellLastingSaveFailure();
    KWindow::flipBackBuffer(true);
}

void drawPointer() {
    // A child playing with fingers needs no arrow, and it would sit under the finger.
    if (!surf_mouse || KInput::touchLeads()) return;
    surf_mouse->blitAlphaRect(0, 0, surf_mouse->getWidth(), surf_mouse->getHeight(),
                              KInput::getMouseX(), KInput::getMouseY(), false, false);
}

void setPointerSize(int size) {
    // Sizes outside 1 to 3 go to the nearest end: 0 becomes 1, 7 becomes 3.
    pointerSize = size < 1 ? 1 : size > 3 ? 3 : size;
}
