// What the benchmarks draw: a glow board with a peg in every hole, and a monster's stage
// with parts placed all over it.
#pragma once

#include <vector>

#include "BuiltMonsters.h"
#include "MonsterCatalogue.h"
#include "PegBoards.h"

// Every hole of board 0 holds a peg, the colour changing from hole to hole as a child's
// drawing would.
inline void fillGlowBoard() {
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) allGrids[0][r][c] = (c + r) % kPegColours;
}

// Places count parts of the current monster spread over the stage; returns the part
// numbers of its catalogue (empty when it has none, and nothing is placed).
inline std::vector<int> placeMonsterParts(int count) {
    std::vector<int> active;
    for (int i = 1; i < kPartRecords; i++)
        if (allParts[i].id > 0) active.push_back(i);
    for (int e = 1; e <= count && !active.empty(); e++)
        allMonsters[currentAlien][e] = {active[e % active.size()], 260 + (e * 37) % 300, (e * 53) % 400};
    return active;
}
