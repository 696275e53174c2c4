// The boards file: any bytes are laid over the boards, and what is saved reads back the
// same, in the file's exact layout.
#include <cstring>

#include "BoardsFile.h"
#include "FuzzFiles.h"
#include "PegBoards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("twinkla.dat", data, size);
    clearAllGrids();
    fuzzCheck(readBoards(path.c_str()), "the boards file is read");
    // Hole values are used only through holeShowsPeg, whatever the file holds.
    static int32_t read[kBoardCount][kBoardRows][kBoardColumns];
    memcpy(read, allGrids, sizeof read);

    fuzzCheck(writeBoards(path.c_str()), "the boards are written");
    const std::vector<uint8_t> written = readWholeFile(path);
    fuzzCheck(written.size() == kBoardsFileSize, "the boards file keeps its size");
    const size_t kept = size < kBoardsFileSize ? size : kBoardsFileSize;
    fuzzCheck(memcmp(written.data(), data, kept) == 0, "the bytes read are written back unchanged");

    clearAllGrids();
    readBoards(path.c_str());
    fuzzCheck(memcmp(read, allGrids, sizeof read) == 0, "saved boards read back the same");
    return 0;
}
