// Undo and redo on the glow boards, driven as the screen drives the history: strokes
// planted hole by hole with the button held, sponges, board switches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BoardHistory.h"
#include "PegBoards.h"

namespace {

struct Hole {
    int column, row;
};

enum class Op { stroke, sponge, undo, redo, strokeThenSwitch };

struct Step {
    Op op;
    int board;
    int pen = 0;
    std::vector<Hole> holes = {};
    int nextBoard = 0;  // strokeThenSwitch: the board a function key shows while the button is held
};

struct Expect {
    int board, column, row, value;
};

struct HistoryCase {
    const char *name;
    std::vector<Step> steps;
    std::vector<Expect> holes;
    bool canUndo, canRedo;  // of the board of the first expectation
};

class BoardHistory : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllGrids();
        forgetBoardHistories();
        currentGrid = 0;
        watchBoard(0);
    }

    // The screen's frame: the board under the hand, planted while the button is held,
    // noted on every frame.
    static void stroke(int board, int pen, const std::vector<Hole> &holes) {
        noteBoardChanges(board, false);
        for (const Hole &h : holes) {
            allGrids[board][h.row][h.column] = pen;
            noteBoardChanges(board, true);
        }
    }

    static void play(const Step &s) {
        switch (s.op) {
        case Op::stroke:
            stroke(s.board, s.pen, s.holes);
            noteBoardChanges(s.board, false);
            break;
        case Op::strokeThenSwitch:
            stroke(s.board, s.pen, s.holes);
            noteBoardChanges(s.nextBoard, true);
            stroke(s.nextBoard, s.pen, {{9, 9}});
            noteBoardChanges(s.nextBoard, false);
            break;
        case Op::sponge:
            currentGrid = s.board;
            noteBoardChanges(s.board, false);
            clearGrid();
            noteBoardChanges(s.board, false);
            break;
        case Op::undo:
            undoBoard(s.board);
            break;
        case Op::redo:
            redoBoard(s.board);
            break;
        }
    }
};

const std::vector<Hole> kLine = {{1, 1}, {2, 1}, {3, 1}};

TEST_F(BoardHistory, PlaysEachHistoryToTheBoardItShouldShow) {
    const HistoryCase cases[] = {
        {"a stroke is one step",
         {{Op::stroke, 0, 2, kLine}, {Op::undo, 0}},
         {{0, 1, 1, 10}, {0, 2, 1, 10}, {0, 3, 1, 10}},
         false, true},
        {"redo makes the stroke again",
         {{Op::stroke, 0, 2, kLine}, {Op::undo, 0}, {Op::redo, 0}},
         {{0, 1, 1, 2}, {0, 3, 1, 2}},
         true, false},
        {"undo past the start changes nothing, and redo still works",
         {{Op::stroke, 0, 2, kLine}, {Op::undo, 0}, {Op::undo, 0}, {Op::undo, 0}, {Op::redo, 0}},
         {{0, 1, 1, 2}},
         true, false},
        {"an undone stroke brings back the colours it painted over",
         {{Op::stroke, 0, 2, kLine}, {Op::stroke, 0, 7, {{2, 1}, {2, 2}}}, {Op::undo, 0}},
         {{0, 2, 1, 2}, {0, 2, 2, 10}, {0, 1, 1, 2}},
         true, true},
        {"a new stroke after an undo drops what could be made again",
         {{Op::stroke, 0, 2, {{1, 1}}}, {Op::stroke, 0, 3, {{2, 2}}}, {Op::undo, 0}, {Op::stroke, 0, 4, {{5, 5}}},
          {Op::redo, 0}},
         {{0, 1, 1, 2}, {0, 2, 2, 10}, {0, 5, 5, 4}},
         true, false},
        {"each board keeps its own history",
         {{Op::stroke, 0, 2, {{1, 1}}}, {Op::stroke, 1, 5, {{1, 1}}}, {Op::stroke, 0, 6, {{4, 4}}}, {Op::undo, 1}},
         {{1, 1, 1, 10}, {0, 1, 1, 2}, {0, 4, 4, 6}},
         false, true},
        {"the sponge undone brings back the whole board, then the strokes go one by one",
         {{Op::stroke, 3, 2, kLine}, {Op::stroke, 3, 8, {{20, 15}, {31, 20}}}, {Op::sponge, 3}, {Op::undo, 3}},
         {{3, 1, 1, 2}, {3, 3, 1, 2}, {3, 20, 15, 8}, {3, 31, 20, 8}},
         true, true},
        {"a sponge on an empty board is no step and keeps what can be made again",
         {{Op::stroke, 4, 2, {{1, 1}}}, {Op::undo, 4}, {Op::sponge, 4}, {Op::redo, 4}},
         {{4, 1, 1, 2}},
         true, false},
        {"a board switched in the middle of a stroke ends its step there",
         {{Op::strokeThenSwitch, 0, 2, kLine, 5}, {Op::undo, 5}},
         {{5, 9, 9, 10}, {0, 1, 1, 2}, {0, 3, 1, 2}},
         false, true},
    };
    for (const HistoryCase &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        for (const Step &s : k.steps) play(s);
        for (const Expect &e : k.holes) EXPECT_EQ(allGrids[e.board][e.row][e.column], e.value) << e.column << "," << e.row;
        EXPECT_EQ(canUndoBoard(k.holes[0].board), k.canUndo);
        EXPECT_EQ(canRedoBoard(k.holes[0].board), k.canRedo);
    }
}

// A hole holding a value no pen writes (a damaged file) shows as empty; the sponge and
// its undo keep it looking empty and bring the real pegs back.
TEST_F(BoardHistory, AStrangeHoleValueComesBackEmpty) {
    allGrids[0][0][0] = 1000;
    allGrids[0][0][1] = -3;
    allGrids[0][0][2] = 6;
    watchBoard(0);
    play({Op::sponge, 0});
    ASSERT_TRUE(undoBoard(0));
    EXPECT_FALSE(holeShowsPeg(allGrids[0][0][0]));
    EXPECT_FALSE(holeShowsPeg(allGrids[0][0][1]));
    EXPECT_EQ(allGrids[0][0][2], 6);
}

static void fillBoard(int board, int pen) {
    for (auto &row : allGrids[board])
        for (int32_t &hole : row) hole = pen;
}

// Every step changes all 672 holes, the largest a step can be; the board must still go
// back at least 100 of them, each to exactly what it showed.
TEST_F(BoardHistory, KeepsAtLeastAHundredOfTheLargestSteps) {
    const int steps = kBoardStepsKept + 30;
    for (int s = 1; s <= steps; s++) {
        fillBoard(2, s % 10);
        noteBoardChanges(2, false);
        // A dense step beside a sparse one on another board, so their stores stay apart.
        allGrids[7][s % kBoardRows][0] = s % 10;
        noteBoardChanges(7, false);
        noteBoardChanges(2, false);
    }
    for (int back = 1; back <= kBoardStepsKept; back++) {
        ASSERT_TRUE(undoBoard(2)) << back;
        ASSERT_EQ(allGrids[2][0][0], (steps - back) % 10) << back;
        ASSERT_EQ(allGrids[2][20][31], (steps - back) % 10) << back;
    }
    for (int again = 1; again <= kBoardStepsKept; again++) ASSERT_TRUE(redoBoard(2));
    EXPECT_EQ(allGrids[2][10][10], steps % 10);
}

// Many small steps: the oldest go when the slots run out, and what is left still takes
// the board back exactly.
TEST_F(BoardHistory, TheOldestStepsGoFirst) {
    const int pegs = kBoardStepSlots + 50;
    for (int p = 0; p < pegs; p++) {
        allGrids[1][p / kBoardColumns][p % kBoardColumns] = p % 10;
        noteBoardChanges(1, false);
    }
    int undone = 0;
    while (undoBoard(1)) undone++;
    EXPECT_EQ(undone, kBoardStepSlots);
    for (int p = 0; p < pegs; p++)
        ASSERT_EQ(allGrids[1][p / kBoardColumns][p % kBoardColumns], p < 50 ? p % 10 : kEmptyHole) << p;
}

TEST_F(BoardHistory, ABoardChangedWhileTheScreenWasClosedForgetsItsHistory) {
    play({Op::stroke, 0, 2, kLine});
    play({Op::stroke, 6, 3, kLine});
    rememberBoardsOnLeaving();
    // The screen is opened again: the boards come back from the file, board 6 different.
    allGrids[6][0][0] = 9;
    forgetHistoriesOfChangedBoards();
    EXPECT_TRUE(canUndoBoard(0));
    EXPECT_FALSE(canUndoBoard(6));
    EXPECT_TRUE(undoBoard(0));
    EXPECT_EQ(allGrids[0][1][1], kEmptyHole);
}

}  // namespace

namespace {

// Two children take turns: each finds their own steps when they come back, and never the
// other's.
TEST_F(BoardHistory, EachChildFindsTheirOwnStepsAgain) {
    stroke(0, 3, {{1, 1}, {2, 1}});
    noteBoardChanges(0, false);
    rememberBoardsOnLeaving();
    putBoardHistoriesAside("mia");

    takeBoardHistoriesBack("leo");
    EXPECT_FALSE(canUndoBoard(0)) << "Leo starts with none of Mia's steps";
    clearAllGrids();
    watchBoard(0);
    stroke(0, 5, {{7, 7}});
    noteBoardChanges(0, false);
    rememberBoardsOnLeaving();
    putBoardHistoriesAside("leo");

    // Mia's boards come back as she left them, and with them her steps.
    clearAllGrids();
    allGrids[0][1][1] = allGrids[0][1][2] = 3;
    takeBoardHistoriesBack("mia");
    forgetHistoriesOfChangedBoards();
    ASSERT_TRUE(canUndoBoard(0));
    EXPECT_TRUE(undoBoard(0));
    EXPECT_EQ(allGrids[0][1][1], kEmptyHole);
    EXPECT_FALSE(canUndoBoard(0)) << "one step of Mia's, none of Leo's";
}

}  // namespace
