// The real program started as from the desktop: the welcome window first, under openbox,
// then the game or nothing; and the command line's answers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "Processes.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::preferenceBytes;
using testsupport::readBytes;
using Bytes = std::vector<uint8_t>;

namespace {

// Also the title the language test expects where no translation applies.
const char *kWelcomeTitle = "Welcome to Zimzam";

// The common start of the tests that go through the welcome window. Each caller gets its own copy
// and must finish changing it before it builds the GameSession from it. The window manager is
// there because xdotool's windowactivate needs one.
GameOptions fromTheDesktop() {
    GameOptions options;
    options.play = false;
    options.windowManager = true;
    return options;
}

// Waits for the welcome window, takes a picture of it and gives it the keyboard.
void showWelcome(GameSession &game, const char *screenshot) {
    // The ASSERT_ macros need a function that returns void. A failed one marks the test as failed
    // and leaves this helper only.
    std::string id = game.waitForWindowTitled(kWelcomeTitle);
    ASSERT_FALSE(id.empty()) << "no welcome window";
    // Keys go to whichever window has the keyboard, so --sync holds the test here until this one
    // is active.
    ASSERT_TRUE(game.xdotool({"windowactivate", "--sync", id}));
    GameSession::sleepMs(300);
    game.saveScreenshot(screenshot);
}

// Names no window, so the right one must be active already. The result of xdotool is not looked
// at: a key that went astray shows in the checks that follow. The pause keeps two presses in a row
// apart.
void press(GameSession &game, const std::string &keys) {
    game.xdotool({"key", "--clearmodifiers", keys});
    GameSession::sleepMs(200);
}

}  // namespace

TEST(WelcomeWindowEndToEnd, FullScreenTickedThenPlayOpensTheGameFullScreenAndKeepsIt) {
    GameSession game(fromTheDesktop());
    showWelcome(game, "welcome-window");
    press(game, "alt+f");
    press(game, "Return");
    ASSERT_TRUE(game.waitForWindow()) << "no game window after Play";
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000)) << "the menu never showed";
    // Asked only once the menu's picture has been seen, not as soon as a window exists.
    EXPECT_TRUE(game.isFullScreen());
    // Here an empty id is the good answer, so a pass waits out the short limit.
    EXPECT_TRUE(game.waitForWindowTitled(kWelcomeTitle, 500).empty()) << "the welcome window stayed";
    game.saveScreenshot("welcome-then-full-screen-menu");
    game.click(600, 450);  // the menu's door
    EXPECT_EQ(game.waitForExit(), 0);
    // Both files are read after the exit, so whatever is saved on the way out is in them.
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 280, 1, 0));
    EXPECT_EQ(readBytes(game.homeFile("zimzamdlg.prf")), Bytes({1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(WelcomeWindowEndToEnd, QuitEndsWithoutAGameWindow) {
    GameOptions options = fromTheDesktop();
    // Unlike the 300, 280 the full-screen test ends with, so a file written afresh with those
    // would be noticed.
    options.preferences = preferenceBytes(250, 200, 0, 1);
    GameSession game(options);
    showWelcome(game, "welcome-window-before-quit");
    // Changes one answer before quitting. It comes back below as the second byte, where alt+f in
    // the test above sets the first; the other six bytes are alike in both.
    press(game, "alt+g");
    press(game, "alt+q");
    // Had the game started, it would still be running.
    EXPECT_EQ(game.waitForExit(), 0);
    // The game's own settings are not touched; the window's answers are kept.
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(250, 200, 0, 1));
    EXPECT_EQ(readBytes(game.homeFile("zimzamdlg.prf")), Bytes({0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST(WelcomeWindowEndToEnd, WithNoDisplayItSaysWhyAndTheGameEndsWithItsOwnMessage) {
    GameOptions options = fromTheDesktop();
    // No window is to be managed in this test.
    options.windowManager = false;
    options.environment = {"DISPLAY="};
    options.captureErrors = true;
    GameSession game(options);
    // Status 1 tells this end from the 2 that a bad command line gives.
    EXPECT_EQ(game.waitForExit(30000), 1);
    EXPECT_NE(game.errorOutput().find("welcome window cannot be shown"), std::string::npos) << game.errorOutput();
}

// Starts the program directly, without a GameSession. The same usage text is expected each time;
// what differs is the status and the stream. In the last case it is the word after --play that is
// refused.
TEST(WelcomeWindowEndToEnd, CommandLineHelpAndUnknownOptions) {
    struct Case {
        std::vector<std::string> args;
        int status;
        bool onStandardError;
    } cases[] = {
        {{"--help"}, 0, false},
        {{"--fly"}, 2, true},
        {{"--play", "extra"}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        // New for each case, so neither output nor a preferences file can be left over from the
        // case before.
        testsupport::TempDir dir;
        int out = open(dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> argv = {std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // No display and a fresh home: these answers must come before anything is opened.
        pid_t pid = testsupport::spawn(argv, testsupport::environmentWith({"DISPLAY=", "HOME=" + dir.path()}), out, err);
        // These are this process's own descriptors; the child writes through its copies.
        close(out);
        close(err);
        // The output is read only after the child has ended, when it is complete.
        EXPECT_EQ(testsupport::waitChild(pid, 10000), c.status);
        // Reading just the expected stream also checks the choice of stream: usage text sent to
        // the other one leaves this empty and the searches below fail.
        Bytes said = readBytes(dir.file(c.onStandardError ? "err" : "out"));
        std::string text(said.begin(), said.end());
        EXPECT_NE(text.find("Usage: zimzam"), std::string::npos) << text;
        EXPECT_NE(text.find("--play"), std::string::npos) << text;
        EXPECT_NE(text.find("--gamepad"), std::string::npos) << text;
        EXPECT_FALSE(testsupport::fileExists(dir.file("zimzam.prf")));
    }
}

TEST(WelcomeWindowEndToEnd, TheWindowSpeaksTheDesktopsLanguageAndEnglishOtherwise) {
    struct Case {
        std::vector<std::string> environment;
        const char *title;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"}, "Willkommen bei Zimzam"},
        {{"LANG=fr_FR.UTF-8"}, "Bienvenue dans Zimzam"},
        {{"LANG=es_ES.UTF-8"}, "Bienvenido a Zimzam"},
        {{"LANG=it_IT.UTF-8"}, "Benvenuti in Zimzam"},
        {{"LANG=pt_BR.UTF-8"}, "Boas-vindas ao Zimzam"},
        {{"LANG=ar_EG.UTF-8"}, "\u0645\u0631\u062d\u0628\u064b\u0627 \u0628\u0643 \u0641\u064a Zimzam"},
        // LANGUAGE picks among the translations once the locale itself is a real one.
        {{"LANG=de_DE.UTF-8", "LANGUAGE=it"}, "Benvenuti in Zimzam"},
        // A language without a translation, or a locale this computer does not have: English.
        {{"LANG=nl_NL.UTF-8"}, kWelcomeTitle},
        {{"LANG=xx_YY.UTF-8"}, kWelcomeTitle},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.environment.back());
        GameOptions options = fromTheDesktop();
        options.environment = c.environment;
        // LC_ALL outranks LANG, so one inherited from the tester's own desktop would decide the
        // language instead of the case.
        options.environment.push_back("LC_ALL=");
        // LANGUAGE is cleared for the same reason, but only where the case has a single entry. The
        // German case with LANGUAGE=it has two and keeps its own.
        if (c.environment.size() == 1) options.environment.push_back("LANGUAGE=");
        options.captureErrors = true;
        GameSession game(options);
        // Read from the X server itself: xdotool cannot match every script.
        std::vector<std::string> ids;
        // The condition also fills ids, so after the wait it holds what the last look found, or
        // nothing if time ran out.
        game.waitUntil([&] { return !(ids = game.visibleWindows(c.title)).empty(); });
        ASSERT_FALSE(ids.empty()) << "no window titled " << c.title << "; " << game.errorOutput();
        // Activated by id, which works whatever script the title is in.
        ASSERT_TRUE(game.xdotool({"windowactivate", "--sync", ids.front()}));
        // Escape ends the program with status 0 and no game to close, so each language costs one
        // short run.
        press(game, "Escape");
        EXPECT_EQ(game.waitForExit(), 0);
        // Nothing about a missing or broken locale is said: it is not a fault.
        EXPECT_EQ(game.errorOutput(), "");
    }
}

TEST(WelcomeWindowEndToEnd, VersionAndTranslatedCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string locale;
        int status;
        std::string said;  // the start of what it writes
        bool onStandardError;
    } cases[] = {
        {{"--version"}, "C", 0, "Zimzam " ZIMZAM_VERSION "\n", false},
        {{"--version"}, "fr_FR.UTF-8", 0, "Zimzam " ZIMZAM_VERSION "\n", false},
        {{"--help"}, "de_DE.UTF-8", 0, "Aufruf: zimzam [--play]", false},
        {{"--help"}, "fr_FR.UTF-8", 0, "Utilisation\u00a0: zimzam [--play]", false},
        {{"--fly"}, "es_ES.UTF-8", 2, "/zimzam: opci\u00f3n desconocida \u00ab--fly\u00bb", true},
        {{"--help"}, "xx_YY.UTF-8", 0, "Usage: zimzam [--play]", false},
    };
    for (const Case &c : cases) {
        // Both parts are needed to tell the cases apart, as --help comes up under three locales.
        SCOPED_TRACE(c.locale + " " + c.args.back());
        testsupport::TempDir dir;
        int out = open(dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> argv = {std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        pid_t pid = testsupport::spawn(
            argv, testsupport::environmentWith({"DISPLAY=", "HOME=" + dir.path(), "LANG=" + c.locale, "LANGUAGE=", "LC_ALL="}),
            out, err);
        close(out);
        close(err);
        EXPECT_EQ(testsupport::waitChild(pid, 10000), c.status);
        Bytes said = readBytes(dir.file(c.onStandardError ? "err" : "out"));
        std::string text(said.begin(), said.end());
        // The error line begins with the path the program was started by, so the expected text,
        // from "/zimzam:" on, stands somewhere after the folder. Standard output must begin with
        // it exactly; output that is too short just compares unequal, as substr stops at the end.
        if (c.onStandardError)
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
        else
            EXPECT_EQ(text.substr(0, c.said.size()), c.said) << text;
    }
}
