// A line of text drawn into pixels with the desktop's fonts (Pango through Cairo), for the
// few words the game shows grown-ups.
#pragma once

#include "HostPictureFile.h"

// White text with a dark outline, pixelHeight tall, cut with an ellipsis to maxWidth.
// False, with *pixels emptied, for empty text or when it cannot be drawn.
bool hostTextPixels(const char *text, int pixelHeight, int maxWidth, HostPixels *pixels);
