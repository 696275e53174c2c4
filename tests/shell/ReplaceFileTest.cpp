#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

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

// What a game killed in the middle of saving leaves beside the file goes at its next save,
// and nothing else does: not another file's leftovers, not a parent's own files of similar
// names, not a temporary another copy of the game is still writing.
TEST(ReplaceFile, NextSaveSweepsTheLeftoversOfThatFileOnly) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::vector<uint8_t> left = {5, 5};
    struct Entry {
        const char *name;
        bool swept;
    } entries[] = {
        {"board.dat.saving.a1B2c3", true},
        {"board.dat.saving.ZZZZZZ", true},
        {"prefs.saving.a1B2c3", false},     // another file's
        {"board.dat.a1B2c3", false},        // not our kind of name
        {"board.dat.backup", false},
        {"board.dat.saving.a1B2c", false},  // one letter short
        {"board.dat.saving.a1B2c3d", false},
        {"board.dat.saving.a1-2c3", false},
        {"xboard.dat.saving.a1B2c3", false},
    };
    for (const Entry &e : entries) writeBytes(dir.file(e.name), left);
    // A folder and a link of a temporary's name are not the game's leftovers.
    fs::create_directory(dir.file("board.dat.saving.folder"));
    writeBytes(dir.file("target"), left);
    fs::create_symlink(dir.file("target"), dir.file("board.dat.saving.linked"));
    // Another copy of the game is writing this one now.
    std::string busy = dir.file("board.dat.saving.busy00");
    writeBytes(busy, left);
    int writer = open(busy.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    std::string path = dir.file("board.dat");
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(replaceFile(path.c_str(), bytes, sizeof bytes));
    EXPECT_EQ(readBytes(path), std::vector<uint8_t>(bytes, bytes + 3));
    for (const Entry &e : entries) EXPECT_EQ(fs::exists(dir.file(e.name)), !e.swept) << e.name;
    EXPECT_TRUE(fs::is_directory(dir.file("board.dat.saving.folder")));
    EXPECT_TRUE(fs::is_symlink(dir.file("board.dat.saving.linked")));
    EXPECT_EQ(readBytes(dir.file("target")), left);
    EXPECT_TRUE(fs::exists(busy));

    // Once its writer has gone, the next save takes it too.
    close(writer);
    ASSERT_TRUE(replaceFile(path.c_str(), bytes, sizeof bytes));
    EXPECT_FALSE(fs::exists(busy));
}
