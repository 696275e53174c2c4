// The game window's size: the one given on the command line for this run, else the one
// chosen in the welcome window (automatic when neither says).
#pragma once

#include "StartupDialog.h"

// commandLine: -1 when not given, 0 automatic, 1 to 4 a scale.
void applyWindowSizeChoice(const DialogPreferences &dialog, int commandLine);
