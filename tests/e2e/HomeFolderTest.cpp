// A home folder the game cannot write to: a parent is told once, the child plays on, and
// nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "GameSession.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::readBytes;

namespace {

const char *kWarningTitle = "Zimzam cannot save";

// The game's own files in the home folder, with their bytes.
std::map<std::string, std::vector<uint8_t>> gameFiles(const GameSession &game) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (auto &entry : std::filesystem::directory_iterator(game.home().path())) {
        const std::string name = entry.path().filename().string();
        if (!GameSession::isHarnessFile(name)) files[name] = readBytes(entry.path().string());
    }
    return files;
}

size_t occurrences(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

TEST(HomeFolder, ReadOnlyHomeIsToldOnceAndPlayGoesOnWithNothingWritten) {
    GameOptions options;
    options.readOnlyHome = true;
    options.captureErrors = true;
    options.windowManager = true;  // a parent's desktop, where message boxes come to the front
    GameSession game(options);
    const auto before = gameFiles(game);

    ASSERT_TRUE(game.waitUntil([&] { return !game.visibleWindows(kWarningTitle).empty(); }))
        << "no message about the home folder";
    EXPECT_EQ(game.visibleWindows(kWarningTitle).size(), 1u);
    game.saveScreenshot("read-only-home-message");
    ASSERT_TRUE(game.answerMessageBox(kWarningTitle));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000)) << "the game did not go on to its menu";

    // Play: plant a peg on the glow screen, come back, switch modes; nothing more is said.
    game.click(120, 180);
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "the glow screen never showed";
    game.click(300, 200);
    game.key("Escape");
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp"));
    EXPECT_TRUE(game.visibleWindows(kWarningTitle).empty()) << "a second message box";

    game.keyDown("Control_L");
    game.key("q");
    game.keyUp("Control_L");
    EXPECT_EQ(game.waitForExit(), 0);

    EXPECT_EQ(occurrences(game.errorOutput(), "cannot write in the home folder"), 1u) << game.errorOutput();
    EXPECT_EQ(gameFiles(game), before);
}

TEST(HomeFolder, WritableHomeSaysNothing) {
    GameOptions options;
    options.captureErrors = true;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000));
    EXPECT_TRUE(game.visibleWindows(kWarningTitle).empty());
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.errorOutput().find("home folder"), std::string::npos) << game.errorOutput();
    EXPECT_TRUE(testsupport::fileExists(game.homeFile("zimzam.prf")));
}

}  // namespace
