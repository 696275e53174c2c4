/*
 * Turns the keys down this frame into at most one undo or redo, with keys.held telling a new press
 * from a continuing one.
 */
#include "UndoKeys.h"

UndoAction undoKeyPressed(UndoKeys &keys, UndoKeyTest keyDown) {
    bool ctrl = keyDown(K_KEY_LCONTROL) || keyDown(K_KEY_RCONTROL);
    bool shift = keyDown(K_KEY_LSHIFT) || keyDown(K_KEY_RSHIFT);
    UndoAction asked = UndoAction::none;
    if (ctrl && keyDown(K_KEY_Z)) asked = shift ? UndoAction::redo : UndoAction::undo;
    else if (ctrl && keyDown(K_KEY_Y)) asked = UndoAction::redo;
    // Read before held is overwritten; going from Ctrl+Z straight to Ctrl+Y asks for nothing until
    // a frame without either.
    bool fresh = !keys.held;
    keys.held = asked != UndoAction::none;
    return fresh ? asked : UndoAction::none;
}
