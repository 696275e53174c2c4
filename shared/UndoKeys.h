// The grown-up's undo keys, the same on both activity screens: Ctrl+Z undoes, Ctrl+Shift+Z
// and Ctrl+Y redo. Each press acts once, however long the keys are held.
#pragma once

#include "KInput.h"

// What the grown-up's keys or the child's buttons ask of a screen's history.
enum class UndoAction { none, undo, redo };

typedef bool (*UndoKeyTest)(EKeyboardLayout key);

struct UndoKeys {
    bool held = false;  // a combination was down last frame, so it has already acted
};

// What this frame's keys ask for: an undo or a redo on the frame the combination goes
// down, nothing while it stays down or without Ctrl.
UndoAction undoKeyPressed(UndoKeys &keys, UndoKeyTest keyDown = KInput::isPressed);
