/*
 * Packs a built monster into bytes, and checks such bytes before they are taken as a monster
 * again. readMonsterWork tests the form and the ranges alone; workFitsCatalogue then tests the
 * parts against a part table, which workFitsItsMonster reads for the purpose.
 */
#include "MonsterWork.h"

#include <cstddef>

#include "BigEndian.h"
#include "KIniReader.h"
#include "MonsterCatalogue.h"

const char *const kMonsterWorkKind = "monster";

namespace {

const size_t kEntryBytes = 12;
// Parts rest on the screen; a place further off than a screen's width came from elsewhere.
const int32_t kFarthest = 640;

bool nearTheScreen(int32_t x, int32_t y) {
    return x >= -kFarthest && x <= 640 + kFarthest && y >= -kFarthest && y <= 480 + kFarthest;
}

}  // namespace

std::vector<uint8_t> monsterWork(int monster) {
    std::vector<uint8_t> work(4);
    putBigEndian(work.data(), monster);
    // Entry 0 is left out and free entries are skipped, so the order of the parts is kept but not
    // the gaps between them.
    for (int e = 1; e < kMonsterEntries; e++) {
        const PlacedPart &entry = allMonsters[monster][e];
        if (!holdsPart(entry)) continue;
        const size_t at = work.size();
        work.resize(at + kEntryBytes);
        putBigEndian(&work[at], entry.part);
        putBigEndian(&work[at + 4], entry.x);
        putBigEndian(&work[at + 8], entry.y);
    }
    return work;
}

bool readMonsterWork(const std::vector<uint8_t> &work, int monsterCount, MonsterWork *read) {
    // A work of 28 bytes is the monster's number and two parts; one of 30 bytes would end in a
    // broken entry and is refused.
    if (work.size() < 4 || (work.size() - 4) % kEntryBytes != 0) return false;
    const size_t count = (work.size() - 4) / kEntryBytes;
    const int32_t monster = getBigEndian(work.data());
    if (monster < 1 || monster > monsterCount || monster > kMaxMonsterNumber || count > size_t(kMonsterEntries - 1))
        return false;
    // Filled apart from *read, which stays as it was when any entry is refused.
    MonsterWork found;
    found.monster = monster;
    for (size_t i = 0; i < count; i++) {
        const uint8_t *entry = &work[4 + i * kEntryBytes];
        const PlacedPart part = {getBigEndian(entry), getBigEndian(entry + 4), getBigEndian(entry + 8)};
        if (!holdsPart(part) || !nearTheScreen(part.x, part.y)) return false;
        found.parts.push_back(part);
    }
    *read = found;
    return true;
}

bool workFitsCatalogue(const MonsterWork &work, const MonsterPart *table) {
    // The part number indexes the table directly, so the work must have passed readMonsterWork
    // first.
    for (const PlacedPart &part : work.parts)
        if (table[part.part].id <= 0) return false;
    return true;
}

bool workFitsItsMonster(const MonsterWork &work) {
    std::vector<MonsterPart> table(kPartRecords);
    KIniReader reader;
    reader.setIni(catalogueFilePath(work.monster));
    readPartTable(reader, table.data());
    return workFitsCatalogue(work, table.data());
}
