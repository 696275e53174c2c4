// The program's entry: sets up the paths, opens the game window and runs frames until
// the player quits, then releases everything in order.
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "ShellGlobals.h"

int main(int, char **) {
    KMiscTools::initMiscTools();
    KMiscTools::setFileSource(true);

    gameWindow = new KWindow();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    KInput::hidePointer();

    KGraphic::setClearColor(0, 0, 0, 1);
    while (!KWindow::isQuit()) {
        KGraphic::setDefaultWorldView();
        KGraphic::setWorldView(0, 0, 0, 1, true);
        KWindow::flipBackBuffer(true);
    }

    KInput::showPointer();
    delete gameWindow;
    gameWindow = nullptr;
    return 0;
}
