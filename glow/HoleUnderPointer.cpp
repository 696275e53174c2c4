/*
 * Turns a pointer position into a board hole, setting column and row only on a hit.
 */
#include "HoleUnderPointer.h"

#include "PegBoards.h"

bool holeUnderPointer(short x, short y, int &column, int &row) {
    int c = (x - kBoardLeft) / kHoleSize;
    int r = (y - kBoardTop) / kHoleSize;
    if (c < 0 || c >= kBoardColumns || r < 0 || r >= kBoardRows) return false;
    column = c;
    row = r;
    return true;
}
