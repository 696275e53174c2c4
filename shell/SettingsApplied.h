// What the grown-up's settings do to the game's own choices: a value written in a settings
// file replaces the saved choice at every start, a locked one cannot be changed while the
// game runs, and printing can be taken away altogether.
#pragma once

#include "StartupDialog.h"

// After loadPrefs: full screen, the two volumes and printing.
void applySettingsToPreferences();
// After the welcome window's record is read: the gamepad and its speed, the window size,
// and the pointer's mode, keys and size.
void applySettingsToDialogRecord(DialogPreferences &record);
// Whether the options screen's boxes may be changed.
bool fullScreenChoiceOpen();
bool printingChoiceOpen();
