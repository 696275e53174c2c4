#include <gtest/gtest.h>

#include <filesystem>

#include "ReplaceFile.h"
#include "TestSupport.h"

using testsupport::readBytes;
using testsupport::TempDir;
using testsupport::writeBytes;

namespace {

int entriesIn(const std::string &folder) {
    int count = 0;
    for (auto &entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        count++;
    }
    return count;
}

}  // namespace

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOneWhole) {
    TempDir dir;
    std::string path = dir.file("board.dat");
    const uint8_t first[] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(replaceFile(path.c_str(), first, sizeof first));
    EXPECT_EQ(readBytes(path), std::vector<uint8_t>(first, first + 6));

    const uint8_t second[] = {9, 8};
    ASSERT_TRUE(replaceFile(path.c_str(), second, sizeof second));
    EXPECT_EQ(readBytes(path), std::vector<uint8_t>(second, second + 2));
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

TEST(ReplaceFile, FailureLeavesTheOldFileAndNoLitter) {
    TempDir dir;
    std::string path = dir.file("prefs");
    writeBytes(path, {7, 7, 7});
    // A folder stands where the file should go: the rename cannot replace it.
    std::string blocked = dir.file("taken");
    std::filesystem::create_directory(blocked);
    const uint8_t bytes[] = {1};
    EXPECT_FALSE(replaceFile(blocked.c_str(), bytes, 1));
    EXPECT_FALSE(replaceFile(dir.file("missing/prefs").c_str(), bytes, 1));
    EXPECT_EQ(readBytes(path), std::vector<uint8_t>({7, 7, 7}));
    EXPECT_EQ(entriesIn(dir.path()), 2);
}
