// A home folder whose path is far longer than the old 259-character limit still keeps
// every file of the player, whole and at its own name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "BoardsFile.h"
#include "BuiltMonsters.h"
#include "MonsterFile.h"
#include "PegBoards.h"
#include "Preferences.h"
#include "TestSupport.h"

namespace {

using testsupport::readBytes;

struct PlayerFile {
    const char *name;
    size_t size;
    std::function<void()> reset, setSample, load, save;
};

void clearMonsters() {
    for (auto &monster : allMonsters)
        for (PlacedPart &entry : monster) entry = {0, 0, 0};
}

TEST(LongHome, EveryFileIsWrittenAndReadBackByteForByte) {
    testsupport::ScopedHome base;
    // 1000 characters, in folders of at most 255 as the file system allows.
    std::string home = base.path();
    while (home.size() < 1000) home += "/" + std::string(std::min<size_t>(199, 999 - home.size()), 'h');
    ASSERT_EQ(home.size(), 1000u);
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);

    const PlayerFile files[] = {
        {"zimzam.prf", kPreferencesSize, [] { preferences = GamePreferences{200, 200, 0, 0, {0, 0}, {0, 0, 0, 0}}; },
         [] { preferences = GamePreferences{150, 333, 1, 1, {7, 8}, {1, 2, 3, 4}}; }, loadPrefs, savePrefs},
        {"twinkla.dat", kBoardsFileSize, clearAllGrids, [] { allGrids[6][20][31] = 3; }, [] { readBoardsFile(); },
         [] { writeBoardsFile(); }},
        {"wonkymon.dat", kMonsterFileSize, clearMonsters, [] { allMonsters[19][499] = {12, -40, 610}; },
         [] { loadMonsters(); }, [] { saveMonsters(); }},
    };
    for (const PlayerFile &f : files) {
        const std::string path = home + "/" + f.name;
        f.reset();
        f.setSample();
        f.save();
        std::vector<uint8_t> written = readBytes(path);
        ASSERT_EQ(written.size(), f.size) << f.name;

        // Read it back into a cleared state, then write that state anew.
        f.reset();
        f.load();
        std::filesystem::remove(path);
        f.save();
        EXPECT_EQ(readBytes(path), written) << f.name;

        f.reset();
        f.save();
        EXPECT_NE(readBytes(path), written) << f.name << ": the sample must differ from the cleared state";
    }
    // Nothing landed anywhere else, such as a folder named by a cut-off path.
    size_t entries = 0;
    for (auto &entry : std::filesystem::recursive_directory_iterator(base.path()))
        if (entry.is_regular_file()) entries++;
    EXPECT_EQ(entries, 3u);
}

}  // namespace
