/*
 * Finds steps by comparing the watched monster with a copy taken earlier, so the code that moves
 * parts need not report anything. noteMonsterChanges turns the differences into a step and renews
 * the copy; undo and redo write stored entries back into allMonsters. One monster is watched at a
 * time, while every slot has a history of its own. A look, a number computed from the visible
 * parts, tells on return whether a history still fits its monster.
 */
#include "MonsterHistory.h"

#include <cstdint>
#include <cstring>

#include "BuiltMonsters.h"
#include "StepHistory.h"

struct EntryChange {
    int32_t entry;
    PlacedPart before, after;
};

typedef StepHistory<EntryChange, kMonsterStepSlots, kMonsterChangesKept> MonsterHistory;
static_assert(kMonsterEntries <= kMonsterChangesKept, "a clear of a full monster fits");

static MonsterHistory histories[kMonsterSlots];
// -1 while no monster is watched; the copy below then means nothing.
static int watchedMonster = -1;
static PlacedPart monsterWhenWatched[kMonsterEntries];

static bool isMonster(int monster) { return monster >= 1 && monster < kMonsterSlots; }

// What the child sees of an entry. A free entry's position is scratch (the screen writes
// the pointer there while nothing is carried) and is no change of the monster.
static bool sameOnStage(const PlacedPart &a, const PlacedPart &b) {
    if (holdsPart(a) != holdsPart(b)) return false;
    return !holdsPart(a) || (a.part == b.part && a.x == b.x && a.y == b.y);
}

static void recordWatchedMonster() {
    if (!isMonster(watchedMonster)) return;
    const PlacedPart *now = allMonsters[watchedMonster];
    // Counted first, because addStep is told the size of the step before its changes are filled
    // in. A part taken from entry 5 and dropped into free entry 2 gives one step of two changes.
    int changed = 0;
    for (int e = 1; e < kMonsterEntries; e++)
        if (!sameOnStage(now[e], monsterWhenWatched[e])) changed++;
    if (changed > 0) {
        EntryChange *out = addStep(histories[watchedMonster], changed, false);
        for (int e = 1; e < kMonsterEntries; e++)
            if (!sameOnStage(now[e], monsterWhenWatched[e])) *out++ = {e, monsterWhenWatched[e], now[e]};
    }
    // Copied even when nothing visible changed; from here on these entries count as recorded.
    memcpy(monsterWhenWatched, now, sizeof monsterWhenWatched);
}

void watchMonster(int monster) {
    watchedMonster = isMonster(monster) ? monster : -1;
    if (watchedMonster >= 0) memcpy(monsterWhenWatched, allMonsters[monster], sizeof monsterWhenWatched);
}

void noteMonsterChanges(int monsterOnShow, bool partCarried) {
    // Carrying delays the step only while the same monster is on show; after a switch the old
    // monster is recorded at once.
    if (partCarried && monsterOnShow == watchedMonster) return;
    recordWatchedMonster();
    if (monsterOnShow != watchedMonster) watchMonster(monsterOnShow);
}

bool canUndoMonster(int monster) { return isMonster(monster) && canUndoStep(histories[monster]); }

bool canRedoMonster(int monster) { return isMonster(monster) && canRedoStep(histories[monster]); }

// Entries are put back exactly as they were, so an undone throw or clear brings each part
// back into its own entry, under and over the same parts as before.
static void applyStep(int monster, const MonsterHistory &h, const HistoryStep &step, bool back) {
    // A step names an entry at most once, so the changes can be applied in the same order both
    // ways.
    for (int c = 0; c < step.items; c++) {
        const EntryChange &change = h.store[step.first + c];
        allMonsters[monster][change.entry] = back ? change.before : change.after;
    }
}

static bool moveThroughHistory(int monster, bool back) {
    if (!isMonster(monster)) return false;
    // Changes still pending become a step first, so undo takes those back before anything older.
    if (monster == watchedMonster) recordWatchedMonster();
    MonsterHistory &h = histories[monster];
    const HistoryStep *step = back ? stepToUndo(h) : stepToRedo(h);
    if (!step) return false;
    applyStep(monster, h, *step, back);
    // The copy is renewed, or the next note would record the undo itself as a new step.
    if (monster == watchedMonster) watchMonster(monster);
    return true;
}

bool undoMonster(int monster) { return moveThroughHistory(monster, true); }
bool redoMonster(int monster) { return moveThroughHistory(monster, false); }

static uint64_t monsterLook(int monster) {
    uint64_t look = kLookStart;
    for (int e = 1; e < kMonsterEntries; e++) {
        const PlacedPart &entry = allMonsters[monster][e];
        int32_t shown[3] = {0, 0, 0};
        // Free entries count as three zeros, so a leftover position does not alter the look. The
        // entry's place in the table does count.
        if (holdsPart(entry)) shown[0] = entry.part, shown[1] = entry.x, shown[2] = entry.y;
        for (int32_t v : shown) look = addToLook(look, uint32_t(v));
    }
    return look;
}

void rememberMonstersOnLeaving() {
    // Pending changes have to be recorded before watching stops, since the copy is not used
    // afterwards.
    recordWatchedMonster();
    watchedMonster = -1;
    for (int m = 1; m < kMonsterSlots; m++) histories[m].lookOnLeaving = monsterLook(m);
}

void forgetHistoriesOfChangedMonsters() {
    // A monster without steps is skipped, as there is nothing to forget.
    for (int m = 1; m < kMonsterSlots; m++)
        if (histories[m].count > 0 && histories[m].lookOnLeaving != monsterLook(m)) forgetSteps(histories[m]);
}

void forgetMonsterHistories() {
    for (MonsterHistory &h : histories) forgetSteps(h);
    watchedMonster = -1;
}

static HistoriesAside<MonsterHistory> historiesAside;

void putMonsterHistoriesAside(const std::string &child) {
    // Watching stops without recording, so pending changes must already have been noted; otherwise
    // they could land among another child's steps.
    watchedMonster = -1;
    historiesAside.putAside(child, histories);
}

void takeMonsterHistoriesBack(const std::string &child) {
    watchedMonster = -1;
    historiesAside.takeBack(child, histories);
}

size_t monsterHistoryBytes() { return sizeof histories + sizeof monsterWhenWatched; }
