// Zimzam: a picture menu leading to two creative activities for young children.

#include <cstdio>

#include "CommandLine.h"
#include "GamepadChoice.h"
#include "HomeWarning.h"
#include "KMiscTools.h"
#include "MainLoop.h"
#include "Preferences.h"
#include "Splash.h"
#include "WindowSizeChoice.h"
#include "StartupDialog.h"

int main(int argc, char **argv) {
    CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.unknown) {
        fprintf(stderr, "%s: unknown option '%s'\n", argv[0], commandLine.unknown);
        printUsage(stderr, argv[0]);
        return 2;
    }
    if (commandLine.help) {
        printUsage(stdout, argv[0]);
        return 0;
    }

    KMiscTools::initMiscTools();
    // Every data file comes from the package's resources.
    KMiscTools::setFileSource(true);
    // The welcome window starts its full-screen box from the game's own setting.
    loadPrefs();
    if (commandLine.play)
        readDlgPreferences();
    else if (!ShowWelcomeDialog())
        return 0;
    applyGamepadChoice(dlgPreferences, commandLine.gamepad);
    applyWindowSizeChoice(dlgPreferences, commandLine.windowSize);

    openGameWindow();
    // Over the game's window, so a parent sees it before the child starts.
    warnWhenHomeIsUnwritable();
    doSplash();
    loadSharedObjects();
    runMenuLoop();
    shutDownGame();
    return 0;
}
