#include "MonsterHistory.h"

#include <cstdint>
#include <cstring>

#include "BuiltMonsters.h"

struct EntryChange {
    int32_t entry;
    PlacedPart before, after;
};

struct MonsterStep {
    uint16_t first;  // first change in the monster's store
    uint16_t changes;
};

struct MonsterHistory {
    MonsterStep steps[kMonsterStepSlots];
    int count;  // steps kept, oldest first
    int done;   // of which this many are in force; the rest can be made again
    EntryChange store[kMonsterChangesKept];
    uint64_t lookOnLeaving;
};
static_assert(kMonsterEntries <= kMonsterChangesKept, "a clear of a full monster fits");

static MonsterHistory histories[kMonsterSlots];
static int watchedMonster = -1;
static PlacedPart monsterWhenWatched[kMonsterEntries];

static bool isMonster(int monster) { return monster >= 1 && monster < kMonsterSlots; }

// What the child sees of an entry. A free entry's position is scratch (the screen writes
// the pointer there while nothing is carried) and is no change of the monster.
static bool sameOnStage(const PlacedPart &a, const PlacedPart &b) {
    if (holdsPart(a) != holdsPart(b)) return false;
    return !holdsPart(a) || (a.part == b.part && a.x == b.x && a.y == b.y);
}

static int usedChanges(const MonsterHistory &h) {
    return h.count == 0 ? 0 : h.steps[h.count - 1].first + h.steps[h.count - 1].changes;
}

static void dropOldestStep(MonsterHistory &h) {
    int gone = h.steps[0].changes;
    memmove(h.store, h.store + gone, sizeof(EntryChange) * (usedChanges(h) - gone));
    memmove(h.steps, h.steps + 1, sizeof(MonsterStep) * (h.count - 1));
    h.count--;
    h.done--;
    for (int s = 0; s < h.count; s++) h.steps[s].first = static_cast<uint16_t>(h.steps[s].first - gone);
}

static void recordWatchedMonster() {
    if (!isMonster(watchedMonster)) return;
    const PlacedPart *now = allMonsters[watchedMonster];
    int changed = 0;
    for (int e = 1; e < kMonsterEntries; e++)
        if (!sameOnStage(now[e], monsterWhenWatched[e])) changed++;
    if (changed > 0) {
        MonsterHistory &h = histories[watchedMonster];
        // The steps that could have been made again go, then the oldest, as many as needed.
        h.count = h.done;
        while (h.count == kMonsterStepSlots || usedChanges(h) + changed > kMonsterChangesKept) dropOldestStep(h);
        MonsterStep &step = h.steps[h.count];
        step = {static_cast<uint16_t>(usedChanges(h)), static_cast<uint16_t>(changed)};
        EntryChange *out = h.store + step.first;
        for (int e = 1; e < kMonsterEntries; e++)
            if (!sameOnStage(now[e], monsterWhenWatched[e])) *out++ = {e, monsterWhenWatched[e], now[e]};
        h.count++;
        h.done = h.count;
    }
    memcpy(monsterWhenWatched, now, sizeof monsterWhenWatched);
}

void watchMonster(int monster) {
    watchedMonster = isMonster(monster) ? monster : -1;
    if (watchedMonster >= 0) memcpy(monsterWhenWatched, allMonsters[monster], sizeof monsterWhenWatched);
}

void noteMonsterChanges(int monsterOnShow, bool partCarried) {
    if (partCarried && monsterOnShow == watchedMonster) return;
    recordWatchedMonster();
    if (monsterOnShow != watchedMonster) watchMonster(monsterOnShow);
}

bool canUndoMonster(int monster) { return isMonster(monster) && histories[monster].done > 0; }

bool canRedoMonster(int monster) {
    return isMonster(monster) && histories[monster].done < histories[monster].count;
}

// Entries are put back exactly as they were, so an undone throw or clear brings each part
// back into its own entry, under and over the same parts as before.
static void applyStep(int monster, const MonsterHistory &h, const MonsterStep &step, bool back) {
    for (int c = 0; c < step.changes; c++) {
        const EntryChange &change = h.store[step.first + c];
        allMonsters[monster][change.entry] = back ? change.before : change.after;
    }
}

static bool moveThroughHistory(int monster, bool back) {
    if (!isMonster(monster)) return false;
    if (monster == watchedMonster) recordWatchedMonster();
    MonsterHistory &h = histories[monster];
    if (back ? h.done == 0 : h.done == h.count) return false;
    if (back) {
        h.done--;
        applyStep(monster, h, h.steps[h.done], true);
    } else {
        applyStep(monster, h, h.steps[h.done], false);
        h.done++;
    }
    if (monster == watchedMonster) watchMonster(monster);
    return true;
}

bool undoMonster(int monster) { return moveThroughHistory(monster, true); }
bool redoMonster(int monster) { return moveThroughHistory(monster, false); }

// FNV-1a over what the monster shows.
static uint64_t monsterLook(int monster) {
    uint64_t hash = 14695981039346656037ull;
    for (int e = 1; e < kMonsterEntries; e++) {
        const PlacedPart &entry = allMonsters[monster][e];
        int32_t shown[3] = {0, 0, 0};
        if (holdsPart(entry)) shown[0] = entry.part, shown[1] = entry.x, shown[2] = entry.y;
        for (int32_t v : shown) hash = (hash ^ uint32_t(v)) * 1099511628211ull;
    }
    return hash;
}

void rememberMonstersOnLeaving() {
    recordWatchedMonster();
    watchedMonster = -1;
    for (int m = 1; m < kMonsterSlots; m++) histories[m].lookOnLeaving = monsterLook(m);
}

static void forgetHistory(MonsterHistory &h) {
    h.count = 0;
    h.done = 0;
}

void forgetHistoriesOfChangedMonsters() {
    for (int m = 1; m < kMonsterSlots; m++)
        if (histories[m].count > 0 && histories[m].lookOnLeaving != monsterLook(m)) forgetHistory(histories[m]);
}

void forgetMonsterHistories() {
    for (MonsterHistory &h : histories) forgetHistory(h);
    watchedMonster = -1;
}

size_t monsterHistoryBytes() { return sizeof histories + sizeof monsterWhenWatched; }
