// The catalogue of the monster on show: its picture sheet, its part table and the
// backdrop rectangle, read from the catalogue files of the package.
#pragma once

#include <cstdint>

class KGraphic;
class KIniReader;

// One part of the catalogue.
struct MonsterPart {
    int32_t id;           // > 0 present and active, -1 listed but inactive, 0 none
    int32_t x1, y1;       // top-left of the part's picture on the sheet
    int32_t x2, y2;       // bottom-right of the part's picture on the sheet
    int32_t dx, dy;       // where the part rests on the parts panel
    int32_t highlighted;  // 1 while the pointer rests on it in the panel
};

// Part numbers run from 1 to 499; record 0 is never used.
const int kPartRecords = 500;
// Built monsters have 20 slots and slot 0 is never used, so at most 19 monsters.
const int kMaxMonsterNumber = 19;
const int kDefaultMonsterCount = 3;

extern int maxMonsters;
extern MonsterPart allParts[kPartRecords];
extern KGraphic *surf_monster;
extern int monstreX1, monstreY1, monstreX2, monstreY2;
// The shelf: the cubbies of this monster's own arrangement of parts, cut from its sheet
// and laid over the panel at the screen's top-left corner. All 0 when the catalogue has
// none, and then the panel shows the screen's plain background.
extern int shelfX1, shelfY1, shelfX2, shelfY2;

// Loads monster number `monster`: the count of monsters, its sheet and its parts.
void loadMonster(long monster);

// The number of monsters offered by a count file: 3 when it says nothing usable,
// never more than the built monsters have room for.
int readMonsterCount(const char *path);

// Rewrites the part table, the backdrop and the shelf rectangles from one catalogue file.
void readMonsterParts(const char *path);
// Fills a table of kPartRecords parts from a catalogue.
void readPartTable(KIniReader &reader, MonsterPart *table);
// The catalogue file of a monster in the package (a buffer the next path call overwrites).
const char *catalogueFilePath(long monster);

// True when `record` is a part number the part table can index.
inline bool isPartNumber(int64_t record) {
    return record >= 1 && record < kPartRecords;
}
