/*
 * Holds the boards and empties them by filling their holes with kEmptyHole.
 */
#include "PegBoards.h"

#include "KSound.h"
#include "GameGlobals.h"

// Starts as zeros, which show as pegs of pen 0, so boards need emptying before first use.
int32_t allGrids[kBoardCount][kBoardRows][kBoardColumns];
int currentGrid = 0;
int currentPen = 4;

static void emptyBoard(int board) {
    for (auto &row : allGrids[board])
        for (int32_t &hole : row) hole = kEmptyHole;
}

void clearGrid() {
    if (snd_clear) snd_clear->playSample();
    if (currentGrid >= 0 && currentGrid < kBoardCount) emptyBoard(currentGrid);
}

void clearAllGrids() {
    for (int board = 0; board < kBoardCount; board++) emptyBoard(board);
}
