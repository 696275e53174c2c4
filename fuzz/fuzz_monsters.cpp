// The saved monsters: any bytes are read over the table, the entries the monster screen
// looks up stay inside the catalogue, and what is saved reads back the same.
#include <cstring>

#include "BuiltMonsters.h"
#include "FuzzFiles.h"
#include "MonsterCatalogue.h"
#include "MonsterFile.h"
#include "MonsterPieces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("wonkymon.dat", data, size);
    // The table outlives one input: without clearing it, entries of the last input could show
    // through where this one is short.
    memset(allMonsters, 0, sizeof allMonsters);
    loadMonsters();
    for (int monster = 1; monster < kMonsterSlots; monster++) {
        // Entry 0 stands for none, so 0 passes here and below, where it also skips the part
        // lookup.
        const int free = lowestFreeEntry(monster);
        fuzzCheck(free >= 0 && free < kMonsterEntries, "the lowest free entry is an entry or none");
        for (const auto &at : {std::pair{0, 0}, std::pair{320, 240}, std::pair{-5, 700}}) {
            const int e = placedEntryAt(monster, at.first, at.second);
            fuzzCheck(e >= 0 && e < kMonsterEntries, "the entry under the pointer is an entry or none");
            fuzzCheck(e == 0 || isPartNumber(allMonsters[monster][e].part), "a part taken up is a catalogue part");
        }
    }
    static PlacedPart read[kMonsterSlots][kMonsterEntries];
    memcpy(read, allMonsters, sizeof read);

    saveMonsters();
    const std::vector<uint8_t> written = readWholeFile(path);
    fuzzCheck(written.size() == kMonsterFileSize, "the monsters file keeps its size");
    // Only the shared length can be compared: input beyond the file's size has no place in the
    // table, and a short input says nothing about the rest.
    const size_t kept = size < kMonsterFileSize ? size : kMonsterFileSize;
    fuzzCheck(memcmp(written.data(), data, kept) == 0, "the bytes read are written back unchanged");

    // Cleared so that the second load has to bring everything back from the saved file; otherwise
    // the comparison would pass even if it read nothing.
    memset(allMonsters, 0, sizeof allMonsters);
    loadMonsters();
    fuzzCheck(memcmp(read, allMonsters, sizeof read) == 0, "saved monsters read back the same");
    return 0;
}
