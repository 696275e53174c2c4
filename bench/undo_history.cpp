// What undo costs. Every frame the screen shows its history the board or monster under the
// child's hand; at the end of a stroke, a sponge, a drop or a clear the history compares it
// with how it was and keeps what changed as a step. This times those calls on the frame
// loop (an idle frame, the end of the smallest and of the largest steps, an undo), and says
// how much memory the histories of all ten boards and all monsters take.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "BoardHistory.h"
#include "BuiltMonsters.h"
#include "MonsterClearing.h"
#include "MonsterHistory.h"
#include "PegBoards.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times `step` `runs` times; `before` runs untimed ahead of each (making the change).
void report(const char *what, int runs, const std::function<void()> &before, const std::function<void()> &step) {
    std::vector<double> ms;
    for (int i = 0; i < runs; i++) {
        before();
        auto start = Clock::now();
        step();
        ms.push_back(msSince(start));
    }
    std::sort(ms.begin(), ms.end());
    printf("  %-48s median %7.4f ms   95th %7.4f ms   worst %7.4f ms\n", what, ms[ms.size() / 2],
           ms[ms.size() * 95 / 100], ms.back());
}

int counter = 0;

void fillBoard(int pen) {
    for (auto &row : allGrids[0])
        for (int32_t &hole : row) hole = pen;
}

void fillMonster() {
    for (int e = 1; e < kMonsterEntries; e++) allMonsters[1][e] = {1 + e % 30, 260 + e % 300, 80 + e % 300};
}

}  // namespace

int main() {
    const int runs = 2000;
    printf("Undo history, %d runs each\n", runs);
    clearAllGrids();
    currentGrid = 0;
    watchBoard(0);
    report("board: a frame with nothing new", runs, [] {}, [] { noteBoardChanges(0, false); });
    report("board: a frame in the middle of a stroke", runs, [] { allGrids[0][3][counter++ % 32] = 2; },
           [] { noteBoardChanges(0, true); });
    report("board: the end of a one-peg stroke", runs, [] {
        counter++;
        allGrids[0][5][counter % 32] = counter % 10;
    },
           [] { noteBoardChanges(0, false); });
    report("board: the end of a sponge (all 672 holes)", runs, [] { fillBoard(counter++ % 10); },
           [] { noteBoardChanges(0, false); });
    report("board: undo of a whole-board step", runs / 10, [] {}, [] { undoBoard(0); });

    resetMonsters();
    currentAlien = 1;
    watchMonster(1);
    report("monster: a frame with nothing new", runs, [] {}, [] { noteMonsterChanges(1, false); });
    report("monster: the end of a drop", runs,
           [] {
               counter++;
               allMonsters[1][1 + counter % 40] = {1 + counter % 30, 300 + counter % 50, 200};
           },
           [] { noteMonsterChanges(1, false); });
    report("monster: the end of a clear of 499 parts", runs / 10, [] {
        fillMonster();
        noteMonsterChanges(1, false);
        for (PlacedPart &entry : allMonsters[1]) entry.part = 0;
    }, [] { noteMonsterChanges(1, false); });
    report("monster: undo of that clear", runs / 10, [] {
        fillMonster();
        noteMonsterChanges(1, false);
        for (PlacedPart &entry : allMonsters[1]) entry.part = 0;
        noteMonsterChanges(1, false);
    }, [] { undoMonster(1); });

    size_t boards = boardHistoryBytes(), monsters = monsterHistoryBytes();
    printf("  memory: ten boards %zu bytes, all monsters %zu bytes, together %.1f KiB (target under 1024 KiB)\n",
           boards, monsters, (boards + monsters) / 1024.0);
    return 0;
}
