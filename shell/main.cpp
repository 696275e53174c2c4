// Zimzam: a picture menu leading to two creative activities for young children.

#include "HomeWarning.h"
#include "KMiscTools.h"
#include "MainLoop.h"
#include "Splash.h"

int main(int, char **) {
    KMiscTools::initMiscTools();
    // Every data file comes from the package's resources.
    KMiscTools::setFileSource(true);
    // The start-up dialog is not there yet: the game goes on as if Play had been chosen.
    openGameWindow();
    // Over the game's window, so a parent sees it before the child starts.
    warnWhenHomeIsUnwritable();
    doSplash();
    loadSharedObjects();
    runMenuLoop();
    shutDownGame();
    return 0;
}
