#include "BoardFromPicture.h"

#include <cstring>

#include "BoardHistory.h"
#include "BoardWork.h"
#include "PegBoards.h"

bool boardWorkFits(const std::vector<uint8_t> &work) {
    int32_t holes[kBoardRows][kBoardColumns];
    return readBoardWork(work, holes);
}

bool bringBackBoard(const std::vector<uint8_t> &work, int board) {
    int32_t holes[kBoardRows][kBoardColumns];
    if (!readBoardWork(work, holes)) return false;
    // Whatever is pending becomes a step first, so the picture's pegs are a step alone.
    noteBoardChanges(board, false);
    memcpy(allGrids[board], holes, sizeof holes);
    noteBoardChanges(board, false);
    return true;
}
