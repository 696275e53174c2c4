// Polled input, read at the moment of the call: the pointer's position, the mouse button,
// whether a key is held, and showing or hiding the system pointer over our windows.
#pragma once

#include <cstdint>

struct HostWindow;

// The pointer relative to the top-left pixel of the game's picture: the full-screen
// picture while one is shown, else the window's content area (the screen without a
// window). Not clamped: outside the picture the values are negative or too large.
void hostPointerPosition(HostWindow *window, int *x, int *y);

// Moves the system pointer onto pixel (x, y) of the game's picture (full screen or window,
// as hostPointerPosition reads it), so that the next readings there answer (x, y).
void hostWarpPointer(HostWindow *window, int x, int y);

// True while the primary mouse button is down.
bool hostLeftButtonDown();

// True while the key of the given virtual key code is held, as of the last event pump.
bool hostKeyDown(uint16_t keyCode);

void hostShowPointer();
void hostHidePointer();
