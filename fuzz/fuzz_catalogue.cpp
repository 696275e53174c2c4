// The monster catalogue: a count file and a part file, then the panel's hit test over
// every part read.
#include "FuzzFiles.h"
#include "MonsterCatalogue.h"
#include "MonsterPieces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("monstre1.ini", data, size);
    const int count = readMonsterCount(path.c_str());
    fuzzCheck(count >= 1 && count <= kMaxMonsterNumber, "the monster count is one the built monsters hold");

    readMonsterParts(path.c_str());
    for (int record = 0; record < kPartRecords; record++)
        fuzzCheck(allParts[record].id >= -1, "no part id below -1");
    for (int x : {-1, 0, 100, 249, 640})
        for (int y : {-1, 0, 200, 480}) {
            const int record = panelRecordAt(x, y);
            fuzzCheck(record == 0 || isPartNumber(record), "the panel names a part record or none");
        }
    return 0;
}
