// End-to-end driving of the real game: the package's zimzam runs on a private X server
// with a temporary home folder, and the test moves the mouse, presses buttons and keys in
// the game's own 640 x 480 coordinates, reads the screen and waits for the game to end.
//
// Each session has its own X server so that tests running side by side never share a
// pointer or see each other's windows.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Processes.h"
#include "TestSupport.h"
#include "NestedWayland.h"
#include "TouchScreen.h"

namespace testsupport {

// The 16 bytes of a preference file: the two note positions, full screen, printing and
// the six reserved bytes, integers big-endian.
std::vector<uint8_t> preferenceBytes(int32_t soundSlider, int32_t musicSlider, uint8_t fullScreen,
                                     uint8_t printEnabled, const uint8_t reserved[6] = nullptr);

struct GameOptions {
    // Bytes of zimzam.prf written into the home folder before the start. The default asks
    // for a window; an empty vector means no file at all (the game then starts full screen).
    std::vector<uint8_t> preferences = preferenceBytes(300, 280, 0, 0);
    // Size of the private X server's screen.
    int screenWidth = 1280;
    int screenHeight = 1024;
    // Extra NAME=value settings for the game's environment (for example SDL's audio driver).
    std::vector<std::string> environment;
    // The package folder to run the game from; empty for the one the build made.
    std::string package;
    // Start with --play, past the welcome window; false for tests of that window.
    bool play = true;
    // Further command-line arguments.
    std::vector<std::string> arguments;
    // The machine's settings file (zimzam/settings.ini in $XDG_CONFIG_DIRS), written into a
    // folder of the session's own; empty: none. The account's is a home file,
    // ".config/zimzam/settings.ini". No settings of the computer running the tests are read.
    std::string machineSettings;
    // Other files written into the home folder before the start: path inside it, contents.
    // Their folders are made as needed.
    std::vector<std::pair<std::string, std::string>> homeFiles;
    // Run openbox on the X server, for windows that need a desktop's focus and frames.
    bool windowManager = false;
    // Play on Xorg with a touch screen (TouchScreen) instead of Xvfb; no window manager.
    // Needs root: check TouchScreen::canStart() first.
    bool touchScreen = false;
    // Play as a Wayland client of weston nested in the X server (NestedWayland), its
    // output this many device pixels per point; 0: an X11 client as usual. The window is
    // then found on the screen by what it drew; it has no X window to close.
    double waylandScale = 0;
    // The nested compositor: kwin for a fractional scale, which weston cannot give.
    NestedWayland::Compositor waylandCompositor = NestedWayland::kWeston;
    // Keep the game's standard error for errorOutput() instead of the test's output.
    bool captureErrors = false;
    // The game sees its home folder read-only (a read-only mount of its own).
    bool readOnlyHome = false;
    // The home folder is a memory file system of this many KiB, which a test can fill (0:
    // the ordinary folder). Mounting needs root: check canMountSmallHome() first.
    int homeSizeKiB = 0;
    // The program to start; empty: the build's package.
    std::string program;
    // The folder the game starts in; empty: the test's own.
    std::string workingFolder;
};

struct Rgb {
    uint8_t r, g, b;
};

// Where the game's picture sits on the X screen: its top-left pixel and the scale of one
// game pixel (1 in a window; larger when full screen is drawn scaled up).
struct GameArea {
    int left = 0;
    int top = 0;
    double scale = 1.0;
    int windowWidth = 0;
    int windowHeight = 0;
    // The X screen pixel at the middle of game pixel (x, y).
    void toScreen(int x, int y, int &screenX, int &screenY) const;
};

// A picture of the whole X screen, with where the game's picture was on it at that moment.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width × height × 3
    GameArea area;
    // A pixel of the X screen; black outside it.
    Rgb at(int x, int y) const;
    // A pixel of the game's picture, in game coordinates.
    Rgb game(int x, int y) const;
};

class GameSession {
public:
    explicit GameSession(const GameOptions &options = GameOptions());
    ~GameSession();  // ends the game if it still runs, then the X server
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;

    const TempDir &home() const { return home_; }
    std::string homeFile(const std::string &name) const { return home_.file(name); }
    const std::string &display() const { return display_; }
    pid_t pid() const { return pid_; }
    pid_t serverPid() const { return touchScreen_ ? touchScreen_->pid() : server_->pid(); }
    // What another program needs in its environment to show on this session's desktop.
    std::vector<std::string> clientEnvironment() const;
    // What the game wrote to standard error (with captureErrors).
    std::string errorOutput() const;

    // Waits for a visible window with exactly this title and returns its id; empty on time-out.
    std::string waitForWindowTitled(const std::string &title, int timeoutMs = 30000);
    // Runs xdotool with these arguments on the session's display; true when it succeeded.
    bool xdotool(const std::vector<std::string> &args, std::string *output = nullptr);
    // Waits for the game's window (title "Zimzam") and gives it the keyboard. False on time-out.
    bool waitForWindow(int timeoutMs = 30000);
    // True while a window with exactly this title shows (a dialog, for example).
    bool windowShowing(const std::string &title);
    // True while the X server draws a visible pointer (not a blank one) where the pointer is.
    bool pointerShowing();
    std::string windowTitle();
    GameArea area();
    // True while the game's window covers the whole X screen.
    bool isFullScreen();

    // Pointer and keys, in game coordinates.
    void moveTo(int x, int y);
    void press();
    void release();
    void click(int x, int y);
    // Presses at from, holds still for holdMs, moves there in steps with the button held,
    // releases at to.
    void drag(int fromX, int fromY, int toX, int toY, int steps = 8, int holdMs = 150);
    // A quick move for long strokes, straight through the X server: the caller measures
    // the game's area once (area()) instead of at every step.
    void moveQuickly(const GameArea &where, int x, int y);
    // Fingers on the touch screen of a touchScreen session, in game coordinates, the
    // game's area measured once by the caller (area()). Each returns once X has taken it.
    void fingerDown(const GameArea &where, int finger, int x, int y);
    void fingerMove(const GameArea &where, int finger, int x, int y);
    void fingerUp(const GameArea &where, int finger, int x, int y);
    // X key names: "Shift_L", "w", "Escape", "F1". Each is one physical key, nothing added.
    void keyDown(const std::string &key);
    void keyUp(const std::string &key);
    void key(const std::string &key);

    // The whole X screen, and one game pixel of it (for many pixels, grab once and use
    // Screenshot::game).
    Screenshot grab();
    Rgb pixel(int x, int y);
    // Saves the X screen as <build>/artifacts/e2e/<name>.png and returns the path.
    std::string saveScreenshot(const std::string &name);

    // Waits until at least half of the game's picture matches a picture of the package's
    // data folder (for example "gfx/zimzam.bmp"): that screen is showing.
    bool waitForScreen(const std::string &dataPicture, int timeoutMs = 30000);
    // The share (0..1) of sampled game pixels that match the data picture now.
    double screenMatch(const std::string &dataPicture);
    // The same for a part of the screen, in the order of a blit: the data picture's
    // rectangle from (sourceX, sourceY), width × height, against the game's pixels at (x, y).
    double regionMatch(const std::string &dataPicture, int sourceX, int sourceY, int width, int height, int x, int y);
    // Polls condition every 100 ms until it holds (true), or the time is up or the game
    // has ended (false).
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000);

    bool running();
    // Waits for the game to end; its exit status (-1 for a signal), or -2 on time-out.
    int waitForExit(int timeoutMs = 15000);
    // Answers a message box the game shows with its default button, as a parent would: the
    // window of this title, or with none any window of its X server but the game's own
    // (without a window manager only). Gives it the keyboard, presses Return, waits for it
    // to go and for the game's window. False when none showed in time or it stayed.
    bool answerMessageBox(const std::string &title = "", int timeoutMs = 30000);
    // Asks the game to close through its window's close request.
    void closeWindow();
    // Ends the game at once with SIGKILL, as a crash or a killed session would, and reaps it.
    void killGame();
    // Starts the game again on the same X server and home folder (the files stay as they are).
    void startAgain(const GameOptions &options = GameOptions());

    // The ids of the visible windows whose title is exactly this.
    std::vector<std::string> visibleWindows(const std::string &title);
    // Files the harness keeps in the home folder, which are not the game's.
    static bool isHarnessFile(const std::string &name);
    // Whether this test run may mount a small home folder (homeSizeKiB).
    static bool canMountSmallHome();

    static void sleepMs(int ms);

private:
    void startGame(const GameOptions &options);
    // Where the harness keeps one of its own files.
    std::string harnessFile(const std::string &name) const;
    // The id of a visible window with exactly this title; empty when there is none.
    std::string visibleWindow(const std::string &title);
    // Finds the game's visible window and gives it the keyboard when it is a new one.
    bool findWindow();
    void sendKey(const std::string &key, bool down);
    bool tool(const std::vector<std::string> &args, std::string *output = nullptr, int timeoutMs = 20000);

    TouchScreen &touchScreen();

    TempDir home_;  // the game's $HOME
    // One of the two X servers: Xvfb, or Xorg with a touch screen.
    std::unique_ptr<XServer> server_;
    std::unique_ptr<TouchScreen> touchScreen_;
    std::unique_ptr<NestedWayland> wayland_;
    // The Wayland desktop before the game showed, to tell the game's window from it.
    std::vector<uint8_t> desktopBefore_;
    // The rectangle of the X screen the Wayland game's window covers now; false when none.
    bool findWaylandWindow(int &left, int &top, int &width, int &height);
    std::vector<uint8_t> screenBytes(int *width = nullptr, int *height = nullptr);
    std::string display_;
    pid_t pid_ = -1;
    int exitStatus_ = -2;
    std::string window_;
    bool homeMounted_ = false;
};

}  // namespace testsupport
