/*
 * Pins the step from a pointer pixel to a board hole at the board's edges, then checks that
 * holeScreenX and holeScreenY, which go the other way, agree with it.
 */
#include <gtest/gtest.h>

#include "HoleUnderPointer.h"

struct PointerCase {
    short x, y;
    bool onHole;
    int column, row;
};

TEST(HoleUnderPointer, EdgesOfTheBoard) {
    const PointerCase cases[] = {
        {55, 22, true, 0, 0},     // truncation toward zero widens the first column and row
        {54, 22, false, 0, 0},
        {55, 21, false, 0, 0},
        {85, 52, true, 0, 0},
        {86, 53, true, 1, 1},
        {581, 372, true, 31, 20}, // last hole's bottom-right pixel
        {582, 372, false, 0, 0},
        {581, 373, false, 0, 0},
        {-5, -5, false, 0, 0},    // pointer off the window
        {32767, 200, false, 0, 0},
        {-32768, 200, false, 0, 0},
    };
    for (const PointerCase &k : cases) {
        int column = -1, row = -1;
        bool onHole = holeUnderPointer(k.x, k.y, column, row);
        EXPECT_EQ(onHole, k.onHole) << "at " << k.x << ", " << k.y;
        // Column and row are compared only on a hit, so the 0, 0 of the misses is a filler.
        if (k.onHole && onHole) {
            EXPECT_EQ(column, k.column) << "at " << k.x << ", " << k.y;
            EXPECT_EQ(row, k.row) << "at " << k.x << ", " << k.y;
        }
    }
}

TEST(HoleUnderPointer, HoleDrawnWhereThePointerFindsIt) {
    int column, row;
    ASSERT_TRUE(holeUnderPointer(holeScreenX(7) + 8, holeScreenY(13) + 8, column, row));
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 13);
    // Column 31 starts at 566 and the table above ends it at 581, which makes a hole 16 pixels
    // wide.
    EXPECT_EQ(holeScreenX(31), 566);
    EXPECT_EQ(holeScreenY(20), 357);
}
