// The ways to play for a child who cannot hold the mouse button while moving it: click to
// carry, the keyboard pointer and a larger pointer. They are kept in the welcome window's
// record and handed to the input and the pointer drawing when the game starts.
#pragma once

#include "StartupDialog.h"

struct AccessChoices {
    bool clickToCarry = false;
    bool keyboardPointer = false;
    int pointerSize = 1;  // 1 to 3 times as large
};

// The choices a record holds; a size beyond 3 reads as 3.
AccessChoices accessChoices(const DialogPreferences &record);
// Puts the choices in the record, keeping the bits of its byte that are not theirs; a size
// outside 1 to 3 is brought into that range.
void setAccessChoices(DialogPreferences &record, const AccessChoices &choices);
// Turns click to carry and the keyboard pointer on or off and sets the pointer's size.
void applyAccessChoice(const DialogPreferences &record);
