// The welcome window as a screen reader meets it: the real program in a D-Bus session of
// its own with the accessibility bus, read and driven through AT-SPI by welcome_a11y.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "Processes.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::readBytes;
using Bytes = std::vector<uint8_t>;

TEST(WelcomeAccessibility, EveryControlIsNamedAndDescribedAndPlayStartsTheGameWithTheAccessChoices) {
    GameOptions options;
    options.play = false;
    options.windowManager = true;
    options.captureErrors = true;
    // The script starts the program itself, inside the session, and ends with its status.
    options.program = testsupport::findProgram("dbus-run-session");
    // The system's Python, the one its AT-SPI module is installed for.
    options.arguments = {"--", "/usr/bin/python3", std::string(ZIMZAM_SOURCE_DIR) + "/tests/e2e/welcome_a11y.py",
                         std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam"};
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow(90000)) << "no game window after Play: " << game.errorOutput();
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000)) << "the menu never showed: " << game.errorOutput();
    EXPECT_TRUE(game.waitForWindowTitled("Welcome to Zimzam", 500).empty()) << "the welcome window stayed";
    game.click(600, 450);  // the menu's door
    EXPECT_EQ(game.waitForExit(30000), 0) << game.errorOutput();
    // Click to carry, the keyboard pointer and the extra large pointer, as chosen through
    // the accessible interfaces; the rest as on a first run.
    EXPECT_EQ(readBytes(game.homeFile("zimzamdlg.prf")), Bytes({0, 0, 0, 0x0B, 0, 0, 0, 1}));
    // The script names each problem it found after its own name and a colon.
    EXPECT_EQ(game.errorOutput().find("welcome_a11y: "), std::string::npos) << game.errorOutput();
}
