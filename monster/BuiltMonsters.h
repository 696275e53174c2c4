// The monsters the player builds: one slot per monster number, each a list of placed
// parts in drawing order, and the part carried by the pointer.
#pragma once

#include <cstdint>

// One entry of a built monster.
struct PlacedPart {
    int32_t part;  // catalogue part number; 0 or less marks a free entry
    int32_t x, y;  // screen position of the part's top-left corner
};

// Slot 0 and entry 0 are never used: monsters 1 to 19, entries 1 to 499.
const int kMonsterSlots = 20;
const int kMonsterEntries = 500;

extern PlacedPart allMonsters[kMonsterSlots][kMonsterEntries];
extern int currentAlien;  // the monster on show
extern int inHand;        // the part carried, or 0 or less when none
extern int decalX, decalY;  // from the pointer to the carried part's top-left corner

// True when the entry holds a part the catalogue can index. Anything else, including
// a number read from a damaged file, is a free entry.
bool holdsPart(const PlacedPart &entry);

// The lowest free entry of a monster, or 0 when all 499 are taken.
int lowestFreeEntry(int monster);
