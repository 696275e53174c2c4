// The real game on a Wayland desktop: weston nested in the test's X server, its output at
// twice the pixels per point, as on a family laptop at 200 %. The game must be a Wayland
// client of its own (no X11 window), sharp (every game pixel an exact square of 2 x 2
// device pixels, never a stretched, blurred buffer), take the pointer and the keys, keep
// what is painted, switch to full screen and back, and stay one game per account.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameSession.h"
#include "NestedSway.h"
#include "PlayDriver.h"
#include "Processes.h"

using testsupport::GameOptions;
using testsupport::GameSession;

namespace {

// Game pixels whose square of device pixels is not one colour.
int blurredPixels(const testsupport::Screenshot &shot) {
    int blurred = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            const int sx = shot.area.left + 2 * x, sy = shot.area.top + 2 * y;
            const testsupport::Rgb a = shot.at(sx, sy), b = shot.at(sx + 1, sy), c = shot.at(sx, sy + 1),
                                   d = shot.at(sx + 1, sy + 1);
            auto same = [](testsupport::Rgb p, testsupport::Rgb q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
            if (!same(a, b) || !same(a, c) || !same(a, d)) blurred++;
        }
    return blurred;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 200) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return done();
}

}  // namespace

TEST(Wayland, TheGameIsANativeSharpWaylandClientThatPaintsSwitchesAndStaysOne) {
    GameOptions options;
    options.waylandScale = 2;
    options.screenWidth = 1600;
    options.screenHeight = 1200;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow()) << "no window of the game on the Wayland desktop";
    ASSERT_TRUE(testsupport::waitForMenu(game));
    EXPECT_TRUE(game.visibleWindows("Zimzam").empty()) << "the game made an X11 window";

    testsupport::Screenshot menu = game.grab();
    game.saveScreenshot("wayland-menu-scale-2");
    ASSERT_EQ(menu.area.scale, 2.0) << "a window of 640 x 480 points is 1280 x 960 pixels at scale 2";
    EXPECT_EQ(blurredPixels(menu), 0) << "the compositor stretched the game's picture";

    ASSERT_TRUE(testsupport::openGlowScreen(game));
    testsupport::pickPen(game, 5);
    testsupport::paintRow(game, 10, 2, 8);
    EXPECT_EQ(blurredPixels(game.grab()), 0);
    ASSERT_TRUE(testsupport::escapeToMenu(game));
    const std::vector<uint8_t> boards = testsupport::readBytes(game.homeFile("twinkla.dat"));
    for (int column = 2; column <= 8; column++)
        EXPECT_EQ(testsupport::savedHole(boards, 0, column, 10), 5) << "column " << column;

    game.keyDown("Shift_L");
    game.key("f");
    game.keyUp("Shift_L");
    EXPECT_TRUE(game.waitUntil([&] { return game.isFullScreen(); }, 15000)) << "no full screen";
    game.saveScreenshot("wayland-full-screen");
    game.keyDown("Shift_L");
    game.key("w");
    game.keyUp("Shift_L");
    EXPECT_TRUE(game.waitUntil([&] { return !game.isFullScreen(); }, 15000)) << "full screen did not end";
    EXPECT_EQ(game.area().scale, 2.0);

    // A second start on the same desktop ends by itself and leaves the first playing.
    std::vector<std::string> env = {"HOME=" + game.home().path()};
    for (const std::string &entry : game.clientEnvironment()) env.push_back(entry);
    const pid_t second =
        testsupport::spawn({std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam", "--play"}, testsupport::environmentWith(env));
    EXPECT_EQ(testsupport::waitChild(second, 15000), 0) << "the second start did not end by itself";
    EXPECT_TRUE(game.running());

    // The desktop's request to end (as at logout) ends it as the close box would.
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0);
}

// Without --play the welcome window (GTK) comes first, a Wayland client too, and Return
// plays: the game then opens on the same desktop, never as an X11 window.
TEST(Wayland, TheWelcomeWindowThenTheGameOpenAsWaylandClients) {
    GameOptions options;
    options.play = false;
    options.waylandScale = 2;
    options.screenWidth = 1600;
    options.screenHeight = 1200;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow()) << "no welcome window on the Wayland desktop";
    EXPECT_TRUE(game.visibleWindows("Welcome to Zimzam").empty()) << "the welcome window is an X11 window";
    GameSession::sleepMs(500);
    game.saveScreenshot("wayland-welcome-scale-2");
    game.key("Return");
    ASSERT_TRUE(testsupport::waitForMenu(game)) << "Play did not open the game";
    EXPECT_TRUE(game.visibleWindows("Zimzam").empty()) << "the game made an X11 window";
}

// At 150 % (kwin, which tells clients a fractional scale) a window's device pixels are no
// whole multiple of its points. The game sizes its window so that they hold the game twice,
// every game pixel a square of 2 x 2 device pixels and no stretched, uneven or blurred one,
// and a click still lands on the peg under it.
TEST(Wayland, AtAFractionalScaleEveryGamePixelIsASquareOfWholeDevicePixels) {
    GameOptions options;
    options.waylandCompositor = testsupport::NestedWayland::kKWin;
    options.waylandScale = 1.5;
    options.screenWidth = 1800;
    options.screenHeight = 1350;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow()) << "no window of the game on the Wayland desktop";
    ASSERT_TRUE(testsupport::waitForMenu(game));
    EXPECT_TRUE(game.visibleWindows("Zimzam").empty()) << "the game made an X11 window";
    testsupport::Screenshot menu = game.grab();
    game.saveScreenshot("wayland-menu-scale-1.5");
    ASSERT_EQ(menu.area.scale, 2.0) << "the game is not shown twice in whole device pixels";
    EXPECT_EQ(blurredPixels(menu), 0) << "game pixels of uneven or mixed device pixels";

    ASSERT_TRUE(testsupport::openGlowScreen(game));
    testsupport::pickPen(game, 3);
    testsupport::paintRow(game, 12, 4, 9);
    ASSERT_TRUE(testsupport::escapeToMenu(game));
    const std::vector<uint8_t> boards = testsupport::readBytes(game.homeFile("twinkla.dat"));
    for (int column = 4; column <= 9; column++)
        EXPECT_EQ(testsupport::savedHole(boards, 0, column, 12), 3) << "column " << column;
}

// On a desktop with the activation protocol (sway here), a start launched with the token a
// launcher makes for a click on the game's icon activates its window with it, and a second
// start so launched brings the running game back to the front from behind another window:
// it passes its token on, and the running game asks the desktop for the focus with it.
TEST(Wayland, TheLaunchersTokensActivateTheGameAndBringItForwardFromASecondStart) {
    testsupport::TempDir logs;
    testsupport::XServer x(1280, 1024, false, logs.file("xserver.log"));
    testsupport::NestedSway sway(x.display());
    testsupport::TempDir home;
    // A window, which another window can cover.
    testsupport::writeBytes(home.file("zimzam.prf"), testsupport::preferenceBytes(300, 280, 0, 0));
    std::vector<std::string> env = {"HOME=" + home.path()};
    for (const std::string &entry : sway.clientEnvironment()) env.push_back(entry);
    const std::string game = std::string(ZIMZAM_PACKAGE_DIR) + "/zimzam";

    // The running game's requests to the desktop are written down, to find the tokens in. It
    // is launched with a token too, which ends the desktop's launch feedback once used.
    const std::string launchToken = sway.activationToken("zimzam");
    ASSERT_FALSE(launchToken.empty()) << "sway made no token";
    std::vector<std::string> traced = env;
    traced.push_back("WAYLAND_DEBUG=client");
    traced.push_back("XDG_ACTIVATION_TOKEN=" + launchToken);
    const int trace = open(logs.file("wayland.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const pid_t first = testsupport::spawn({game, "--play"}, testsupport::environmentWith(traced),
                                           -1, trace);
    close(trace);
    ASSERT_TRUE(waitFor([&] { return sway.focused("zimzam"); }, 60000)) << "the game never had the focus";

    const pid_t other =
        testsupport::spawn({testsupport::findProgram("weston-flower")}, testsupport::environmentWith(env));
    ASSERT_TRUE(waitFor([&] { return sway.focused("org.freedesktop.weston.flower"); }, 20000))
        << "another window never took the focus";

    const std::string token = sway.activationToken("zimzam");
    ASSERT_FALSE(token.empty()) << "sway made no token";
    std::vector<std::string> launched = env;
    launched.push_back("XDG_ACTIVATION_TOKEN=" + token);
    const pid_t second = testsupport::spawn({game, "--play"}, testsupport::environmentWith(launched));
    EXPECT_EQ(testsupport::waitChild(second, 20000), 0) << "the second start did not end by itself";
    EXPECT_TRUE(waitFor([&] { return sway.focused("zimzam"); }, 20000)) << "the running game did not come forward";
    const std::vector<uint8_t> bytes = testsupport::readBytes(logs.file("wayland.log"));
    const std::string requests(bytes.begin(), bytes.end());
    EXPECT_NE(requests.find("activate(\"" + launchToken + "\""), std::string::npos)
        << "the game did not use the token it was launched with";
    EXPECT_NE(requests.find("activate(\"" + token + "\""), std::string::npos)
        << "the running game did not use the second start's token";

    testsupport::endChild(other);
    kill(first, SIGTERM);
    EXPECT_EQ(testsupport::waitChild(first, 30000), 0);
}
