/*
 * Tries the keys upward without stopping early: holding F2 and F5 gives board 4.
 */
#include "BoardKeys.h"

#include "PegBoards.h"

int boardChosenByKeys(int current, KeyDownTest keyDown) {
    int board = current;
    for (int b = 0; b < kBoardCount; b++)
        if (keyDown(static_cast<EKeyboardLayout>(K_KEY_F1 + b))) board = b;
    return board;
}
