// The undo and redo buttons both activity screens show, drawn from their own sheet,
// "data\gfx\undobtns.tga": the undo picture at its left, the redo picture beside it.
#pragma once

#include "ScreenButton.h"
#include "UndoKeys.h"

class KGraphic;

constexpr int kUndoButtonSize = 48;

struct UndoButtons {
    ScreenButton undo, redo;
    // The mouse button went down away from these two (a stroke, a carried part) and is
    // still down: sliding over them then does nothing.
    bool heldFromElsewhere = false;
};

// The two buttons with their top-left corners at these places.
UndoButtons undoButtonsAt(int undoX, int undoY, int redoX, int redoY);

// Draws both buttons, each faded when it has nothing to do, and returns what a press on
// one of them asks for. The caller acts, then waits for the button's release.
UndoAction serveUndoButtons(KGraphic *sheet, UndoButtons &buttons, bool canUndo, bool canRedo);

// The sound of a step taken back or made again; a button adds its click.
void playUndoSound(UndoAction action, bool byButton);
