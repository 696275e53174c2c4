// Printing the monster on show: the page-setup and print dialogs, then one page with a
// picture of the stage (the screen from x = 250 rightwards) drawn on white.
#pragma once

#include <cstdint>

struct HostPrintSession;

// The stage's size on screen, and so the printed picture's size in points.
const int kStageLeft = 250, kStageWidth = 390, kStageHeight = 480;

// The Print button was pressed: the screen prints before it draws its next frame, so the
// picture drawn for the page never spoils a frame under way.
extern bool printAsked;

// Runs the dialogs and prints; says why in a message box when printing fails, and says
// nothing when the user cancels. The picture is drawn over the back buffer: the screen
// draws its whole frame afterwards.
void printMonster();

// Draws the placed parts alone on white into the back buffer and puts their picture on
// the session's page.
void generatePicture(HostPrintSession *session);

// The stage picture in print colours, from the 640 x 480 game picture (RGBA, top row
// first): kStageWidth x kStageHeight pixels, top row first, three 16-bit channels each.
// Pure white becomes 65535 on all three (paper); every other colour keeps its 8-bit
// value as the high byte.
void stagePicture(const uint8_t *screen, uint16_t *picture);
