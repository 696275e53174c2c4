// The palette printed on the glow screen's background: ten colour bands and the eraser.
#pragma once

// The pen whose band holds (x, y), or -1 when the point is outside the palette.
int penInPalette(short x, short y);

// Takes the pen under the pointer as the current pen when the pointer is on the palette.
void pickAcolor();
