#include "PenPalette.h"

#include "KInput.h"
#include "PegBoards.h"

// Right edge (inclusive) of each pen's band; the bands follow the art, so they differ
// a little in width. The first band starts at the palette's left edge.
static const short kBandRight[kPenCount] = {117, 141, 166, 187, 211, 234, 259, 282, 306, 331, 370};
static const short kPaletteLeft = 90, kPaletteTop = 406, kPaletteBottom = 445;

int penInPalette(short x, short y) {
    if (x < kPaletteLeft || y < kPaletteTop || y > kPaletteBottom) return -1;
    for (int pen = 0; pen < kPenCount; pen++)
        if (x <= kBandRight[pen]) return pen;
    return -1;
}

void pickAcolor() {
    int pen = penInPalette(KInput::getMouseX(), KInput::getMouseY());
    if (pen >= 0) currentPen = pen;
}
