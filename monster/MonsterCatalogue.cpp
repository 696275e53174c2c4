#include "MonsterCatalogue.h"

#include <cstdio>

#include "GameObjects.h"
#include "KGraphic.h"
#include "KIniReader.h"
#include "KMiscTools.h"

int maxMonsters = kDefaultMonsterCount;
MonsterPart allParts[kPartRecords];
KGraphic *surf_monster = nullptr;
int monstreX1 = 0, monstreY1 = 0, monstreX2 = 640, monstreY2 = 480;
int shelfX1 = 0, shelfY1 = 0, shelfX2 = 0, shelfY2 = 0;

int readMonsterCount(const char *path) {
    KIniReader reader;
    reader.setIni(path);
    int32_t count = reader.getValue("DATA", "MAXMONSTER");
    if (count <= 0) return kDefaultMonsterCount;
    if (count > kMaxMonsterNumber) return kMaxMonsterNumber;
    return count;
}

// The value of a part's key, the key formed from `pattern` and the part number.
static int32_t partValue(KIniReader &reader, const char *pattern, int part) {
    char key[32];
    snprintf(key, sizeof key, pattern, part);
    return reader.getValue("DATA", key);
}

void readPartTable(KIniReader &reader, MonsterPart *table) {
    // The panel positions are left alone: a record without a picture is never hit.
    for (int i = 0; i < kPartRecords; i++) {
        MonsterPart &p = table[i];
        p.id = p.x1 = p.y1 = p.x2 = p.y2 = 0;
        p.highlighted = 0;
    }
    for (int i = 1; i < kPartRecords; i++) {
        MonsterPart &p = table[i];
        p.id = partValue(reader, "e%did", i);
        if (p.id == 0) break;
        p.x1 = partValue(reader, "e%dx1", i);
        p.y1 = partValue(reader, "e%dy1", i);
        p.x2 = partValue(reader, "e%dx2", i);
        p.y2 = partValue(reader, "e%dy2", i);
        p.dx = partValue(reader, "e%ddx", i);
        p.dy = partValue(reader, "e%ddy", i);
        // Listed but not shown: an inactive part, and a negative id (only -1 is used for it).
        if (partValue(reader, "active%d", i) <= 0 || p.id < 0) p.id = -1;
    }
}

void readMonsterParts(const char *path) {
    KIniReader reader;
    reader.setIni(path);
    readPartTable(reader, allParts);

    monstreX1 = reader.getValue("MONSTER", "x1");
    monstreX2 = reader.getValue("MONSTER", "x2");
    monstreY1 = reader.getValue("MONSTER", "y1");
    monstreY2 = reader.getValue("MONSTER", "y2");

    // Its short keys are found inside part lines too, so catalogues write this section
    // before the parts; without the section all four read 0.
    shelfX1 = reader.getValue("SHELF", "x1");
    shelfY1 = reader.getValue("SHELF", "y1");
    shelfX2 = reader.getValue("SHELF", "x2");
    shelfY2 = reader.getValue("SHELF", "y2");
}

const char *catalogueFilePath(long monster) {
    char name[64];
    snprintf(name, sizeof name, "data\\monstre%ld.ini", monster);
    return KMiscTools::makeFilePath(name);
}

void loadMonster(long monster) {
    // Read on every call, so a changed count file counts from the next switch.
    maxMonsters = readMonsterCount(KMiscTools::makeFilePath("data\\monstercount.ini"));

    deleteAndClear(surf_monster);
    char name[64];
    snprintf(name, sizeof name, "data\\gfx\\monstre%ld.tga", monster);
    surf_monster = loadGamePicture(name);
    // Parts are drawn enlarged when pointed at: smooth them.
    surf_monster->setTextureQuality(true);

    readMonsterParts(catalogueFilePath(monster));
}
