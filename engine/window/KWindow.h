// The game window: its OpenGL contexts (window and full screen, sharing textures),
// the end of every frame, the event pump, full screen and gamma fades.
// All state and all operations but construction and destruction are class-wide.
#pragma once

#include <cstdint>

#include "KEvent.h"

// Opaque host-layer objects (see engine/host).
struct HostWindow;
struct HostGLContext;
struct HostDisplay;

typedef bool (*KWindowZumCallback)(KEvent *event);
typedef bool (*KWindowUserCallback)(EventRecord *event);

class KWindow {
public:
    KWindow();
    ~KWindow();

    static bool createGameWindow(short width, short height, short depth, bool windowed, const char *title);
    static void flipBackBuffer(bool waitForFocus);
    static void processEvents();
    static void DoEvent(EventRecord *event);
    static void utiliser(EventRecord *event);
    static bool isQuit();
    static void terminate();
    // False makes a kiosk: the quit keys and the close box do nothing. A logout still
    // ends the game, and so does the grown-up's way out: Ctrl+Alt+Shift+Q held 3 seconds.
    static void allowQuit(bool allowed);
    // SIGTERM, SIGINT and SIGHUP quit the game as the close box does, even where quitting is
    // not allowed; should the frame loop be stuck, lastWords runs and the process ends with
    // status 0 within 3 s. A lost display runs lastWords, says lostDisplay and ends with
    // status 1; a refused request is said once (refusedRequest: error, request, minor code)
    // and ignored. Call early in main.
    static void endWhenTold(void (*lastWords)(), const char *lostDisplay, const char *refusedRequest);
    static bool hasFocus();
    static void restore();
    static void setTitle(const char *title);
    static void detectCaps();
    static bool getRectangleTexCap();
    // The game picture drawn so far (screenWidth x screenHeight, normally 640 x 480) as RGBA,
    // four bytes a pixel, top row first, wherever the frame lives: the game's own pixels at
    // any window scale and in full screen, never the scaled-up window. False when it cannot
    // be read.
    static bool readGamePicture(uint8_t *rgba);
    // The window shows the game's picture scaled up by a whole number, pixel for pixel:
    // the scale it was opened at (1 before and in full screen).
    static int getWindowScale();
    // The scale automatic sizing picks for a monitor whose usable area is that large, and
    // the largest whose window fits in it at all (1 to kLargestWindowScale each).
    static int automaticWindowScale(int usableWidth, int usableHeight);
    static int largestWindowScale(int usableWidth, int usableHeight);
    static constexpr int kLargestWindowScale = 4;

    // Full screen and display modes.
    static void toggleFullScreen(bool fullscreen);
    static bool SwitchToResolution(short width, short height, short depth);
    static HostGLContext *SetupAGLFullScreen(HostDisplay *device, short *depth, short *width, short *height);

    // Gamma fading.
    static void fadeToIntensity(float intensity);
    static void doGammaAdjustment();
    // From full brightness down to almost black in 1001 steps of 0.001.
    static void fadeDisplayOut();

    static short _windowWidth, _windowHeight, _windowDepth;
    static char _windowName[256];
    static HostWindow *_hwnd;
    static bool _fullscreen;
    static bool _quit;
    static bool _quitAllowed;
    static uint32_t _grownUpKeysSince;  // when Ctrl+Alt+Shift+Q went down, 0 while not held
    static bool _minimized;
    static bool _use3D;
    static bool hasRectangleText;
    static HostGLContext *_openGLContextWindow;
    static HostGLContext *_openGLContextFullScreen;
    static HostGLContext *_activeGLContext;
    static short _aglFSWidth, _aglFSHeight, _aglFSFrequency;
    static float _redTable[256], _greenTable[256], _blueTable[256];
    static float _gamma;
    static uint32_t _maxFrameTime;
    static uint32_t _lastFlipTime;
    static KWindowZumCallback _zumCallback;
    static KWindowUserCallback _userCallback;
    // The window size asked for: 0 picks the scale from the monitor, 1 to 4 is that scale.
    // Set before createGameWindow.
    static int _windowSizeChoice;
    static int _windowScale;
};
