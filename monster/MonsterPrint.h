// Printing the monster on show: the page-setup and print dialogs, then one page with a
// picture of the stage (the screen from x = 250 rightwards) drawn on white.
#pragma once

#include <cstdint>

struct HostPrintSession;

// The stage's size on screen, and so the printed picture's size in points.
const int kStageLeft = 250, kStageWidth = 390, kStageHeight = 480;

// Runs the dialogs and prints; says why in a message box when printing fails, and says
// nothing when the user cancels. The screen is drawn again afterwards.
void printMonster();

// Draws the placed parts alone on white into the back buffer and puts their picture on
// the session's page.
void generatePicture(HostPrintSession *session);

// The stage picture in print colours, from a 640 x 480 read-back of the screen (RGBA,
// bottom row first): kStageWidth x kStageHeight pixels, top row first, three 16-bit
// channels each. Pure white becomes 65535 on all three (paper); every other colour keeps
// its 8-bit value as the high byte.
void stagePicture(const uint8_t *screenBottomUp, uint16_t *picture);
