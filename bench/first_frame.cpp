// Time from the program's start to its first flipped frame: opening the display, the
// window and its context, and one frame.
#include <cstdio>

#include "HostClock.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

int main() {
    uint64_t start = hostMicroseconds();
    KMiscTools::initMiscTools();
    KMiscTools::setFileSource(true);
    KWindow *window = new KWindow();
    uint64_t constructed = hostMicroseconds();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    uint64_t opened = hostMicroseconds();
    KGraphic::setDefaultWorldView();
    KWindow::flipBackBuffer(true);
    uint64_t flipped = hostMicroseconds();
    printf("start to first flip: %.1f ms (display %.1f ms, window and context %.1f ms, first frame %.1f ms)\n",
           (flipped - start) / 1000.0, (constructed - start) / 1000.0, (opened - constructed) / 1000.0,
           (flipped - opened) / 1000.0);
    delete window;
    return 0;
}
