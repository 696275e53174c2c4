// The spine of the program between the start-up dialog and the exit: opening the game
// window, the objects every screen shares, the menu loop and the orderly shutdown.
#pragma once

// Opens the window (full screen unless the preferences, read before, say otherwise) and
// hides the system pointer.
void openGameWindow();
// Loads the pointer picture, the menu, the three effect sounds, and starts the intro music.
void loadSharedObjects();
// One turn of the menu loop: a menu frame, whatever was chosen in it, the pointer, the
// display-mode keys and the flip.
void menuTurn();
// Menu turns until the window is asked to quit.
void runMenuLoop();
// Saves the preferences and releases everything, the window last.
void shutDownGame();
