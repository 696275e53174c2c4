// Where the holes of a board sit on the screen, and which hole the pointer is over.
#pragma once

constexpr int kBoardLeft = 70;  // screen position of hole (0, 0)
constexpr int kBoardTop = 37;
constexpr int kHoleSize = 16;

inline short holeScreenX(int column) { return static_cast<short>(kBoardLeft + kHoleSize * column); }
inline short holeScreenY(int row) { return static_cast<short>(kBoardTop + kHoleSize * row); }

// The hole under the pointer, if any. The divisions truncate toward zero, so the first
// column and row also answer to the 15 pixels before the board's edge.
bool holeUnderPointer(short x, short y, int &column, int &row);
