/*
 * Stores the built monsters and the carried part, and finds room for new parts.
 */
#include "BuiltMonsters.h"

#include "MonsterCatalogue.h"

PlacedPart allMonsters[kMonsterSlots][kMonsterEntries];
int currentAlien = 1;
int inHand = -1;
int decalX = 0, decalY = 0;

bool holdsPart(const PlacedPart &entry) {
    return isPartNumber(entry.part);
}

int lowestFreeEntry(int monster) {
    for (int e = 1; e < kMonsterEntries; e++)
        if (!holdsPart(allMonsters[monster][e])) return e;
    // The search starts at entry 1, so 0 can mean full.
    return 0;
}
