/*
 * Turns the table of built monsters into a fixed big-endian image and back, and moves that image
 * to and from the child's file. Loading lays the bytes read over the present table, and saving
 * encodes the whole table first.
 */
#include "MonsterFile.h"

#include <cstdio>
#include <cstring>

#include "BackgroundSave.h"
#include "BigEndian.h"
#include "BuiltMonsters.h"
#include "ChildFiles.h"
#include "KMiscTools.h"

static_assert(sizeof(allMonsters) == kMonsterFileSize, "the file is a plain image of the table");

// Entries follow one another slot by slot, 12 bytes each and 500 to a slot, so entry 2 of slot 1
// starts at byte (500 + 2) * 12 = 6024.
void encodeMonsters(uint8_t *image) {
    uint8_t *at = image;
    for (auto &slot : allMonsters) {
        for (const PlacedPart &entry : slot) {
            putBigEndian(at, entry.part);
            putBigEndian(at + 4, entry.x);
            putBigEndian(at + 8, entry.y);
            at += 12;
        }
    }
}

void decodeMonsters(const uint8_t *image, size_t size) {
    if (size > kMonsterFileSize) size = kMonsterFileSize;
    // A short file may end inside an integer: lay its bytes over the table's own image
    // so that exactly the bytes it has change.
    static uint8_t merged[kMonsterFileSize];
    encodeMonsters(merged);
    // With 14 bytes, entry 0 is replaced whole and entry 1 gets only the two high bytes of its
    // part number from the file.
    memcpy(merged, image, size);
    const uint8_t *at = merged;
    for (auto &slot : allMonsters) {
        for (PlacedPart &entry : slot) {
            entry.part = getBigEndian(at);
            entry.x = getBigEndian(at + 4);
            entry.y = getBigEndian(at + 8);
            at += 12;
        }
    }
}

bool loadMonsters() {
    char path[KMiscTools::kPathSize];
    if (!childFilePath("wonkymon.dat", path, sizeof path)) return false;
    FILE *file = fopen(path, "rb");
    if (!file) return false;
    static uint8_t image[kMonsterFileSize];
    size_t size = fread(image, 1, sizeof image, file);
    fclose(file);
    // A short file is still applied although the result is then false; without a file the table
    // stays untouched.
    decodeMonsters(image, size);
    return size == kMonsterFileSize;
}

bool saveMonsters(bool inBackground) {
    char path[KMiscTools::kPathSize];
    if (!childFilePath("wonkymon.dat", path, sizeof path)) return false;
    static uint8_t image[kMonsterFileSize];
    encodeMonsters(image);
    return saveUserFile(path, image, sizeof image, inBackground);
}
