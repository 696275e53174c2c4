#include "WindowSizeChoice.h"

#include "KWindow.h"

void applyWindowSizeChoice(const DialogPreferences &dialog, int commandLine) {
    int size = commandLine >= 0 ? commandLine : dialog.dlgWindowSize;
    // A record from elsewhere may hold anything; what the window cannot show is automatic.
    if (size < 0 || size > KWindow::kLargestWindowScale) size = 0;
    KWindow::_windowSizeChoice = size;
}
