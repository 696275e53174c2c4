// A family or a class taking turns, played through the real game: each child's boards go
// to that child's own file, changing children loses nothing even when the game is killed
// right then, and a child whose minutes for the day are used up rests while the others play.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "GameSession.h"
#include "PegBoards.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const char kLeosBoards[] = ".local/share/zimzam/children/leo/twinkla.dat";

GameOptions classOptions(const std::string &settings) {
    GameOptions options;
    options.homeFiles.push_back({".config/zimzam/settings.ini", "[zimzam]\n" + settings});
    // The game's data folder is the session's own, never the computer's.
    options.environment.push_back("XDG_DATA_HOME=");
    return options;
}

// "Who's playing?": its backdrop shows along the top, where no animal of two children sits.
bool whosPlayingShowing(GameSession &game) {
    return game.regionMatch("gfx/whosplaying.bmp", 0, 0, 640, 100, 0, 0) > 0.85;
}

bool waitForWhosPlaying(GameSession &game, int timeoutMs = 60000) {
    return game.waitUntil([&] { return whosPlayingShowing(game); }, timeoutMs);
}

std::string today() {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char text[16];
    strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

TEST(Children, EachChildPaintsOnTheirOwnBoardsAndAKillWhileChangingLosesNothing) {
    GameSession game(classOptions("children=Mia;Leo\n"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForWhosPlaying(game)) << "no \"Who's playing?\" after the splash";
    game.saveScreenshot("children-whos-playing");

    game.key("1");
    ASSERT_TRUE(waitForMenu(game)) << "key 1 did not pick Mia";
    game.saveScreenshot("children-menu-with-badge");
    ASSERT_TRUE(openGlowScreen(game));
    pickPen(game, 3);
    paintRow(game, 4, 2, 8);
    ASSERT_TRUE(escapeToMenu(game));

    game.key("F12");
    ASSERT_TRUE(waitForWhosPlaying(game)) << "F12 on the menu did not go back to \"Who's playing?\"";
    game.key("2");
    ASSERT_TRUE(waitForMenu(game)) << "key 2 did not pick Leo";
    ASSERT_TRUE(openGlowScreen(game));
    pickPen(game, 5);
    paintRow(game, 10, 2, 8);
    ASSERT_TRUE(escapeToMenu(game));
    // Back to "Who's playing?" by the badge, and killed right there.
    tap(game, 36, 34);
    ASSERT_TRUE(waitForWhosPlaying(game)) << "the badge did not go back to \"Who's playing?\"";
    game.killGame();

    std::vector<uint8_t> mias = readBytes(game.homeFile("twinkla.dat"));
    std::vector<uint8_t> leos = readBytes(game.homeFile(kLeosBoards));
    ASSERT_EQ(mias.size(), 26880u);
    ASSERT_EQ(leos.size(), 26880u);
    for (int column = 2; column <= 8; column++) {
        EXPECT_EQ(savedHole(mias, 0, column, 4), 3) << "Mia's line, column " << column;
        EXPECT_EQ(savedHole(mias, 0, column, 10), kEmptyHole) << "Leo's row in Mia's file, column " << column;
        EXPECT_EQ(savedHole(leos, 0, column, 10), 5) << "Leo's row, column " << column;
        EXPECT_EQ(savedHole(leos, 0, column, 4), kEmptyHole) << "Mia's line in Leo's file, column " << column;
    }

    // The next start finds each child's boards again.
    game.startAgain(classOptions("children=Mia;Leo\n"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForWhosPlaying(game));
    game.key("2");
    ASSERT_TRUE(waitForMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    ASSERT_TRUE(escapeToMenu(game));
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(savedHole(readBytes(game.homeFile(kLeosBoards)), 0, 5, 10), 5);
    EXPECT_EQ(savedHole(readBytes(game.homeFile("twinkla.dat")), 0, 5, 4), 3);
}

TEST(Children, AChildWhoseMinutesAreUsedUpRestsWhileTheOthersStillPlay) {
    GameOptions options = classOptions("children=Mia;Leo\nplay-minutes-per-day=1\n");
    // Leo played 54 seconds of his minute today already.
    options.homeFiles.push_back({".local/share/zimzam/children/roster.tsv", "@home\t0\tMia\nleo\t1\tLeo\n"});
    options.homeFiles.push_back({".local/share/zimzam/children/leo/play-time", today() + " 54.0\n"});
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForWhosPlaying(game));
    game.key("2");
    ASSERT_TRUE(waitForMenu(game));
    ASSERT_TRUE(game.waitForScreen("gfx/rest.bmp", 30000)) << "Leo's minute ran out but no rest screen came";
    // The rest screen lets a tap through after its hold; then the next child's turn.
    GameSession::sleepMs(4500);
    tap(game, 320, 240);
    ASSERT_TRUE(waitForWhosPlaying(game)) << "the rest did not lead back to \"Who's playing?\"";
    game.saveScreenshot("children-leo-resting");

    // Leo cannot play again today; Mia can.
    game.key("2");
    GameSession::sleepMs(2000);
    EXPECT_TRUE(whosPlayingShowing(game)) << "Leo was let in again";
    game.key("1");
    ASSERT_TRUE(waitForMenu(game)) << "Mia could not play";
    ASSERT_TRUE(openGlowScreen(game)) << "Mia could not play";
    ASSERT_TRUE(escapeToMenu(game));
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    std::vector<uint8_t> leosDay = readBytes(game.homeFile(".local/share/zimzam/children/leo/play-time"));
    std::string text(leosDay.begin(), leosDay.end());
    EXPECT_EQ(text.substr(0, 10), today());
    EXPECT_GE(std::stod(text.substr(11)), 60.0);
}

TEST(Children, TheWelcomeWindowAddsRenamesAndRemovesChildrenAndTheGameAsksWhoIsPlaying) {
    GameOptions options;
    options.play = false;
    options.windowManager = true;
    options.environment.push_back("XDG_DATA_HOME=");
    // Ada played before: her boards are in her folder.
    options.homeFiles.push_back({".local/share/zimzam/children/roster.tsv", "@home\t0\tMia\nada\t2\tAda\n"});
    options.homeFiles.push_back({".local/share/zimzam/children/ada/twinkla.dat", std::string(26880, '\0')});
    GameSession game(options);
    std::string id = game.waitForWindowTitled("Welcome to Zimzam");
    ASSERT_FALSE(id.empty()) << "no welcome window";
    ASSERT_TRUE(game.xdotool({"windowactivate", "--sync", id}));
    GameSession::sleepMs(300);
    auto keys = [&](const std::string &combination) {
        game.xdotool({"key", "--clearmodifiers", combination});
        GameSession::sleepMs(300);
    };
    auto typeName = [&](const std::string &name) {
        keys("alt+n");
        keys("ctrl+a");
        game.xdotool({"type", "--delay", "30", name});
        GameSession::sleepMs(300);
    };

    // A new child, then a new name for them: the folder stays the one the first name gave.
    typeName("Leo");
    keys("alt+e");
    typeName("Leonardo");
    keys("alt+r");
    // Ada is chosen from the list and removed, after the question.
    keys("alt+d");
    keys("Home");
    keys("Down");
    game.saveScreenshot("children-welcome-window");
    keys("alt+m");
    ASSERT_TRUE(game.waitUntil([&] { return game.visibleWindows("Welcome to Zimzam").size() >= 1; }));
    GameSession::sleepMs(800);
    game.saveScreenshot("children-remove-question");
    keys("alt+r");
    GameSession::sleepMs(500);
    keys("alt+p");

    ASSERT_TRUE(game.waitForWindow()) << "no game window after Play";
    ASSERT_TRUE(waitForWhosPlaying(game)) << "children were named but nobody was asked who plays";
    std::vector<uint8_t> roster = readBytes(game.homeFile(".local/share/zimzam/children/roster.tsv"));
    EXPECT_EQ(std::string(roster.begin(), roster.end()), "@home\t0\tMia\nleo\t1\tLeonardo\n");
    EXPECT_FALSE(fileExists(game.homeFile(".local/share/zimzam/children/ada/twinkla.dat")))
        << "Ada's work was not moved away";
    EXPECT_TRUE(fileExists(game.homeFile(".local/share/Trash/files/ada/twinkla.dat"))) << "Ada's work is not in the trash";
    game.key("2");
    ASSERT_TRUE(waitForMenu(game)) << "key 2 did not pick Leonardo";
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(Children, WithTheKeyboardPointerTabVisitsEachAnimalAndTheMenuBadge) {
    GameSession game(classOptions("children=Mia;Leo\nkeyboard-pointer=true\n"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForWhosPlaying(game));
    // The second stop is Leo's animal; Return is the button, pressed once the pointer is
    // seen there, as a person does.
    game.key("Tab");
    game.key("Tab");
    GameSession::sleepMs(500);
    game.key("Return");
    ASSERT_TRUE(waitForMenu(game)) << "Tab and Return did not pick a child";
    ASSERT_TRUE(openGlowScreen(game));
    pickPen(game, 6);
    tap(game, holeX(3), holeY(3));
    ASSERT_TRUE(escapeToMenu(game));
    EXPECT_EQ(savedHole(readBytes(game.homeFile(kLeosBoards)), 0, 3, 3), 6) << "the peg is not Leo's";
    EXPECT_FALSE(fileExists(game.homeFile("twinkla.dat"))) << "Mia's boards were written";
    // On the menu the badge is the first stop.
    game.moveTo(320, 300);
    game.key("Tab");
    GameSession::sleepMs(500);
    game.key("Return");
    EXPECT_TRUE(waitForWhosPlaying(game)) << "the badge was not the menu's first Tab stop";
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
}
