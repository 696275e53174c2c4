// A monster as the work its kept picture carries (see KeptWork.h): its number, then each
// placed part in drawing order as part number, x and y, all 32-bit big-endian.
#pragma once

#include <cstdint>
#include <vector>

#include "BuiltMonsters.h"

struct MonsterPart;

extern const char *const kMonsterWorkKind;

// A monster read back from a picture.
struct MonsterWork {
    int monster = 0;
    std::vector<PlacedPart> parts;  // in drawing order
};

std::vector<uint8_t> monsterWork(int monster);
// False unless the work names one of the monsterCount monsters and holds whole entries
// of part numbers the catalogue can index, at most as many as a monster has room for,
// each at a place on or near the screen.
bool readMonsterWork(const std::vector<uint8_t> &work, int monsterCount, MonsterWork *read);
// True when every part of the work is listed and active in the part table, which must be
// the work's own monster's.
bool workFitsCatalogue(const MonsterWork &work, const MonsterPart *table);
// The same against the work's own monster's catalogue in the package, read now.
bool workFitsItsMonster(const MonsterWork &work);
