// A child plays Twinkla with a gamepad alone. The real menu and glow screen run in this
// process; a second thread works a virtual gamepad and watches the screen and the system
// pointer through its own connection to the X server, as a person watches the monitor.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BoardsFile.h"
#include "CommandLine.h"
#include "GamepadChoice.h"
#include "GameGlobals.h"
#include "HostClock.h"
#include "HostVideoInternal.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MainLoop.h"
#include "PegBoards.h"
#include "Preferences.h"
#include "TestSupport.h"
#include "VirtualGamepad.h"

namespace {

using testsupport::ScopedHome;

void sleepMs(int ms) {
    hostSleepMicroseconds(static_cast<uint32_t>(ms) * 1000u);
}

// The player: a virtual game controller in one hand, the X server's view in the other.
class Player {
public:
    explicit Player(SDL_Point windowOrigin) : origin_(windowOrigin), display_(XOpenDisplay(nullptr)), pad(true) {}
    ~Player() {
        if (display_) XCloseDisplay(display_);
    }
    bool ready() const { return pad.plugged() && display_; }

    // The system pointer in game pixels (the game carries it along with its own).
    SDL_Point pointer() {
        Window root, child;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy, &mask);
        return {rx - origin_.x, ry - origin_.y};
    }

    // Pushes the stick toward a game pixel, gently when close and never further than
    // `furthest`, until the pointer rests within a pixel of it.
    bool steerTo(int x, int y, double furthest = 1.0) {
        auto push = [furthest](int d) {
            double amount = std::abs(d) > 40 ? 1.0 : std::abs(d) > 8 ? 0.6 : 0.4;
            return std::copysign(std::min(amount, furthest), d);
        };
        uint64_t end = hostMicroseconds() + 15000000u;
        while (hostMicroseconds() < end) {
            SDL_Point p = pointer();
            int dx = x - p.x, dy = y - p.y;
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                pad.stick(0, 0);
                return true;
            }
            pad.stick(std::abs(dx) <= 1 ? 0 : push(dx), std::abs(dy) <= 1 ? 0 : push(dy));
            sleepMs(4);
        }
        pad.stick(0, 0);
        return false;
    }

    // The pixels of a small part of the game's picture.
    std::vector<unsigned long> look(int x, int y, int width, int height) {
        std::vector<unsigned long> pixels;
        XImage *image = XGetImage(display_, DefaultRootWindow(display_), origin_.x + x, origin_.y + y, width, height,
                                  AllPlanes, ZPixmap);
        if (!image) return pixels;
        for (int j = 0; j < height; j++)
            for (int i = 0; i < width; i++) pixels.push_back(XGetPixel(image, i, j));
        XDestroyImage(image);
        return pixels;
    }

private:
    SDL_Point origin_;
    Display *display_;

public:
    testsupport::VirtualGamepad pad;
};

// The Clear button's corner of the glow screen: plain background on the menu.
std::vector<unsigned long> corner(Player &player) {
    return player.look(4, 424, 60, 50);
}

template <class Condition>
bool waitUntil(Condition condition, int seconds) {
    uint64_t end = hostMicroseconds() + static_cast<uint64_t>(seconds) * 1000000u;
    while (hostMicroseconds() < end) {
        if (condition()) return true;
        sleepMs(20);
    }
    return false;
}

// What the player does; the first step that fails is named in the result.
std::string play(Player &player) {
    sleepMs(500);
    std::vector<unsigned long> menu = corner(player);
    if (!waitUntil([&] { return menu == corner(player) && !menu.empty(); }, 5)) return "the menu never settled";

    // The Twinkla button, lit under the pointer, chosen with A.
    if (!player.steerTo(85, 130)) return "could not reach the Twinkla button";
    player.pad.buttonA(true);
    bool opened = waitUntil([&] { return corner(player) != menu; }, 15);
    player.pad.buttonA(false);
    if (!opened) return "the glow screen never opened";
    sleepMs(100);

    // The eighth pen of the palette.
    if (!player.steerTo(271, 425)) return "could not reach the palette";
    player.pad.buttonA(true);
    sleepMs(200);
    player.pad.buttonA(false);
    sleepMs(100);

    // A line of pegs along row 5, from column 3 to column 12, with A held.
    if (!player.steerTo(70 + 16 * 3 + 8, 37 + 16 * 5 + 8)) return "could not reach the line's start";
    player.pad.buttonA(true);
    sleepMs(100);
    // Slowly, as a child paints: the screen plants a peg in the hole under the pointer each
    // frame, so a pointer faster than a hole a frame would leave gaps on a busy machine.
    bool drawn = player.steerTo(70 + 16 * 12 + 8, 37 + 16 * 5 + 8, 0.5);
    sleepMs(100);
    player.pad.buttonA(false);
    if (!drawn) return "could not draw the line";
    sleepMs(100);

    // The sponge empties the board, and the undo button brings the line back.
    for (const auto &button : {std::make_pair(35, 448), std::make_pair(28, 174)}) {
        if (!player.steerTo(button.first, button.second)) return "could not reach the sponge or the undo button";
        player.pad.buttonA(true);
        sleepMs(200);
        player.pad.buttonA(false);
        sleepMs(200);
    }

    // B leaves for the menu.
    player.pad.buttonB(true);
    bool back = waitUntil([&] { return corner(player) == menu; }, 15);
    player.pad.buttonB(false);
    if (!back) return "B did not lead back to the menu";
    return "";
}

int32_t bigEndianAt(const std::vector<uint8_t> &bytes, size_t index) {
    const uint8_t *p = &bytes[index * 4];
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
}

TEST(GamepadPlay, TwinklaWithTheGamepadAlone) {
    ScopedHome home;
    GamePreferences windowed = preferences;
    windowed.fullScreen = 0;
    uint8_t bytes[kPreferencesSize];
    encodePreferences(windowed, bytes);
    testsupport::writeBytes(home.file("zimzam.prf"), std::vector<uint8_t>(bytes, bytes + kPreferencesSize));
    // The test program is not the game: point the paths at the game's package.
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();

    // As `zimzam --play --gamepad` starts, with speed 3 kept from the welcome window.
    char program[] = "zimzam", playOption[] = "--play", gamepadOption[] = "--gamepad";
    char *argv[] = {program, playOption, gamepadOption, nullptr};
    CommandLine commandLine = parseCommandLine(3, argv);
    DialogPreferences dialog = kInitialDialogPreferences;
    dialog.dlgOption = 3;
    applyGamepadChoice(dialog, commandLine.gamepad);
    loadPrefs();
    openGameWindow();
    // The X server hands over the keyboard focus in its own time.
    for (int i = 0; i < 200 && !KWindow::hasFocus(); i++) KMiscTools::pause(10, true);
    ASSERT_TRUE(KWindow::hasFocus());
    loadSharedObjects();
    SDL_Point origin;
    SDL_GetWindowPosition(KWindow::_hwnd->sdl, &origin.x, &origin.y);

    {
        Player player(origin);
        ASSERT_TRUE(player.ready()) << SDL_GetError();
        std::atomic<bool> finished{false};
        std::string failure;
        std::thread hand([&] {
            failure = play(player);
            // Whatever happened, the glow screen must be left so that the menu loop can end.
            if (!failure.empty()) player.pad.buttonB(true);
            finished = true;
        });
        while (!finished && !KWindow::isQuit()) menuTurn();
        hand.join();
        EXPECT_EQ(failure, "");
    }
    KInput::setGamepadPointer(false, 1);
    shutDownGame();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

    std::vector<uint8_t> boards = testsupport::readBytes(home.file("twinkla.dat"));
    ASSERT_EQ(boards.size(), kBoardsFileSize);
    const size_t row = 5 * kBoardColumns;
    for (int column = 3; column <= 12; column++) EXPECT_EQ(bigEndianAt(boards, row + column), 7) << "column " << column;
    EXPECT_EQ(bigEndianAt(boards, row + 2), kEmptyHole);
    EXPECT_EQ(bigEndianAt(boards, row + 13), kEmptyHole);
    // Nothing but the line: the way to the palette and back crossed the board with A up.
    int pegs = 0;
    for (size_t i = 0; i < kBoardsFileSize / 4; i++) pegs += bigEndianAt(boards, i) != kEmptyHole;
    EXPECT_EQ(pegs, 10);
}

}  // namespace
