// Whether the game can keep anything in the home folder, found by trying.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HomeFiles.h"
#include "TestSupport.h"

namespace {

TEST(HomeFolderWritable, OnlyAFolderThatTakesANewFileCountsAndTheTryLeavesNothing) {
    testsupport::ScopedHome home;
    testsupport::writeBytes(home.file("plain-file"), {1, 2, 3});
    std::filesystem::create_directories(home.path() + "/deep");
    struct Case {
        std::string homeFolder;
        bool writable;
    } cases[] = {
        {home.path() + "/deep", true},
        {home.path() + "/missing", false},
        {home.path() + "/plain-file", false},  // not a folder at all
    };
    for (const Case &c : cases) {
        setenv("HOME", c.homeFolder.c_str(), 1);
        EXPECT_EQ(homeFolderWritable(), c.writable) << c.homeFolder.size() << " " << c.homeFolder.substr(0, 80);
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path() + "/deep")) << "the trial file was left behind";
}

}  // namespace
