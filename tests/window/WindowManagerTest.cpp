// The game under a real window manager (openbox), as a family's desktop runs it: one Zimzam
// window at every moment, its drawing area centred, its size fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSession.h"

using testsupport::GameOptions;
using testsupport::GameSession;

namespace {

const int kModeSwitchMs = 10000;

GameOptions underOpenbox() {
    GameOptions options;
    options.windowManager = true;
    return options;
}

// The output of an X tool run against the session's display.
std::string toolOutput(GameSession &game, const std::string &command) {
    std::string line = "DISPLAY=" + game.display() + " " + command + " 2>/dev/null";
    std::string text;
    if (FILE *pipe = popen(line.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

int field(const std::string &text, const std::string &name) {
    size_t at = text.find(name);
    return at == std::string::npos ? -1 : atoi(text.c_str() + at + name.size());
}

// Presses a key with one of the shift keys held.
void shifted(GameSession &game, const char *shift, const char *key) {
    game.keyDown(shift);
    game.key(key);
    game.keyUp(shift);
}

// Watches for a while: exactly one visible Zimzam window all along.
void expectOneWindowFor(GameSession &game, int ms, const char *step) {
    for (int waited = 0; waited <= ms; waited += 250) {
        EXPECT_EQ(game.visibleWindows("Zimzam").size(), 1u) << step;
        GameSession::sleepMs(250);
    }
}

// The window manager keeps the one visible Zimzam window in its full-screen state, above
// any panel of the desktop.
bool heldFullScreen(GameSession &game) {
    std::vector<std::string> shown = game.visibleWindows("Zimzam");
    return shown.size() == 1 &&
           toolOutput(game, "xprop -id " + shown[0] + " _NET_WM_STATE").find("_NET_WM_STATE_FULLSCREEN") !=
               std::string::npos;
}

TEST(WindowManager, FullScreenAndBackOfferOneZimzamWindowAndOnlyLeftShiftSwitches) {
    GameSession game(underOpenbox());
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000))
        << "the menu never showed: " << game.saveScreenshot("window-manager-no-menu");
    expectOneWindowFor(game, 500, "in a window");

    // The right Shift key changes nothing, in either mode.
    shifted(game, "Shift_R", "f");
    GameSession::sleepMs(700);
    EXPECT_FALSE(game.isFullScreen());
    expectOneWindowFor(game, 250, "after right Shift + F");

    shifted(game, "Shift_L", "f");
    EXPECT_TRUE(game.waitUntil([&] { return game.isFullScreen(); }, kModeSwitchMs));
    expectOneWindowFor(game, 1000, "full screen");
    EXPECT_TRUE(heldFullScreen(game));
    EXPECT_TRUE(game.waitForScreen("gfx/zimzam.bmp")) << "full screen shows the menu";

    shifted(game, "Shift_R", "w");
    GameSession::sleepMs(700);
    EXPECT_TRUE(game.isFullScreen());
    expectOneWindowFor(game, 250, "after right Shift + W");

    shifted(game, "Shift_L", "w");
    EXPECT_TRUE(game.waitUntil([&] { return !game.isFullScreen(); }, kModeSwitchMs));
    expectOneWindowFor(game, 1000, "back in a window");
    EXPECT_TRUE(game.waitForScreen("gfx/zimzam.bmp")) << "the window shows the menu again";

    // And once more, now that the full-screen picture exists already.
    shifted(game, "Shift_L", "f");
    EXPECT_TRUE(game.waitUntil([&] { return game.isFullScreen(); }, kModeSwitchMs));
    expectOneWindowFor(game, 500, "full screen again");
    EXPECT_TRUE(heldFullScreen(game)) << "the window manager forgets the state while the surface is hidden";
    shifted(game, "Shift_L", "w");
    EXPECT_TRUE(game.waitUntil([&] { return !game.isFullScreen(); }, kModeSwitchMs));
    expectOneWindowFor(game, 500, "in a window again");

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST(WindowManager, DrawingAreaIsCentredAndTheSizeFixed) {
    GameSession game(underOpenbox());
    ASSERT_TRUE(game.waitForWindow());
    std::vector<std::string> windows = game.visibleWindows("Zimzam");
    ASSERT_EQ(windows.size(), 1u);
    const std::string id = windows.front();

    // The drawing area itself, not the frame around it, sits in the middle of 1280 x 1024.
    std::string info;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            info = toolOutput(game, "xwininfo -id " + id);
            return field(info, "Absolute upper-left X:") == 320 && field(info, "Absolute upper-left Y:") == 272;
        },
        5000))
        << info;
    EXPECT_EQ(field(info, "Width:"), 640);
    EXPECT_EQ(field(info, "Height:"), 480);
    // The window manager really framed it.
    EXPECT_NE(toolOutput(game, "xprop -id " + id + " _NET_FRAME_EXTENTS").find("="), std::string::npos);

    // A fixed size: the window manager offers no resizing and no maximising.
    const std::string hints = toolOutput(game, "xprop -id " + id + " WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("minimum size: 640 by 480"), std::string::npos) << hints;
    EXPECT_NE(hints.find("maximum size: 640 by 480"), std::string::npos) << hints;
    const std::string actions = toolOutput(game, "xprop -id " + id + " _NET_WM_ALLOWED_ACTIONS");
    EXPECT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
    EXPECT_EQ(actions.find("MAXIMIZE"), std::string::npos) << actions;
    EXPECT_EQ(actions.find("RESIZE"), std::string::npos) << actions;
    // What the frame draws: the Motif hints (flags, functions, decorations) allow neither
    // everything (bit 0) nor resizing or maximising, so no maximise button shows.
    const std::string motif = toolOutput(game, "xprop -id " + id + " _MOTIF_WM_HINTS");
    long flags = -1, functions = -1, decorations = -1;
    size_t equals = motif.find('=');
    ASSERT_NE(equals, std::string::npos) << motif;
    ASSERT_EQ(sscanf(motif.c_str() + equals + 1, " %li, %li, %li", &flags, &functions, &decorations), 3) << motif;
    EXPECT_EQ(flags & 3, 3) << motif;
    EXPECT_EQ(functions & (1 | 2 | 16), 0) << motif;
    EXPECT_NE(functions & 32, 0) << "the close box must stay: " << motif;
    EXPECT_EQ(decorations & (1 | 4 | 64), 0) << motif;

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
}

}  // namespace
