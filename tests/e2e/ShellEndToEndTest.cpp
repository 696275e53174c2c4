// The shell as a player meets it: the real game on its own X server, driven with the
// mouse and keyboard, checked by what it shows and the preference file it leaves.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameSession.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::preferenceBytes;
using testsupport::readBytes;

namespace {

const char *kMenuPicture = "gfx/zimzam.bmp";
const char *kOptionsPicture = "gfx/options.bmp";
const char *kCrossPicture = "gfx/cross.bmp";

// Points of the screens, in game pixels.
const int kQuitX = 600, kQuitY = 450;          // the menu's quit area
const int kOptionsX = 315, kOptionsY = 450;    // the menu's options area
const int kBackX = 600, kBackY = 450;          // the options screen's way back
const int kSoundRailY = 147, kMusicRailY = 223;
const int kFullScreenBoxX = 330, kFullScreenBoxY = 272;
const int kPrintBoxX = 330, kPrintBoxY = 340;
const int kSplashTimeoutMs = 60000;
const int kModeSwitchMs = 10000;

void startToMenu(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow()) << "no window titled Zimzam";
    ASSERT_TRUE(game.waitForScreen(kMenuPicture, kSplashTimeoutMs)) << "the menu never showed";
    // Keep the pointer away from the picture buttons and the areas.
    game.moveTo(320, 20);
}

void quitFromMenu(GameSession &game) {
    game.click(kQuitX, kQuitY);
    EXPECT_EQ(game.waitForExit(), 0);
}

// Whether a check mark is drawn: the marks are opaque copies of the cross picture's
// rows 0 to 59 (full screen) and 60 on (printing).
bool fullScreenMarkShown(GameSession &game) {
    game.moveTo(500, 300);
    return game.regionMatch(kCrossPicture, 0, 0, 64, 60, 300, 247) > 0.9;
}

bool printMarkShown(GameSession &game) {
    game.moveTo(500, 300);
    return game.regionMatch(kCrossPicture, 0, 60, 64, 60, 300, 307) > 0.9;
}

// The logo fades in over black at row 200: some of it is already bright.
bool splashLogoShowing(GameSession &game) {
    testsupport::Screenshot shot = game.grab();
    int bright = 0;
    for (int y = 200; y < 300; y += 4)
        for (int x = 0; x < 640; x += 4) {
            testsupport::Rgb p = shot.game(x, y);
            if (p.r + p.g + p.b > 180) bright++;
        }
    return bright > 50;
}

}  // namespace

TEST(ShellEndToEnd, MenuOptionsAndQuitKeepTheNotesWhereTheyWereDragged) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_EQ(game.windowTitle(), "Zimzam");
    EXPECT_FALSE(game.isFullScreen());
    // Into the fade-in: the logo is on its way.
    ASSERT_TRUE(game.waitUntil([&] { return splashLogoShowing(game); }, kSplashTimeoutMs));
    game.saveScreenshot("shell-splash");

    ASSERT_TRUE(game.waitForScreen(kMenuPicture, kSplashTimeoutMs));
    game.moveTo(320, 20);
    GameSession::sleepMs(300);
    game.saveScreenshot("shell-menu");

    game.click(kOptionsX, kOptionsY);
    ASSERT_TRUE(game.waitForScreen(kOptionsPicture));
    game.drag(250, kSoundRailY, 137, kSoundRailY);
    game.drag(200, kMusicRailY, 355, kMusicRailY);
    game.moveTo(500, 300);
    GameSession::sleepMs(300);
    game.saveScreenshot("shell-options");

    // The way back sits where the menu's quit area is: the click must not fall through.
    game.click(kBackX, kBackY);
    ASSERT_TRUE(game.waitForScreen(kMenuPicture));
    GameSession::sleepMs(500);
    ASSERT_TRUE(game.running()) << "the click on the way back also quit the menu";

    quitFromMenu(game);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(121, 339, 0, 0));
}

TEST(ShellEndToEnd, FirstRunIsFullScreenAndRefusesPrintingThere) {
    GameOptions options;
    options.preferences.clear();
    GameSession game(options);
    startToMenu(game);
    EXPECT_TRUE(game.isFullScreen());

    game.click(kOptionsX, kOptionsY);
    ASSERT_TRUE(game.waitForScreen(kOptionsPicture));
    EXPECT_TRUE(fullScreenMarkShown(game));
    game.click(kPrintBoxX, kPrintBoxY);
    GameSession::sleepMs(300);
    EXPECT_FALSE(printMarkShown(game)) << "printing offered while full screen";
    game.saveScreenshot("shell-options-full-screen");

    // In a window printing may be switched on.
    game.click(kFullScreenBoxX, kFullScreenBoxY);
    EXPECT_TRUE(game.waitUntil([&] { return !game.isFullScreen(); }, kModeSwitchMs));
    game.click(kPrintBoxX, kPrintBoxY);
    GameSession::sleepMs(300);
    EXPECT_TRUE(printMarkShown(game));
    EXPECT_FALSE(fullScreenMarkShown(game));

    game.click(kBackX, kBackY);
    ASSERT_TRUE(game.waitForScreen(kMenuPicture));
    quitFromMenu(game);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 280, 0, 1));
}

TEST(ShellEndToEnd, StrangeFileIsCorrectedButItsReservedBytesSurvive) {
    const uint8_t reserved[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    GameOptions options;
    options.preferences = preferenceBytes(50, 280, 0, 1, reserved);
    GameSession game(options);
    startToMenu(game);
    quitFromMenu(game);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(120, 280, 0, 1, reserved));
}

TEST(ShellEndToEnd, ClosingTheWindowEndsTheGameAndSavesThePreferences) {
    GameOptions options;
    options.preferences = preferenceBytes(200, 210, 0, 0);
    GameSession game(options);
    startToMenu(game);
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(200, 210, 0, 0));
}

TEST(ShellEndToEnd, LeftShiftWithFOrWSwitchesTheModeButNotThePreference) {
    GameSession game;
    startToMenu(game);

    game.keyDown("Shift_L");
    game.key("f");
    game.keyUp("Shift_L");
    EXPECT_TRUE(game.waitUntil([&] { return game.isFullScreen(); }, kModeSwitchMs));

    // The right shift key takes no part.
    game.keyDown("Shift_R");
    game.key("w");
    game.keyUp("Shift_R");
    GameSession::sleepMs(500);
    EXPECT_TRUE(game.isFullScreen());

    game.keyDown("Shift_L");
    game.key("w");
    game.keyUp("Shift_L");
    EXPECT_TRUE(game.waitUntil([&] { return !game.isFullScreen(); }, kModeSwitchMs));

    quitFromMenu(game);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 280, 0, 0));
}

TEST(ShellEndToEnd, IntroMusicIsHeard) {
    GameOptions options;
    testsupport::TempDir out;
    std::string audio = out.file("audio.raw");
    options.environment = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio};
    GameSession game(options);
    startToMenu(game);
    GameSession::sleepMs(2000);
    quitFromMenu(game);

    // Whatever the device's sample format, silence is all zero bytes.
    std::vector<uint8_t> bytes = readBytes(audio);
    ASSERT_FALSE(bytes.empty()) << "no audio output at all";
    size_t loud = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (std::abs(sample) > 300) loud++;
    }
    EXPECT_GT(loud, bytes.size() / 50) << "the output is (nearly) silent";
}

TEST(ShellEndToEnd, GlowButtonOpensTwinklaAndEscapeComesBackToTheMenu) {
    GameSession game;
    startToMenu(game);
    // The middle of the glow-peg card, inside its box however it bobs.
    game.click(140, 220);
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "the glow-peg screen never showed";
    game.key("Escape");
    ASSERT_TRUE(game.waitForScreen(kMenuPicture)) << "no way back to the menu";
    EXPECT_TRUE(game.running());
    quitFromMenu(game);
}

TEST(ShellEndToEnd, ClosingDuringTheSplashLetsItFinishThenEndsTheGame) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    game.closeWindow();
    // The splash runs all its frames all the same: the logo still comes up.
    EXPECT_TRUE(game.waitUntil([&] { return splashLogoShowing(game); }, kSplashTimeoutMs));
    EXPECT_EQ(game.waitForExit(kSplashTimeoutMs), 0);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 280, 0, 0));
}
