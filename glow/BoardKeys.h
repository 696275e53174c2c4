// The function keys that flip between boards: F1 shows board 0, ... F10 board 9.
#pragma once

#include "KInput.h"

typedef bool (*KeyDownTest)(EKeyboardLayout key);

// The board to show after this frame's keys: the highest function key held wins, and
// with none held the board stays as it is.
int boardChosenByKeys(int current, KeyDownTest keyDown = KInput::isPressed);
