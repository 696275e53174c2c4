/*
 * Converts the peg boards between the integer array in memory and a flat image of big-endian
 * bytes, and moves that image to and from disk. readBoards and writeBoards do the work on a given
 * path; the two functions without a path look up the home folder's file first and pass it on.
 */
#include "BoardsFile.h"

#include <cstdint>
#include <cstdio>

#include "BackgroundSave.h"
#include "ChildFiles.h"
#include "KMiscTools.h"
#include "PegBoards.h"


// Ten boards of 21 rows by 32 columns are 6720 integers, and 6720 * 4 = 26880 bytes. Changing a
// board's size stops the build here, before it can shift the file's layout.
static_assert(sizeof(allGrids) == kBoardsFileSize, "one file integer per hole");

static int32_t *firstHole() { return &allGrids[0][0][0]; }
static const size_t kHoleCount = kBoardsFileSize / 4;

static void boardsToBytes(uint8_t *bytes) {
    const int32_t *holes = firstHole();
    // Shifting the value gives the same byte order on any processor: 258 becomes 0, 0, 1, 2.
    for (size_t i = 0; i < kHoleCount; i++) {
        uint32_t v = static_cast<uint32_t>(holes[i]);
        bytes[4 * i] = static_cast<uint8_t>(v >> 24);
        bytes[4 * i + 1] = static_cast<uint8_t>(v >> 16);
        bytes[4 * i + 2] = static_cast<uint8_t>(v >> 8);
        bytes[4 * i + 3] = static_cast<uint8_t>(v);
    }
}

static void boardsFromBytes(const uint8_t *bytes) {
    int32_t *holes = firstHole();
    for (size_t i = 0; i < kHoleCount; i++) {
        uint32_t v = uint32_t(bytes[4 * i]) << 24 | uint32_t(bytes[4 * i + 1]) << 16 |
                     uint32_t(bytes[4 * i + 2]) << 8 | uint32_t(bytes[4 * i + 3]);
        holes[i] = static_cast<int32_t>(v);
    }
}

const char *boardsFilePath() {
    static char path[KMiscTools::kPathSize];
    return childFilePath("twinkla.dat", path, sizeof path) ? path : nullptr;
}

bool readBoards(const char *path, bool *whole) {
    if (whole) *whole = false;
    FILE *file = fopen(path, "rb");
    if (!file) return false;
    // The file is laid over the boards' own image, so a file that ends part-way through
    // an integer changes only the bytes it has.
    static uint8_t bytes[kBoardsFileSize];
    boardsToBytes(bytes);
    size_t got = fread(bytes, 1, kBoardsFileSize, file);
    fclose(file);
    if (got > 0) boardsFromBytes(bytes);
    // A longer file counts as whole too, since fread stops at the boards' size.
    if (whole) *whole = got == kBoardsFileSize;
    return true;
}

bool writeBoards(const char *path, bool inBackground) {
    static uint8_t bytes[kBoardsFileSize];
    boardsToBytes(bytes);
    return saveUserFile(path, bytes, kBoardsFileSize, inBackground);
}

bool readBoardsFile() {
    bool whole = false;
    // With no path, or a file that does not open, whole stays false, just as for a short file.
    if (const char *path = boardsFilePath()) readBoards(path, &whole);
    return whole;
}

bool writeBoardsFile(bool inBackground) {
    const char *path = boardsFilePath();
    return path && writeBoards(path, inBackground);
}
