// Undo and redo for the built monsters. Each monster keeps its own list of steps for the
// whole run; a step is placing a part, moving one, throwing one away or clearing the
// monster, and stores only the entries it changed, as they were and as they became. The
// screen tells the history which monster is on show and whether a part is carried; the
// history compares the monster with how it was when the part was taken.
#pragma once

#include <cstddef>
#include <string>

// Steps each monster keeps at most, and changed entries at most in all its steps (a clear
// of a full monster changes 499). The oldest steps go first when either runs out.
constexpr int kMonsterStepSlots = 128;
constexpr int kMonsterChangesKept = 800;

// Starts watching a monster: what it holds now counts as recorded.
void watchMonster(int monster);
// Once a frame: while a part is carried nothing happens (its move or throw is not over);
// otherwise the watched monster's changes become one step and the monster on show is
// watched next.
void noteMonsterChanges(int monsterOnShow, bool partCarried);

bool canUndoMonster(int monster);
bool canRedoMonster(int monster);
// Takes back the monster's last step, or makes the last step taken back again. False,
// with nothing changed, when there is none.
bool undoMonster(int monster);
bool redoMonster(int monster);

// The screen is left: records what is pending and notes how every monster looks.
void rememberMonstersOnLeaving();
// The screen is entered and the monsters read again: a monster that does not look as it
// did when the screen was left forgets its history, which would no longer fit it.
void forgetHistoriesOfChangedMonsters();
void forgetMonsterHistories();
// Each child who plays keeps their own steps: the child who leaves puts theirs aside and
// the child who comes takes theirs back (none, the first time).
void putMonsterHistoriesAside(const std::string &child);
void takeMonsterHistoriesBack(const std::string &child);

// Memory the histories of all monsters take, in bytes.
size_t monsterHistoryBytes();
