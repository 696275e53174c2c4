// Undo and redo for the glow boards. Each board keeps its own list of steps for the whole
// run; a step is one stroke (press, drag, release) or one sponge, and stores only the holes
// it changed. The screen tells the history which board is under the child's hand and when a
// stroke ends; the history compares the board with how it was when the stroke began.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Each board keeps at least this many steps, however large they are; small steps (a peg,
// a short line) fit many more, up to kBoardStepSlots.
constexpr int kBoardStepsKept = 100;
constexpr int kBoardStepSlots = 250;

// Starts watching a board: what it holds now counts as recorded.
void watchBoard(int board);
// Once a frame: while a stroke is under way on the watched board nothing happens; otherwise
// the watched board's changes become one step and the board on show is watched next.
void noteBoardChanges(int boardOnShow, bool strokeUnderWay);

bool canUndoBoard(int board);
bool canRedoBoard(int board);
// Takes back the board's last step, or makes the last step taken back again. False, with
// nothing changed, when there is none.
bool undoBoard(int board);
bool redoBoard(int board);

// The screen is left: records what is pending and notes how every board looks.
void rememberBoardsOnLeaving();
// The screen is entered and the boards read again: a board that does not look as it did
// when the screen was left (its file was changed or lost) forgets its history, which would
// no longer fit it.
void forgetHistoriesOfChangedBoards();
// Forgets every board's steps (a fresh start, as for a new run).
void forgetBoardHistories();
// Each child who plays keeps their own steps: the child who leaves puts theirs aside and
// the child who comes takes theirs back (none, the first time).
void putBoardHistoriesAside(const std::string &child);
void takeBoardHistoriesBack(const std::string &child);

// Memory the histories of all ten boards take, in bytes.
size_t boardHistoryBytes();
