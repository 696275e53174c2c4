// Waiting for the mouse button or a key to come up, so that one click or press acts once.
#pragma once

#include "KInput.h"

// Pumps window events (at least once) until the left mouse button is up. Draws nothing.
void waitForButtonRelease();
// Pumps window events until the key is up. Draws nothing.
void waitForKeyRelease(EKeyboardLayout key);
