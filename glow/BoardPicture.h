// The glow board as a picture to keep or print: the board in its frame with its pegs, as
// on screen, without the palette, the panels, the buttons or the pointer.
#pragma once

#include "Camera.h"

struct TwinklaVisit;

// The board's frame on the screen.
extern const PictureArea kBoardPicture;

// Draws the screen's background and the pegs of the board on show, nothing else.
void drawBoardForKeeping(TwinklaVisit &visit);
// Keeps the board as a picture in the pictures folder (with the camera's sound and flash).
void keepBoardPicture(TwinklaVisit &visit);
// Prints the board through the page-setup and print dialogs, as it looks on screen.
void printBoard(TwinklaVisit &visit);
