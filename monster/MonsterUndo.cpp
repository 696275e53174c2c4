/*
 * Turns button presses and typed keys into undo and redo steps on the current monster, once a
 * frame; a button press is served first and leaves the keys unasked for that frame.
 */
#include "MonsterUndo.h"

#include "BuiltMonsters.h"
#include "ButtonRelease.h"
#include "KInput.h"
#include "MonsterHistory.h"
#include "UndoButtons.h"

KGraphic *surf_undo = nullptr;

// In the strip above the stage, left of the arrows.
static UndoButtons buttons = undoButtonsAt(262, 14, 318, 14);
static UndoKeys keys;

void startMonsterUndo() {
    buttons.heldFromElsewhere = KInput::getLeftButtonState();
}

static void undoOrRedo(UndoAction action, bool byButton) {
    playUndoSound(action, byButton);
    if (action == UndoAction::undo) undoMonster(currentAlien);
    if (action == UndoAction::redo) redoMonster(currentAlien);
}

void serveMonsterUndo() {
    UndoAction pressed = serveUndoButtons(surf_undo, buttons, canUndoMonster(currentAlien), canRedoMonster(currentAlien));
    if (pressed != UndoAction::none) {
        undoOrRedo(pressed, true);
        // Held here until the button is up, so that one click takes one step.
        waitForButtonRelease();
        return;
    }
    UndoAction typed = undoKeyPressed(keys);
    // A key typed while a part is carried or the button is down is dropped, not saved for later.
    if (typed != UndoAction::none && inHand <= 0 && !KInput::getLeftButtonState()) undoOrRedo(typed, false);
}
