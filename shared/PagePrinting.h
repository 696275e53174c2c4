// Printing one picture of an activity through the desktop: the page-setup dialog, then the
// print dialog, then one page that the activity fills with its picture.
#pragma once

#include <cstdint>

struct HostPrintSession;

// Runs the dialogs with the desktop's pointer showing and prints; says why in a message
// box when printing fails, and says nothing when the user cancels. Print to File offers
// fileName. drawPage puts the picture on the session's page; it may draw over the
// screen's back buffer, which the caller draws again afterwards.
void printPage(const char *fileName, void (*drawPage)(HostPrintSession *session));

// The game picture's rectangle (x, y, width, height) in print colours, from the 640 x 480
// picture (RGBA, top row first): three 16-bit channels a pixel, top row first. Pure white
// becomes 65535 on all three (paper); every other colour keeps its 8-bit value as the high
// byte.
void printColours(const uint8_t *screen, int x, int y, int width, int height, uint16_t *picture);
