/*
 * Checks the clearing of one board and of all boards, the sound that goes with it, and which hole
 * values show a peg. Boards, current board and sound are globals, so the tests that look for
 * emptied holes first fill every board.
 */
#include <gtest/gtest.h>

#include <climits>

#include "KSound.h"
#include "PegBoards.h"
#include "GameGlobals.h"

static void fillAll(int32_t value) {
    for (auto &board : allGrids)
        for (auto &row : board)
            for (int32_t &hole : row) hole = value;
}

TEST(PegBoards, ClearEmptiesOnlyTheBoardOnShow) {
    fillAll(3);
    currentGrid = 4;
    clearGrid();
    for (int b = 0; b < kBoardCount; b++)
        for (int r = 0; r < kBoardRows; r++)
            for (int c = 0; c < kBoardColumns; c++)
                ASSERT_EQ(allGrids[b][r][c], b == 4 ? kEmptyHole : 3) << b << " " << r << " " << c;
}

TEST(PegBoards, ClearPlaysTheClearingSoundAndClearAllIsSilent) {
    snd_clear = new KSound();
    ASSERT_TRUE(snd_clear->loadSample(ZIMZAM_DATA_DIR "/audio/clear.ogg", 100, false, 1));
    // The silent call has to come first, because after clearGrid the sound is already playing.
    clearAllGrids();
    EXPECT_FALSE(snd_clear->isPlaying());
    clearGrid();
    EXPECT_TRUE(snd_clear->isPlaying());
    delete snd_clear;
    // The pointer is global, so it must not go on pointing at the deleted sound.
    snd_clear = nullptr;
}

TEST(PegBoards, ClearAllEmptiesEveryBoard) {
    fillAll(-7);
    clearAllGrids();
    for (auto &board : allGrids)
        for (auto &row : board)
            for (int32_t hole : row) ASSERT_EQ(hole, kEmptyHole);
}

TEST(PegBoards, OnlyPegColoursShowAPeg) {
    const struct { int32_t value; bool peg; } cases[] = {
        {0, true}, {9, true}, {10, false}, {11, false}, {-1, false}, {INT_MIN, false}, {INT_MAX, false},
    };
    for (const auto &k : cases) EXPECT_EQ(holeShowsPeg(k.value), k.peg) << k.value;
}
