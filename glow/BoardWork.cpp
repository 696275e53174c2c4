/*
 * Turns a board into a flat list of bytes and back, with both directions counting holes row by
 * row.
 */
#include "BoardWork.h"

#include <cstddef>

const char *const kBoardWorkKind = "twinkla";

std::vector<uint8_t> boardWork(int board) {
    std::vector<uint8_t> work;
    work.reserve(kHolesPerBoard);
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) {
            // A value no pen writes (from a damaged file) already shows as an empty hole.
            const int32_t value = allGrids[board][r][c];
            // Replaced before the cast, which keeps only the low eight bits: 256 would otherwise
            // become 0, a peg colour.
            work.push_back(uint8_t(holeShowsPeg(value) ? value : kEmptyHole));
        }
    return work;
}

bool readBoardWork(const std::vector<uint8_t> &work, int32_t holes[kBoardRows][kBoardColumns]) {
    if (work.size() != size_t(kHolesPerBoard)) return false;
    // Every byte is checked before the first is copied, so a bad value near the end cannot leave
    // holes half filled.
    for (const uint8_t value : work)
        if (value > kEmptyHole) return false;
    for (int i = 0; i < kHolesPerBoard; i++) holes[i / kBoardColumns][i % kBoardColumns] = work[i];
    return true;
}
