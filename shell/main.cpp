// Zimzam: a picture menu leading to two creative activities for young children.

#include <cstdio>

#include "AccessChoice.h"
#include "BackgroundSave.h"
#include "Children.h"
#include "CommandLine.h"
#include "GamepadChoice.h"
#include "HomeWarning.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MainLoop.h"
#include "OneGame.h"
#include "Preferences.h"
#include "Settings.h"
#include "SettingsApplied.h"
#include "Splash.h"
#include "WindowSizeChoice.h"
#include "StartupDialog.h"

// What a game ending in haste (told to end while stuck, or its display lost) still does.
static void writeWhatWaits() {
    writeWaitingFiles(1000);
}

int main(int argc, char **argv) {
    KMiscTools::initMiscTools();
    // Every data file comes from the package's resources.
    KMiscTools::setFileSource(true);
    // Before anything is said, so that even the usage speaks the user's language.
    KLanguage::initLanguage();

    CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.unknown) {
        printUnknownOption(stderr, argv[0], commandLine.unknown);
        return 2;
    }
    if (commandLine.help) {
        printUsage(stdout, argv[0]);
        return 0;
    }
    if (commandLine.version) {
        printVersion(stdout);
        return 0;
    }

    loadSettings(stderr);
    if (commandLine.play) setFromCommandLine(kSettingSkipWelcome, 1);
    if (commandLine.gamepad) setFromCommandLine(kSettingGamepad, 1);
    if (commandLine.windowSize >= 0) setFromCommandLine(kSettingWindowSize, commandLine.windowSize);
    if (commandLine.printSettings) {
        printSettings(stdout);
        return 0;
    }

    // Whatever the display or the frame loop do, being told to end saves the work and ends.
    KWindow::endWhenTold(writeWhatWaits,
                         _("zimzam: the connection to the display was lost; the game's work is saved and it ends\n"),
                         _("zimzam: the display refused a request (error %d, request %d.%d); the game goes on\n"));
    int exitStatus = 0;
    if (!claimTheGame(&exitStatus)) return exitStatus;
    // The welcome window starts its full-screen box from the game's own setting.
    loadPrefs();
    applySettingsToPreferences();
    if (settingFlag(kSettingSkipWelcome)) {
        readDlgPreferences();
        applySettingsToDialogRecord(dlgPreferences);
    } else if (!ShowWelcomeDialog()) {
        return 0;
    }
    applyGamepadChoice(dlgPreferences, settings[kSettingGamepad].source == kFromCommandLine);
    applyAccessChoice(dlgPreferences);
    KWindow::allowQuit(settingFlag(kSettingAllowQuit));
    // A size a grown-up locked wins over the command line too.
    applyWindowSizeChoice(dlgPreferences, settings[kSettingWindowSize].source == kFromCommandLine
                                              ? static_cast<int>(settingNumber(kSettingWindowSize))
                                              : -1);

    // The welcome window may have named, renamed or removed children.
    settleChildren();
    openGameWindow();
    // Over the game's window, so a parent sees it before the child starts.
    warnWhenHomeIsUnwritable();
    doSplash();
    loadSharedObjects();
    runMenuLoop();
    shutDownGame();
    return 0;
}
