// Never stuck: a game whose display freezes or dies still saves the child's work, ends when
// told, and never blocks the next start; a full disk is said and the work written once
// there is room again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameSession.h"
#include "MonsterSteps.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const std::string kProgram = std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam";

void reachGlowScreen(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game)) << "the menu never showed";
    ASSERT_TRUE(openGlowScreen(game));
}

// Whether the boards file holds a line of pen 3 on board 1, row 5, columns 2 to 9.
bool holdsLine(const std::string &boardsFile, int pen = 3, int row = 5) {
    std::vector<uint8_t> boards = readBytes(boardsFile);
    for (int column = 2; column <= 9; column++)
        if (savedHole(boards, 0, column, row) != pen) return false;
    return true;
}

void paintLine(GameSession &game, int pen = 3, int row = 5) {
    pickPen(game, pen);
    paintRow(game, row, 2, 9);
    // The game takes the release with its next frame.
    GameSession::sleepMs(150);
}

// Polls without the game's display, which may be frozen.
bool within(int timeoutMs, const std::function<bool()> &condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        GameSession::sleepMs(50);
    }
    return true;
}

size_t count(const std::string &text, const std::string &part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) found++;
    return found;
}

std::string fileText(const std::string &path) {
    std::vector<uint8_t> bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A visible game window on an X display of the test's own.
bool gameWindowOn(const std::string &display, const std::string &scratch) {
    int out = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t search = spawn({findProgram("xdotool"), "search", "--onlyvisible", "--name", "^Zimzam$"},
                         environmentWith({"DISPLAY=" + display}), out);
    close(out);
    return waitChild(search, 5000) == 0 && !fileText(scratch).empty();
}

// Stops an X server for the rest of the test, as a compositor that hangs would; it goes on
// again at the end so that it can be ended.
struct FrozenServer {
    explicit FrozenServer(pid_t server) : pid(server) { kill(pid, SIGSTOP); }
    ~FrozenServer() { kill(pid, SIGCONT); }
    pid_t pid;
};

}  // namespace

// The line painted right before the freeze is on the disk within 4 s, though no frame is
// drawn any more, and SIGTERM ends the stuck game within 3 s with status 0.
TEST(NeverStuck, AFrozenDisplayStillSavesTheLastLineAndATermSignalEndsTheGame) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(reachGlowScreen(game));
    paintLine(game);
    // Off the window each frame asks the X server where the pointer is, so the frozen server
    // holds the frame loop itself, as a compositor that hangs does.
    game.moveTo(-60, -60);
    GameSession::sleepMs(100);
    FrozenServer frozen(game.serverPid());
    EXPECT_TRUE(within(4000, [&] { return holdsLine(game.homeFile("twinkla.dat")); }))
        << "the line was not saved while the display was frozen";
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.waitForExit(3000), 0) << "SIGTERM did not end the stuck game";
}

// Told to end wherever it is, the game ends within 3 s with status 0 and its work saved: in
// the welcome window (GTK's loop), in a kiosk's menu, where nothing else ends it, and right
// after a stroke, before the pause that would have saved it.
TEST(NeverStuck, ATermSignalEndsTheGameWhereverItIs) {
    enum Place { kWelcomeWindow, kKioskMenu, kRightAfterAStroke };
    for (Place place : {kWelcomeWindow, kKioskMenu, kRightAfterAStroke}) {
        GameOptions options;
        options.play = place != kWelcomeWindow;
        options.windowManager = place == kWelcomeWindow;
        if (place == kKioskMenu) options.machineSettings = "[zimzam]\nallow-quit=false\n";
        GameSession game(options);
        if (place == kWelcomeWindow) {
            ASSERT_FALSE(game.waitForWindowTitled("Welcome to Zimzam").empty());
        } else if (place == kKioskMenu) {
            ASSERT_TRUE(game.waitForWindow());
            ASSERT_TRUE(waitForMenu(game));
        } else {
            ASSERT_NO_FATAL_FAILURE(reachGlowScreen(game));
            paintLine(game);
        }
        kill(game.pid(), SIGTERM);
        EXPECT_EQ(game.waitForExit(3000), 0) << "place " << place;
        if (place == kKioskMenu) {
            EXPECT_TRUE(fileExists(game.homeFile("zimzam.prf")));
        }
        if (place == kRightAfterAStroke) {
            EXPECT_TRUE(holdsLine(game.homeFile("twinkla.dat"))) << "the stroke was not saved on the way out";
        }
    }
}

// A display that goes away ends the game at once with its work written, one line said and
// a status that tells it was no ordinary end.
TEST(NeverStuck, ALostDisplayEndsTheGameWithItsWorkSaved) {
    GameOptions options;
    options.captureErrors = true;
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(reachGlowScreen(game));
    paintLine(game);
    kill(game.serverPid(), SIGKILL);
    int status = game.waitForExit(3000);
    EXPECT_NE(status, -2) << "the game outlived its display";
    EXPECT_NE(status, 0);
    EXPECT_TRUE(holdsLine(game.homeFile("twinkla.dat"))) << "the line painted last was lost";
    EXPECT_EQ(count(game.errorOutput(), "connection to the display was lost"), 1u) << game.errorOutput();
}

// A Wayland desktop's compositor that goes away takes XWayland with it: a game on XWayland
// ends within 3 s, says why and leaves its files whole.
TEST(NeverStuck, AGameOnXWaylandEndsWhenTheCompositorGoes) {
    TempDir home;
    TempDir runtime;
    std::vector<uint8_t> boards(26880, 0);
    boards[3] = 5;
    writeBytes(home.file("twinkla.dat"), boards);
    XServer desktop(1280, 1024, false, home.file(".xvfb.log"));
    std::string log = home.file(".weston.log");
    // Weston's and XWayland's own chatter goes to a file of its own.
    int chatter = open(home.file(".weston.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t weston = spawn({findProgram("weston"), "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                          "--socket=zimzam-test", "--width=1024", "--height=768", "--log=" + log},
                         environmentWith({"DISPLAY=" + desktop.display(), "XDG_RUNTIME_DIR=" + runtime.path()}),
                         chatter, chatter);
    close(chatter);
    std::string xwayland;
    ASSERT_TRUE(within(15000, [&] {
        std::string text = fileText(log);
        size_t at = text.find("xserver listening on display ");
        if (at == std::string::npos) return false;
        xwayland = text.substr(at + 29, text.find('\n', at) - at - 29);
        return true;
    })) << "weston did not start XWayland: " << fileText(log);

    std::string errors = home.file(".stderr");
    int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t game = spawn({kProgram, "--play"},
                       environmentWith({"HOME=" + home.path(), "DISPLAY=" + xwayland, "WAYLAND_DISPLAY=",
                                        "XDG_RUNTIME_DIR=" + runtime.path(), "XDG_CONFIG_HOME=" + home.file(".config")}),
                       -1, err);
    close(err);
    std::string scratch = home.file(".windows");
    ASSERT_TRUE(within(30000, [&] { return gameWindowOn(xwayland, scratch); })) << "the game did not show on XWayland";
    GameSession::sleepMs(3000);

    kill(weston, SIGKILL);
    waitChild(weston, 5000);
    int status = waitChild(game, 3000);
    if (status == -2) endChild(game);
    EXPECT_NE(status, -2) << "the game outlived its compositor";
    EXPECT_NE(status, 0);
    EXPECT_EQ(count(fileText(errors), "connection to the display was lost"), 1u) << fileText(errors);
    EXPECT_EQ(readBytes(home.file("twinkla.dat")), boards);
}

// A second start against a frozen first game: the first is ended with its work saved, and
// the second plays on its own display within 20 s.
TEST(NeverStuck, ASecondStartReplacesAFrozenGame) {
    GameSession first;
    ASSERT_NO_FATAL_FAILURE(reachGlowScreen(first));
    paintLine(first);
    FrozenServer frozen(first.serverPid());

    XServer other(1280, 1024, false, first.homeFile(".other-xvfb.log"));
    std::string errors = first.homeFile(".second-stderr");
    int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t second = spawn({kProgram, "--play"},
                         environmentWith({"HOME=" + first.home().path(), "DISPLAY=" + other.display(),
                                          "XDG_CONFIG_HOME=" + first.homeFile(".config")}),
                         -1, err);
    close(err);
    std::string scratch = first.homeFile(".windows");
    EXPECT_TRUE(within(20000, [&] { return gameWindowOn(other.display(), scratch); }))
        << "the second start did not play: " << fileText(errors);
    EXPECT_EQ(first.waitForExit(1000), 0) << "the frozen game is still there";
    EXPECT_TRUE(holdsLine(first.homeFile("twinkla.dat")));
    EXPECT_EQ(count(fileText(errors), "had not answered"), 1u) << fileText(errors);
    endChild(second);
}

// A game that only waits on its page-setup dialog is alive: a second start brings it
// forward and ends, and the first game plays on.
TEST(NeverStuck, ASecondStartLeavesAGameWithItsPrintDialogOpenAlone) {
    GameOptions options;
    options.preferences = preferenceBytes(300, 280, 0, 1);
    options.windowManager = true;
    options.environment = {"GTK_PRINT_BACKENDS=file", "NO_AT_BRIDGE=1"};
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(monstersteps::enterMonsterScreen(game));
    game.click(328, 440);
    ASSERT_FALSE(game.waitForWindowTitled("Page Setup", 20000).empty()) << "no page-setup dialog";
    // Long enough for a game whose life were only counted by frames to look stuck.
    GameSession::sleepMs(11000);

    pid_t second = spawn({kProgram, "--play"},
                         environmentWith({"HOME=" + game.home().path(), "DISPLAY=" + game.display(),
                                          "XDG_CONFIG_HOME=" + game.homeFile(".config")}));
    EXPECT_EQ(waitChild(second, 15000), 0) << "the second start did not end by itself";
    EXPECT_TRUE(game.running()) << "the first game was ended";
    EXPECT_TRUE(game.windowShowing("Page Setup"));
}

// A full disk keeps the earlier file whole and is said once; once there is room again the
// new line is written within 5 s, with no further change.
TEST(NeverStuck, AFullDiskIsSaidAndTheWorkWrittenWhenThereIsRoomAgain) {
    if (!GameSession::canMountSmallHome()) GTEST_SKIP() << "mounting a small home folder needs root";
    GameOptions options;
    options.homeSizeKiB = 1024;
    options.captureErrors = true;
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(reachGlowScreen(game));
    paintLine(game);
    ASSERT_TRUE(game.waitUntil([&] { return holdsLine(game.homeFile("twinkla.dat")); }, 10000));

    // Fill the disk to the last byte.
    std::string filler = game.homeFile("filler");
    {
        FILE *file = fopen(filler.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::vector<char> block(4096, 'x');
        while (fwrite(block.data(), 1, block.size(), file) == block.size()) {
        }
        fclose(file);
    }
    paintLine(game, 6, 8);
    std::string said;
    EXPECT_TRUE(game.waitUntil([&] { return count(said = game.errorOutput(), "could not save") > 0; }, 8000))
        << "the failed save was not said";
    EXPECT_TRUE(holdsLine(game.homeFile("twinkla.dat"))) << "the earlier file was not kept whole";
    EXPECT_FALSE(holdsLine(game.homeFile("twinkla.dat"), 6, 8));

    std::filesystem::remove(filler);
    EXPECT_TRUE(within(5000, [&] { return holdsLine(game.homeFile("twinkla.dat"), 6, 8); }))
        << "the new line was not written once there was room";
    EXPECT_TRUE(holdsLine(game.homeFile("twinkla.dat")));
    EXPECT_EQ(count(game.errorOutput(), "could not save"), 1u) << game.errorOutput();
}
