// The glow board as a picture to keep or print: the board in its frame with its pegs, as
// on screen, without the palette, the panels, the buttons or the pointer.
#pragma once

#include "Camera.h"
#include "GlowPictures.h"

// The board's frame on the screen.
extern const PictureArea kBoardPicture;

// Draws the screen's background and the board's pegs, nothing else: a card's ghosts are
// not pegs and stay out of the picture.
void drawBoardForKeeping(const GlowPictures &pictures, int board);
// Keeps the board as a picture in the pictures folder (with the camera's sound and flash).
void keepBoardPicture(const GlowPictures &pictures, int board, Camera &camera);
// Prints the board through the page-setup and print dialogs, as it looks on screen.
void printBoard(const GlowPictures &pictures, int board);
