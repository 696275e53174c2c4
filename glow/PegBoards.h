// The ten glow-peg boards, the pen numbering and the two ways of emptying boards.
#pragma once

#include <cstdint>

constexpr int kBoardCount = 10;
constexpr int kBoardColumns = 32;
constexpr int kBoardRows = 21;
constexpr int kHolesPerBoard = kBoardColumns * kBoardRows;

// A hole holds the pen last planted in it: 0 to 9 are peg colours, 10 is empty.
// Pens are numbered the same way, so planting the eraser empties a hole.
constexpr int kPegColours = 10;
constexpr int kEmptyHole = 10;
constexpr int kEraserPen = kEmptyHole;
constexpr int kPenCount = kEraserPen + 1;

// Hole (column c, row r) of board b is allGrids[b][r][c]; the array's memory order is
// the order of the boards file.
extern int32_t allGrids[kBoardCount][kBoardRows][kBoardColumns];
extern int currentGrid;  // board on show, 0 to 9
extern int currentPen;   // pen planted by a click, 0 to 10

// Empties the board on show, with the clearing sound.
void clearGrid();
// Empties all ten boards, silently.
void clearAllGrids();

// True when a hole value shows a peg. Anything else (empty, or a value no pen ever
// wrote, as a damaged file might hold) shows as an empty hole.
inline bool holeShowsPeg(int32_t value) {
    return value >= 0 && value < kPegColours;
}
