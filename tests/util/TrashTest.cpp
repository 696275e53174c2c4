// Moving a file to the desktop's trash, where a grown-up can restore it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KMiscTools.h"
#include "TestSupport.h"

TEST(Trash, AFileMovedToTheTrashCanBeFoundThere) {
    // GLib reads $XDG_DATA_HOME once a process: set before anything asks.
    static testsupport::TempDir data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    ASSERT_EQ(KMiscTools::accountDataFolder(), data.path());
    testsupport::TempDir folder;
    const std::string path = folder.file("Twinkla 2026-12-13 10-15-03.png");
    testsupport::writeBytes(path, {1, 2, 3});

    EXPECT_TRUE(KMiscTools::moveToTrash(path.c_str()));
    EXPECT_FALSE(testsupport::fileExists(path));
    EXPECT_EQ(testsupport::readBytes(data.file("Trash/files/Twinkla 2026-12-13 10-15-03.png")),
              std::vector<uint8_t>({1, 2, 3}));
    // Where it came from, for restoring it.
    EXPECT_TRUE(testsupport::fileExists(data.file("Trash/info/Twinkla 2026-12-13 10-15-03.png.trashinfo")));

    EXPECT_FALSE(KMiscTools::moveToTrash(path.c_str()));
    EXPECT_FALSE(KMiscTools::moveToTrash(nullptr));
}
