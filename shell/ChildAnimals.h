// Drawing a child's animal from the sheet of sixteen (animals.tga, 128 x 128 each, four
// to a row) at any size, for the "Who's playing?" screen and the menu's badge.
#pragma once

class KGraphic;

constexpr int kAnimalSide = 128;

// The sheet, loaded and smoothed for drawing smaller than drawn.
KGraphic *loadAnimalSheet();
// Draws animal (0 .. 15) as a size x size square with its top-left corner at (x, y).
void drawAnimal(KGraphic *sheet, int animal, short x, short y, short size, float opacity = 1.0f);
