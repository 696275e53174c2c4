// The settings a grown-up writes for a machine, played for real: the kiosk that a child
// cannot leave, the options sign taken away, the rest after the play time, and one game
// per account. The machine's file is a test folder the game finds through XDG_CONFIG_DIRS.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Processes.h"
#include "TestSupport.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::readBytes;

namespace {

const char *kMenuPicture = "gfx/zimzam.bmp";
const int kSplashTimeoutMs = 60000;
const int kBoardBytes = 10 * 21 * 32 * 4;

void startToMenu(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow()) << "no window titled Zimzam";
    ASSERT_TRUE(game.waitForScreen(kMenuPicture, kSplashTimeoutMs)) << "the menu never showed";
    game.moveTo(320, 20);
    GameSession::sleepMs(300);
}

// Whether the bare background covers the door or the sign (the pieces are drawn exactly there).
bool doorHidden(GameSession &game) {
    return game.regionMatch("gfx/menunodoor.bmp", 0, 0, 110, 80, 530, 400) > 0.95;
}
bool signHidden(GameSession &game) {
    return game.regionMatch("gfx/menunosign.bmp", 0, 0, 270, 97, 180, 383) > 0.95;
}

// Into the glow screen through its card, and one peg planted with the first pen (4).
void plantOnePeg(GameSession &game) {
    game.click(35 + 117, 80 + 140);
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "the glow screen never showed";
    game.moveTo(600, 200);
    GameSession::sleepMs(300);
    game.click(70 + 16 * 5 + 8, 37 + 16 * 3 + 8);
    GameSession::sleepMs(300);
}

// The boards file holds exactly one peg of pen 4, at column 5 and row 3 of board 0.
void expectThatPegSaved(GameSession &game) {
    std::vector<uint8_t> saved = readBytes(game.homeFile("twinkla.dat"));
    ASSERT_EQ(saved.size(), size_t(kBoardBytes));
    size_t at = size_t(3 * 32 + 5) * 4;
    EXPECT_EQ(saved[at + 3], 4);
    int pegs = 0;
    for (size_t i = 0; i < saved.size(); i += 4) pegs += saved[i + 3] != 10;
    EXPECT_EQ(pegs, 1);
}

// Holds the keys together, then lets them go in the other order.
void holdKeys(GameSession &game, const std::vector<std::string> &keys, int ms) {
    for (const std::string &key : keys) game.keyDown(key);
    GameSession::sleepMs(ms);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) game.keyUp(*key);
}

}  // namespace

TEST(GrownUpSettings, KioskHasNoWayOutForAChildButTheGrownUpsLongChordSavesAndEnds) {
    GameOptions options;
    options.windowManager = true;
    options.machineSettings = "[zimzam]\nlocked=allow-quit\nallow-quit=false\n";
    // The child's own file cannot undo the lock.
    options.homeFiles = {{".config/zimzam/settings.ini", "[zimzam]\nallow-quit=true\n"}};
    options.captureErrors = true;
    GameSession game(options);
    startToMenu(game);
    EXPECT_TRUE(doorHidden(game)) << "the kiosk's menu shows its door";
    EXPECT_FALSE(signHidden(game));
    game.saveScreenshot("kiosk-menu");

    struct Attempt {
        const char *what;
        std::vector<std::string> keys;
    } attempts[] = {{"Ctrl+Q", {"Control_L", "q"}}, {"Super+Q", {"Super_L", "q"}}, {"Escape", {"Escape"}}};
    for (const Attempt &attempt : attempts) {
        holdKeys(game, attempt.keys, 200);
        GameSession::sleepMs(700);
        EXPECT_TRUE(game.running()) << attempt.what << " ended the kiosk";
    }
    game.click(600, 450);  // where the door would be
    game.closeWindow();
    GameSession::sleepMs(1000);
    ASSERT_TRUE(game.running()) << "the door's place or the close box ended the kiosk";
    EXPECT_TRUE(game.waitForScreen(kMenuPicture, 5000));
    EXPECT_NE(game.errorOutput().find("locked by the computer's administrator"), std::string::npos)
        << game.errorOutput();

    plantOnePeg(game);
    // Held a moment only: not yet.
    holdKeys(game, {"Control_L", "Alt_L", "Shift_L", "q"}, 1000);
    GameSession::sleepMs(500);
    ASSERT_TRUE(game.running()) << "a short press of the grown-up's keys ended the game";
    // Held three seconds: the game saves and ends.
    for (const char *key : {"Control_L", "Alt_L", "Shift_L", "q"}) game.keyDown(key);
    EXPECT_EQ(game.waitForExit(8000), 0);
    for (const char *key : {"q", "Shift_L", "Alt_L", "Control_L"}) game.keyUp(key);
    expectThatPegSaved(game);
    EXPECT_TRUE(testsupport::fileExists(game.homeFile("zimzam.prf")));
}

TEST(GrownUpSettings, WithoutOptionsTheSignIsNotDrawnAndDoesNothing) {
    GameOptions options;
    options.machineSettings = "[zimzam]\nallow-options=false\n";
    GameSession game(options);
    startToMenu(game);
    EXPECT_TRUE(signHidden(game)) << "the sign is still drawn";
    EXPECT_FALSE(doorHidden(game));
    game.saveScreenshot("no-options-menu");
    game.click(315, 450);
    GameSession::sleepMs(1500);
    EXPECT_LT(game.screenMatch("gfx/options.bmp"), 0.5) << "the options screen opened";
    EXPECT_TRUE(signHidden(game));
    game.click(600, 450);
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(GrownUpSettings, PlayTimeEndsInARestWithTheBoardsSavedThenTheMenuComesBack) {
    GameOptions options;
    options.machineSettings = "[zimzam]\nplay-minutes=0.2\nplay-end=menu\n";
    GameSession game(options);
    startToMenu(game);
    plantOnePeg(game);
    // Twelve seconds of play from the first menu; the glow screen is left for the rest.
    ASSERT_TRUE(game.waitForScreen("gfx/rest.bmp", 30000)) << "no rest screen";
    // A child's click at once is not enough; a click after the few seconds is. The early
    // click comes first, before anything slow, so it lands well inside the hold even on a
    // busy machine.
    game.click(320, 240);
    GameSession::sleepMs(500);
    EXPECT_GT(game.screenMatch("gfx/rest.bmp"), 0.5) << "an early click ended the rest";
    game.saveScreenshot("rest-screen");
    expectThatPegSaved(game);
    GameSession::sleepMs(4500);
    game.click(320, 240);
    ASSERT_TRUE(game.waitForScreen(kMenuPicture, 10000)) << "the menu did not come back";
    game.moveTo(320, 20);
    game.click(600, 450);
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(GrownUpSettings, PlayTimeWithQuitAtTheEndEndsTheGameAfterTheRest) {
    GameOptions options;
    options.machineSettings = "[zimzam]\nplay-minutes=0.05\nplay-end=quit\nallow-quit=false\n";
    GameSession game(options);
    ASSERT_TRUE(game.waitForScreen("gfx/rest.bmp", kSplashTimeoutMs)) << "no rest screen";
    GameSession::sleepMs(4500);
    game.click(320, 240);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(testsupport::fileExists(game.homeFile("zimzam.prf")));
}

TEST(GrownUpSettings, ASecondStartRaisesTheFirstGameAndEndsAndAKilledGameBlocksNothing) {
    GameOptions options;
    options.windowManager = true;
    GameSession game(options);
    startToMenu(game);
    std::vector<std::string> windows = game.visibleWindows("Zimzam");
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(game.xdotool({"windowminimize", "--sync", windows[0]}));
    ASSERT_TRUE(game.waitUntil([&] { return game.visibleWindows("Zimzam").empty(); }, 5000));

    const std::vector<std::string> env = testsupport::environmentWith(
        {"HOME=" + game.home().path(), "DISPLAY=" + game.display()});
    const std::string program = std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam";
    pid_t second = testsupport::spawn({program, "--play"}, env);
    EXPECT_EQ(testsupport::waitChild(second, 15000), 0) << "the second start did not end by itself";
    EXPECT_TRUE(game.waitUntil([&] { return game.visibleWindows("Zimzam").size() == 1; }, 5000))
        << "the first game's window did not come back";
    EXPECT_EQ(game.visibleWindows("Zimzam").size(), 1u);
    EXPECT_TRUE(game.running());

    // The answers that need no game still come while one runs.
    for (const char *asked : {"--help", "--version", "--print-settings"})
        EXPECT_EQ(testsupport::waitChild(testsupport::spawn({program, asked}, env, open("/dev/null", O_WRONLY)), 10000), 0)
            << asked;

    // A game killed outright leaves no lock behind.
    game.killGame();
    game.startAgain(options);
    startToMenu(game);
    game.click(600, 450);
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(GrownUpSettings, OptionsBoxesAFileLockedOrForbadeDoNotAnswer) {
    GameOptions options;
    options.machineSettings = "[zimzam]\nlocked=full-screen\nfull-screen=false\nallow-printing=false\n";
    // The saved choices say full screen and printing; the file wins over both.
    options.preferences = testsupport::preferenceBytes(300, 280, 1, 1);
    GameSession game(options);
    startToMenu(game);
    EXPECT_FALSE(game.isFullScreen());
    game.click(315, 450);
    ASSERT_TRUE(game.waitForScreen("gfx/options.bmp"));
    game.click(330, 272);  // the full-screen box
    game.click(330, 340);  // the printing box
    GameSession::sleepMs(1000);
    game.moveTo(500, 300);
    GameSession::sleepMs(300);
    EXPECT_LT(game.regionMatch("gfx/cross.bmp", 0, 0, 64, 60, 300, 247), 0.9) << "a full-screen mark appeared";
    EXPECT_LT(game.regionMatch("gfx/cross.bmp", 0, 60, 64, 60, 300, 307), 0.9) << "a printing mark appeared";
    EXPECT_FALSE(game.isFullScreen());
    game.click(600, 450);
    ASSERT_TRUE(game.waitForScreen(kMenuPicture));
    game.moveTo(320, 20);
    game.click(600, 450);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), testsupport::preferenceBytes(300, 280, 0, 0));
}

TEST(GrownUpSettings, ASecondStartDuringTheWelcomeWindowStartsNoSecondGame) {
    GameOptions options;
    options.windowManager = true;
    options.play = false;
    GameSession game(options);
    ASSERT_FALSE(game.waitForWindowTitled("Welcome to Zimzam").empty());
    pid_t second = testsupport::spawn(
        {std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam", "--play"},
        testsupport::environmentWith({"HOME=" + game.home().path(), "DISPLAY=" + game.display()}));
    EXPECT_EQ(testsupport::waitChild(second, 15000), 0);
    EXPECT_EQ(game.visibleWindows("Welcome to Zimzam").size(), 1u);
    EXPECT_TRUE(game.visibleWindows("Zimzam").empty()) << "a second game opened its window";
    EXPECT_TRUE(game.running());
}
