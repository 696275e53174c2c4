// The work a kept picture carries: any text as the chunk's text, for both activities;
// whatever is accepted is one board of plantable values or a monster of indexable parts.
#include <string>
#include <vector>

#include "BoardWork.h"
#include "FuzzFiles.h"
#include "KeptWork.h"
#include "MonsterCatalogue.h"
#include "MonsterWork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<uint8_t> work;
    if (unwrapKeptWork(text, kBoardWorkKind, &work) == KeptWork::kFine) {
        fuzzCheck(work.size() <= kMostWorkBytes, "the work is no bigger than any work");
        int32_t holes[kBoardRows][kBoardColumns];
        if (readBoardWork(work, holes))
            for (int i = 0; i < kHolesPerBoard; i++) {
                const int32_t value = holes[i / kBoardColumns][i % kBoardColumns];
                fuzzCheck(value >= 0 && value <= kEmptyHole, "every hole holds a pen's value");
            }
    }
    if (unwrapKeptWork(text, kMonsterWorkKind, &work) == KeptWork::kFine) {
        MonsterWork monster;
        if (readMonsterWork(work, kMaxMonsterNumber, &monster)) {
            fuzzCheck(monster.monster >= 1 && monster.monster <= kMaxMonsterNumber, "the monster has a slot");
            fuzzCheck(monster.parts.size() < size_t(kMonsterEntries), "the parts fit one monster");
            for (const PlacedPart &part : monster.parts) fuzzCheck(holdsPart(part), "every part can be indexed");
            workFitsCatalogue(monster, allParts);
        }
    }
    return 0;
}
