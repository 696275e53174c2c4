/*
 * Checks which pen lies under a pointer position, and that -1 comes back outside the palette. The
 * bands touch without a gap, so testing both ends of each one pins every border.
 */
#include <gtest/gtest.h>

#include "PenPalette.h"

TEST(PenPalette, EveryBandFromItsFirstToItsLastPixel) {
    // Widths run from 21 pixels for pen 3 to 39 for pen 10, so dividing by one width cannot find
    // the pen.
    const struct { int pen; short from, to; } bands[] = {
        {0, 90, 117},   {1, 118, 141}, {2, 142, 166}, {3, 167, 187},
        {4, 188, 211},  {5, 212, 234}, {6, 235, 259}, {7, 260, 282},
        {8, 283, 306},  {9, 307, 331}, {10, 332, 370},
    };
    for (const auto &band : bands) {
        EXPECT_EQ(penInPalette(band.from, 420), band.pen) << "x " << band.from;
        EXPECT_EQ(penInPalette(band.to, 420), band.pen) << "x " << band.to;
    }
}

TEST(PenPalette, OutsideThePaletteNoPen) {
    const struct { short x, y; int pen; } cases[] = {
        {331, 406, 9}, {332, 445, 10},          // top and bottom rows still count
        {200, 405, -1}, {200, 446, -1},         // one pixel above and below
        {89, 420, -1}, {371, 420, -1},          // one pixel left and right
        {-1, -1, -1}, {32767, 420, -1}, {200, -32768, -1},
    };
    for (const auto &k : cases)
        EXPECT_EQ(penInPalette(k.x, k.y), k.pen) << "at " << k.x << ", " << k.y;
}
