/*
 * Checks how the ten boards travel between the shared allGrids array and a file of big-endian
 * 32-bit integers. A test clears the grids, plants a few holes, writes, and then either looks at
 * the raw bytes or clears again and reads back. The clearing matters because the grids are global:
 * pegs left from an earlier step would pass for pegs read from the file. Damaged, short, long and
 * missing files are covered too, along with writes that cannot succeed and the path built from the
 * home folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "BoardsFile.h"
#include "KMiscTools.h"
#include "PegBoards.h"
#include "TestSupport.h"

using testsupport::readBytes;
using testsupport::TempDir;
using testsupport::writeBytes;

// The cast to unsigned comes first so that shifting a negative value is well defined: -1 gives FF
// FF FF FF, and 0x01020304 gives 01 02 03 04.
static std::vector<uint8_t> bigEndian(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Does no bounds check: offset + 4 must not pass the end of bytes, so tests assert the file's size
// first or count on it.
static std::vector<uint8_t> at(const std::vector<uint8_t> &bytes, size_t offset) {
    return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + 4);
}

// Counts folders as well as files, but does not look inside subfolders. Tests use it to notice a
// stray file left by a write.
static size_t entriesInFolder(const std::string &folder) {
    size_t n = 0;
    for (auto &entry : std::filesystem::directory_iterator(folder)) (void)entry, n++;
    return n;
}

TEST(BoardsFile, EveryHoleAtItsPlaceBigEndian) {
    TempDir dir;
    clearAllGrids();
    allGrids[1][2][5] = 3;   // column 5, row 2 of board 1
    allGrids[0][0][0] = 0;
    allGrids[9][20][31] = 9;
    ASSERT_TRUE(writeBoards(dir.file("twinkla.dat").c_str()));

    std::vector<uint8_t> bytes = readBytes(dir.file("twinkla.dat"));
    ASSERT_EQ(bytes.size(), kBoardsFileSize);
    // A hole's offset is 2688 * board + 128 * row + 4 * column, as a row is 32 integers and a
    // board 21 rows. Here 2688 + 256 + 20 = 2964; the last hole, 24192 + 2560 + 124, starts at
    // 26876.
    EXPECT_EQ(at(bytes, 2964), bigEndian(3));
    EXPECT_EQ(at(bytes, 0), bigEndian(0));
    EXPECT_EQ(at(bytes, 26876), bigEndian(9));
    size_t pegs = 0;
    for (size_t offset = 0; offset < bytes.size(); offset += 4)
        if (at(bytes, offset) != bigEndian(10)) pegs++;
    // The hole set to 0 counts as a peg, since 0 is a pen value and emptiness is stored as 10.
    EXPECT_EQ(pegs, 3u);  // everything else is an empty hole
}

TEST(BoardsFile, ReadsBackWhatWasWrittenIncludingStrangeValues) {
    TempDir dir;
    clearAllGrids();
    // Values no pen writes are kept as they are, so a damaged file is not made worse.
    const int32_t values[] = {0, 7, 10, -1, 11, INT_MIN, INT_MAX, 0x01020304};
    // Board, row and column all change with i, so swapped indexes would show. INT_MIN, at i = 5,
    // lands on board 5, row 5, column 15, the offset checked at the end.
    for (int i = 0; i < 8; i++) allGrids[i][i][3 * i] = values[i];
    ASSERT_TRUE(writeBoards(dir.file("twinkla.dat").c_str()));

    clearAllGrids();
    ASSERT_TRUE(readBoards(dir.file("twinkla.dat").c_str()));
    for (int i = 0; i < 8; i++) EXPECT_EQ(allGrids[i][i][3 * i], values[i]);
    EXPECT_EQ(allGrids[8][0][0], kEmptyHole);
    EXPECT_EQ(at(readBytes(dir.file("twinkla.dat")), 2688 * 5 + 128 * 5 + 4 * 15), bigEndian(INT_MIN));
}

TEST(BoardsFile, ShortFileFillsOnlyWhatItHolds) {
    TempDir dir;
    // One whole board of colour 2, then half of the next board's first integer.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 672; i++) {
        auto v = bigEndian(2);
        bytes.insert(bytes.end(), v.begin(), v.end());
    }
    // Written before the two extra bytes are added, so this file ends exactly on a board boundary
    // at 2688 bytes, while torn.dat has 2690.
    writeBytes(dir.file("board0.dat"), bytes);
    bytes.push_back(0x00);
    bytes.push_back(0x01);
    writeBytes(dir.file("torn.dat"), bytes);

    clearAllGrids();
    ASSERT_TRUE(readBoards(dir.file("board0.dat").c_str()));
    EXPECT_EQ(allGrids[0][0][0], 2);
    EXPECT_EQ(allGrids[0][20][31], 2);
    for (int b = 1; b < kBoardCount; b++)
        for (int r = 0; r < kBoardRows; r++)
            for (int c = 0; c < kBoardColumns; c++) ASSERT_EQ(allGrids[b][r][c], kEmptyHole);

    // The torn integer takes the file's two bytes over the empty hole's 00 00 00 0A.
    clearAllGrids();
    ASSERT_TRUE(readBoards(dir.file("torn.dat").c_str()));
    EXPECT_EQ(allGrids[1][0][0], 0x0001000A);
    EXPECT_EQ(allGrids[1][0][1], kEmptyHole);
}

TEST(BoardsFile, BytesBeyondTheBoardsAreNotRead) {
    TempDir dir;
    std::vector<uint8_t> bytes(kBoardsFileSize + 8, 0);
    // The low byte of the first integer past the end, making it 5. Every integer before it is 0,
    // so a 5 in the first or last hole would mean the reader wrapped round or ran on.
    bytes[kBoardsFileSize + 3] = 5;
    writeBytes(dir.file("long.dat"), bytes);
    clearAllGrids();
    ASSERT_TRUE(readBoards(dir.file("long.dat").c_str()));
    EXPECT_EQ(allGrids[9][20][31], 0);
    EXPECT_EQ(allGrids[0][0][0], 0);
}

TEST(BoardsFile, MissingOrEmptyFileLeavesTheBoardsEmpty) {
    TempDir dir;
    writeBytes(dir.file("empty.dat"), {});
    clearAllGrids();
    // The result tells whether there was a file to read, not whether it held any holes: missing is
    // false, empty is true.
    EXPECT_FALSE(readBoards(dir.file("none.dat").c_str()));
    EXPECT_TRUE(readBoards(dir.file("empty.dat").c_str()));
    EXPECT_EQ(allGrids[0][0][0], kEmptyHole);
    EXPECT_EQ(allGrids[9][20][31], kEmptyHole);
}

TEST(BoardsFile, ReplacesTheOldFileWholeAndLeavesNothingElse) {
    TempDir dir;
    std::string path = dir.file("twinkla.dat");
    // The old file is longer than a boards file, so the size check below fails if any of its tail
    // survives.
    writeBytes(path, std::vector<uint8_t>(40000, 0xEE));
    clearAllGrids();
    allGrids[3][4][5] = 6;
    ASSERT_TRUE(writeBoards(path.c_str()));
    std::vector<uint8_t> bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), kBoardsFileSize);
    EXPECT_EQ(at(bytes, 2688 * 3 + 128 * 4 + 4 * 5), bigEndian(6));
    EXPECT_EQ(entriesInFolder(dir.path()), 1u);
}

TEST(BoardsFile, FailedWriteKeepsTheOldFileAndReportsIt) {
    TempDir dir;
    clearAllGrids();
    EXPECT_FALSE(writeBoards(dir.file("no-such-folder/twinkla.dat").c_str()));

    // A folder where the file should be cannot be replaced; nothing is left beside it.
    std::filesystem::create_directory(dir.file("twinkla.dat"));
    EXPECT_FALSE(writeBoards(dir.file("twinkla.dat").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("twinkla.dat")));
    // The one entry is the folder itself.
    EXPECT_EQ(entriesInFolder(dir.path()), 1u);
}

TEST(BoardsFile, KeptInTheHomeFolder) {
    testsupport::ScopedHome home;
    // Asserted rather than expected, because building a std::string from a null pointer in the
    // next check is undefined.
    ASSERT_NE(boardsFilePath(), nullptr);
    EXPECT_EQ(std::string(boardsFilePath()), home.file("twinkla.dat"));

    clearAllGrids();
    allGrids[2][3][4] = 5;
    writeBoardsFile();
    EXPECT_EQ(at(readBytes(home.file("twinkla.dat")), 2688 * 2 + 128 * 3 + 4 * 4), bigEndian(5));
    clearAllGrids();
    readBoardsFile();
    EXPECT_EQ(allGrids[2][3][4], 5);
}

TEST(BoardsFile, AHomeTooLongToNameAFileInMeansNoFile) {
    testsupport::ScopedHome home;
    // The folder's own path fits; with the file's name added it would not.
    std::string longHome = home.path() + "/" + std::string(KMiscTools::kPathSize - 6 - home.path().size(), 'h');
    setenv("HOME", longHome.c_str(), 1);
    EXPECT_EQ(boardsFilePath(), nullptr);  // never a name cut short somewhere else
    clearAllGrids();
    writeBoardsFile();
    EXPECT_EQ(entriesInFolder(home.path()), 0u);
}
