// The buttons of the monster screen: Clear and Print at the bottom, the bin, and the
// two arrows that switch monsters; and the switch itself.
#pragma once

class KGraphic;

extern int bottomButtonsY;  // top of the Clear button; Print sits 15 pixels higher
extern int binButtonY;      // top of the bin

// Draws and serves the buttons for one frame from the buttons sheet.
void doButtons(KGraphic *buttons);
// Show the previous or next monster, wrapping round; nothing while a part is carried.
void previousMonster();
void nextMonster();

// The monster number one step (-1 or +1) from `current`, wrapping within 1 .. `count`.
int neighbourMonster(int current, int step, int count);
