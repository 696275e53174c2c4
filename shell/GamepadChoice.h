// Whether a gamepad moves the pointer, and how fast: on when the welcome window's gamepad
// box was ticked or the command line asked for it, at the speed chosen in the window.
#pragma once

#include "StartupDialog.h"

void applyGamepadChoice(const DialogPreferences &dialog, bool askedOnCommandLine);
