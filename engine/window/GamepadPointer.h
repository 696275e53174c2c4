// The pointer and the left button as KInput reports them: the mouse's, or the gamepad's
// when it moved or pressed last. The gamepad's pointer moves with the time that passed
// between two readings, stays on the game's picture, and carries the system pointer
// along so that the mouse goes on from where the gamepad left it.
#pragma once

struct HostWindow;

void pointerPosition(HostWindow *window, int *x, int *y);
bool pointerButtonDown(HostWindow *window);
// True while a gamepad's B button is held (and the gamepad pointer is on).
bool gamepadEscapeHeld();
// Starts over with the mouse leading, as when input starts.
void resetGamepadPointer();
