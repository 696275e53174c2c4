// Saving as the child plays: the real game killed outright (a crash, a logout, a power
// cut) still leaves what was made before the child's last pause, and nothing is written
// while nothing changes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const size_t kBoardsSize = 26880;

void reachMenu(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game)) << "the menu never showed";
}

ino_t inodeOf(const std::string &path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return info.st_ino;
}

}  // namespace

TEST(SavingAsYouGo, APauseSavesTheBoardsAndAKillKeepsThem) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    // Nothing changed yet: the screen writes nothing, however long it stays open.
    GameSession::sleepMs(3000);
    EXPECT_FALSE(fileExists(game.homeFile("twinkla.dat")));

    pickPen(game, 3);
    tap(game, holeX(6), holeY(4));
    // Still for more than two seconds: the boards go to the disk while the screen is open.
    ASSERT_TRUE(game.waitUntil([&] { return savedHole(readBytes(game.homeFile("twinkla.dat")), 0, 6, 4) == 3; },
                               15000))
        << "the pause did not save the boards";
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")).size(), kBoardsSize);
    ino_t saved = inodeOf(game.homeFile("twinkla.dat"));

    // A peg planted right before the kill, with no pause after it, may be lost; the
    // earlier work may not.
    pickPen(game, 7);
    tap(game, holeX(9), holeY(4));
    game.killGame();
    std::vector<uint8_t> after = readBytes(game.homeFile("twinkla.dat"));
    ASSERT_EQ(after.size(), kBoardsSize);
    EXPECT_EQ(savedHole(after, 0, 6, 4), 3);

    // The next start shows it, and leaving without a change writes nothing.
    game.startAgain();
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    saved = inodeOf(game.homeFile("twinkla.dat"));
    GameSession::sleepMs(2500);
    EXPECT_TRUE(escapeToMenu(game));
    EXPECT_EQ(inodeOf(game.homeFile("twinkla.dat")), saved) << "the boards were written though nothing changed";
}

TEST(SavingAsYouGo, APauseSavesTheMonstersAndClosingTheOptionsSavesThePreferences) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_TRUE(openMonsterScreen(game));
    std::vector<PanelPart> parts = panelParts(1);
    ASSERT_FALSE(parts.empty());
    placePart(game, parts[0], 300, 150);
    ASSERT_TRUE(game.waitUntil([&] { return readBytes(game.homeFile("wonkymon.dat")).size() == 120000; }, 15000))
        << "the pause did not save the monsters";
    std::vector<uint8_t> monsters = readBytes(game.homeFile("wonkymon.dat"));
    // Entry 1 of monster 1: the part, at (300, 150).
    std::vector<uint8_t> entry(monsters.begin() + 6012, monsters.begin() + 6024);
    std::vector<uint8_t> want = {0, 0, 0, uint8_t(parts[0].number), 0, 0, 0x01, 0x2C, 0, 0, 0, 150};
    EXPECT_EQ(entry, want);
    ASSERT_TRUE(escapeToMenu(game));

    ASSERT_TRUE(openOptions(game));
    game.drag(250, kMusicRailY, 200, kMusicRailY);
    ASSERT_TRUE(optionsBackToMenu(game));
    GameSession::sleepMs(500);
    game.killGame();
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 184, 0, 0));
    std::vector<uint8_t> afterKill = readBytes(game.homeFile("wonkymon.dat"));
    EXPECT_EQ(afterKill, monsters) << firstDifference(afterKill, monsters);
}
