/*
 * Lays out the undo and redo buttons, draws them and turns a press into an action, with
 * heldFromElsewhere carrying what the mouse button is doing from one call to the next.
 */
#include "UndoButtons.h"

#include "GameGlobals.h"
#include "KInput.h"
#include "KSound.h"

UndoButtons undoButtonsAt(int undoX, int undoY, int redoX, int redoY) {
    UndoButtons b;
    b.undo = {undoX, undoY, 0, 0, kUndoButtonSize, kUndoButtonSize};
    b.redo = {redoX, redoY, kUndoButtonSize, 0, kUndoButtonSize, kUndoButtonSize};
    return b;
}

UndoAction serveUndoButtons(KGraphic *sheet, UndoButtons &buttons, bool canUndo, bool canRedo) {
    // Both buttons are served before any return, so both are handled even when the press is
    // ignored.
    bool undoPressed = serveScreenButton(sheet, buttons.undo, canUndo);
    bool redoPressed = serveScreenButton(sheet, buttons.redo, canRedo);
    if (!KInput::getLeftButtonState()) {
        buttons.heldFromElsewhere = false;
        return UndoAction::none;
    }
    if (buttons.heldFromElsewhere) return UndoAction::none;
    if (undoPressed) return UndoAction::undo;
    if (redoPressed) return UndoAction::redo;
    // The button is down on neither picture: later calls return none until a call finds it
    // released.
    buttons.heldFromElsewhere = true;
    return UndoAction::none;
}

void playUndoSound(UndoAction action, bool byButton) {
    if (action == UndoAction::none) return;
    if (byButton && snd_click) snd_click->playSample();
    KSound *sound = action == UndoAction::undo ? snd_undo : snd_redo;
    if (sound) sound->playSample();
}
