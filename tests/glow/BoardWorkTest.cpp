// A board as the work its kept picture carries: every hole comes back, and work that is
// not one board of plantable values is refused without touching the holes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BoardWork.h"
#include "PegBoards.h"

TEST(BoardWork, EveryHoleOfTheBoardComesBackAndStrangeValuesComeBackEmpty) {
    clearAllGrids();
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) allGrids[3][r][c] = (r * kBoardColumns + c) % kPenCount;
    allGrids[3][0][0] = -5;  // from a damaged boards file: shows as empty, kept as empty
    allGrids[3][20][31] = 77;
    allGrids[4][0][0] = 2;  // another board stays out

    int32_t holes[kBoardRows][kBoardColumns];
    ASSERT_TRUE(readBoardWork(boardWork(3), holes));
    allGrids[3][0][0] = allGrids[3][20][31] = kEmptyHole;
    EXPECT_EQ(memcmp(holes, allGrids[3], sizeof holes), 0);
}

TEST(BoardWork, WorkThatIsNotOneBoardIsRefused) {
    const std::vector<uint8_t> board(kHolesPerBoard, 4);
    std::vector<uint8_t> unknownValue = board, byteValue = board;
    unknownValue[100] = kEmptyHole + 1;
    byteValue[kHolesPerBoard - 1] = 255;
    const struct {
        const char *name;
        std::vector<uint8_t> work;
    } cases[] = {
        {"nothing", {}},
        {"a hole short", std::vector<uint8_t>(kHolesPerBoard - 1, 4)},
        {"a hole too many", std::vector<uint8_t>(kHolesPerBoard + 1, 4)},
        {"a value no pen plants", unknownValue},
        {"the largest byte", byteValue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int32_t holes[kBoardRows][kBoardColumns];
        memset(holes, 0x5a, sizeof holes);
        EXPECT_FALSE(readBoardWork(c.work, holes));
        EXPECT_EQ(holes[0][0], 0x5a5a5a5a);
    }
}
