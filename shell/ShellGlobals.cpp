/*
 * Holds the window, pointer picture and sounds the screens share, null at first.
 */
#include "ShellGlobals.h"

#include "KWindow.h"

KWindow *gameWindow = nullptr;
KGraphic *surf_mouse = nullptr;
KSound *snd_click = nullptr;
KSound *snd_clear = nullptr;
KSound *snd_cloud = nullptr;
KSound *snd_music = nullptr;

void flipScreen() {
    KWindow::flipBackBuffer(true);
}
