// The game window's life, the end of every frame and the event pump.
#include "KWindow.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FrameLog.h"
#include "HostEnding.h"
#include "HostEvents.h"
#include "HostFullScreen.h"
#include "HostGameArea.h"
#include "HostGamma.h"
#include "HostOneGame.h"
#include "HostVideo.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "RestingPace.h"

short KWindow::_windowWidth = 0;
short KWindow::_windowHeight = 0;
short KWindow::_windowDepth = 0;
char KWindow::_windowName[256] = "";
HostWindow *KWindow::_hwnd = nullptr;
bool KWindow::_fullscreen = false;
bool KWindow::_quit = false;
bool KWindow::_quitAllowed = true;
uint32_t KWindow::_grownUpKeysSince = 0;
bool KWindow::_minimized = false;
bool KWindow::_use3D = false;
bool KWindow::hasRectangleText = false;
HostGLContext *KWindow::_openGLContextWindow = nullptr;
HostGLContext *KWindow::_openGLContextFullScreen = nullptr;
HostGLContext *KWindow::_activeGLContext = nullptr;
short KWindow::_aglFSWidth = 0;
short KWindow::_aglFSHeight = 0;
short KWindow::_aglFSFrequency = 0;
float KWindow::_redTable[256];
float KWindow::_greenTable[256];
float KWindow::_blueTable[256];
float KWindow::_gamma = 1.0f;
uint32_t KWindow::_maxFrameTime = 15;
uint32_t KWindow::_lastFlipTime = 0;
KWindowZumCallback KWindow::_zumCallback = nullptr;
KWindowUserCallback KWindow::_userCallback = nullptr;
int KWindow::_windowSizeChoice = 0;
int KWindow::_windowScale = 1;

KWindow::KWindow() {
    // A game without a screen cannot do anything useful: say so plainly and stop.
    char reason[256] = "";
    if (!hostVideoOpen(reason, sizeof reason)) {
        fprintf(stderr, "Zimzam cannot start: no display could be opened (%s).\n", reason);
        exit(EXIT_FAILURE);
    }
    hostGetGammaRamps(_redTable, _greenTable, _blueTable);
    _fullscreen = false;
    _quit = false;
    _use3D = false;
    _userCallback = nullptr;
    _zumCallback = nullptr;
}

KWindow::~KWindow() {
    _userCallback = nullptr;
    _zumCallback = nullptr;
    KInput::closeHID();
    if (_fullscreen) fadeDisplayOut();
    hostMakeCurrent(nullptr);
    _activeGLContext = nullptr;
    if (_openGLContextWindow) {
        hostSetDrawable(_openGLContextWindow, nullptr);
        hostDestroyGLContext(_openGLContextWindow);
        _openGLContextWindow = nullptr;
    }
    if (_openGLContextFullScreen) {
        hostSetDrawable(_openGLContextFullScreen, nullptr);
        hostDestroyGLContext(_openGLContextFullScreen);
        _openGLContextFullScreen = nullptr;
    }
    hostSetGammaRamps(_redTable, _greenTable, _blueTable);
    KInput::showPointer();
    _fullscreen = false;
    _quit = false;
    _use3D = false;
    _userCallback = nullptr;
    if (_hwnd) {
        hostDestroyWindow(_hwnd);
        _hwnd = nullptr;
    }
}

bool KWindow::createGameWindow(short width, short height, short depth, bool windowed, const char *title) {
    if (title != _windowName) snprintf(_windowName, sizeof _windowName, "%s", title ? title : "");
    _windowWidth = width;
    _windowHeight = height;
    _windowDepth = depth;
    KMiscTools::initMiscTools();

    // The desktop's own depth is left alone; it only stands in when none was asked for.
    if (depth <= 0) depth = static_cast<short>(hostDesktopDepth());
    if (depth < 0) depth = 16;

    _fullscreen = false;
    if (!windowed) {
        _hwnd = nullptr;
        _fullscreen = true;
        KInput::initInput(nullptr);
        return SwitchToResolution(width, height, depth);
    }

    // The window is centred on the part of the monitor that windows may use, at the scale
    // asked for or the one that suits the monitor, and never larger than fits.
    int areaLeft = 0, areaTop = 0, areaWidth = 0, areaHeight = 0;
    hostUsableArea(&areaLeft, &areaTop, &areaWidth, &areaHeight);
    const int largest = largestWindowScale(areaWidth, areaHeight);
    const int scale = _windowSizeChoice >= 1 && _windowSizeChoice <= kLargestWindowScale
                          ? std::min(_windowSizeChoice, largest)
                          : automaticWindowScale(areaWidth, areaHeight);
    const int shownWidth = width * scale, shownHeight = height * scale;
    int left = areaLeft + (areaWidth - shownWidth) / 2;
    int top = areaTop + (areaHeight - shownHeight) / 2;
    _hwnd = hostCreateWindow(left, top, shownWidth, shownHeight, depth, _use3D);
    if (!_hwnd) return false;
    hostBringToFront(_hwnd);
    setTitle(_windowName);
    KInput::initInput(_hwnd);

    _openGLContextWindow = hostCreateGLContext(_hwnd, _openGLContextFullScreen);
    if (!_openGLContextWindow) return false;
    hostSetDrawable(_openGLContextWindow, _hwnd);
    hostMakeCurrent(_openGLContextWindow);
    _activeGLContext = _openGLContextWindow;
    _windowScale = hostShowScaled(_openGLContextWindow, width, height) ? scale : 1;
    // The desktop's launch feedback (a busy pointer, a spinning icon) ends once the window it
    // launched is activated with the token it gave.
    hostActivateWithToken(_openGLContextWindow, hostLaunchToken().c_str());

    KGraphic::setScreenSize(width, height, depth);
    detectCaps();
    return true;
}

void KWindow::detectCaps() {
    const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
    if (!extensions) return;
    if (strstr(extensions, "GL_EXT_texture_rectangle") || strstr(extensions, "GL_NV_texture_rectangle"))
        hasRectangleText = true;
}

bool KWindow::getRectangleTexCap() {
    return hasRectangleText;
}

int KWindow::getWindowScale() {
    return _windowScale;
}

int KWindow::automaticWindowScale(int usableWidth, int usableHeight) {
    const int width = _windowWidth > 0 ? _windowWidth : 640, height = _windowHeight > 0 ? _windowHeight : 480;
    return hostAutomaticWindowScale(width, height, usableWidth, usableHeight);
}

int KWindow::largestWindowScale(int usableWidth, int usableHeight) {
    const int width = _windowWidth > 0 ? _windowWidth : 640, height = _windowHeight > 0 ? _windowHeight : 480;
    return hostLargestWindowScale(width, height, usableWidth, usableHeight);
}

// Shows the system pointer while it is outside the drawing area and hides it again as
// soon as it comes back (the game draws its own pointer there).
static void applyPointerRule(short x, short y) {
    if (x < 0 || y < 0 || x > KWindow::_windowWidth || y > KWindow::_windowHeight) {
        if (!KInput::_cursorVisibility) KInput::showPointer();
        KInput::_cursorVisibility = false;
    } else if (!KInput::_cursorVisibility) {
        KInput::hidePointer();
    }
}

// Between two turns of a waiting loop the game sleeps until an event comes or the time is
// up, so waiting keeps no core busy and input is still taken at once. In the background
// it looks up now and then for what comes without an event (a second start asking for it,
// which waits two seconds for an answer): four times a second is soon enough, and rare
// enough for a minimised game to cost its laptop nothing to speak of.
static const int kBackgroundRestMs = 250;

// Input since the last frame, and the pace frames keep while nobody plays.
static bool inputSinceFlip = false;
static RestingPace restingPace;

// Another window has the keyboard, or the desktop put the game away. A game started in
// full screen has no window of its own: it is in the background only once minimised.
static bool inBackground() {
    if (KWindow::_hwnd) return !hostWindowHighlighted(KWindow::_hwnd);
    return hostFullScreenPutAway();
}

void KWindow::flipBackBuffer(bool waitForFocus) {
    // A frame the same as the one on screen is neither drawn nor swapped, one that changed
    // a little is drawn and shown only there; the pacing stays.
    const KGraphic::FrameChange change =
        KGraphic::endFrame(_gamma < 1.0f, hostKeepsFrames(_activeGLContext), hostTakeExposure());
    // Read once, before this frame's events: a reading takes a quick click or key tap in
    // (it then lasts until the next pump), and those belong to the game's next frame.
    const short pointerX = KInput::getMouseX(), pointerY = KInput::getMouseY();
    applyPointerRule(pointerX, pointerY);
    hostMakeCurrent(_activeGLContext);
    if (_maxFrameTime != 0) hostSetSwapInterval(_activeGLContext, 1);
    uint32_t t0 = KMiscTools::getMilliseconds();
    if (change.shown) {
        if (_gamma < 1.0f) doGammaAdjustment();
        HostRect parts[KGraphic::FrameChange::kMostParts];
        for (int i = 0; i < change.partCount; i++)
            parts[i] = {change.parts[i].x, change.parts[i].y, change.parts[i].width, change.parts[i].height};
        hostSwapBuffers(_activeGLContext, change.whole ? nullptr : parts, change.partCount);
    }
    processEvents();

    uint32_t frameTime = pacedFrameTime(restingPace, t0, _maxFrameTime, inputSinceFlip, pointerX, pointerY);
    inputSinceFlip = false;
    if (frameTime != 0) {
        if (t0 - _lastFlipTime <= frameTime) {
            for (;;) {
                uint32_t d = KMiscTools::getMilliseconds() - _lastFlipTime;
                processEvents();
                // Input while resting is answered by the next frame, at once.
                if (inputSinceFlip) frameTime = _maxFrameTime;
                if (d >= frameTime) break;
                hostWaitForEvent(static_cast<int>(frameTime - d));
            }
        }
        _lastFlipTime = KMiscTools::getMilliseconds();
    }

    if (!waitForFocus || !inBackground()) return;
    // In the background the game stands still until it is brought back or asked to quit.
    for (;;) {
        processEvents();
        if (!inBackground() || isQuit()) return;
        hostWaitForEvent(kBackgroundRestMs);
    }
}

// How long the grown-up's keys must stay down: longer than a child's chance press.
static const uint32_t kGrownUpHoldMs = 3000;

static bool controlHeld() {
    return KInput::isPressed(K_KEY_LCONTROL) || KInput::isPressed(K_KEY_RCONTROL);
}

// Ctrl+Alt+Shift+Q: true once the four have been held together for three seconds.
static bool grownUpKeysHeldLongEnough() {
    bool held = KInput::isPressed(K_KEY_Q) && controlHeld() &&
                (KInput::isPressed(K_KEY_LOPTION) || KInput::isPressed(K_KEY_ROPTION)) &&
                (KInput::isPressed(K_KEY_LSHIFT) || KInput::isPressed(K_KEY_RSHIFT));
    if (!held) {
        KWindow::_grownUpKeysSince = 0;
        return false;
    }
    uint32_t now = KMiscTools::getMilliseconds();
    // 0 means not held, so a press at that very millisecond counts from the next one.
    if (KWindow::_grownUpKeysSince == 0) KWindow::_grownUpKeysSince = now ? now : 1;
    return now - KWindow::_grownUpKeysSince >= kGrownUpHoldMs;
}

// Command+Q, and the desktop's usual Ctrl+Q, both quit.
static bool quitKeysHeld() {
    if (!KInput::isPressed(K_KEY_Q)) return false;
    bool modifier = KInput::isPressed(K_KEY_COMMAND) || controlHeld();
    return modifier && KWindow::hasFocus();
}

// A quick tap of the quit keys can go down and up between two pumps; the key event
// itself still tells.
static bool isQuitKeyEvent(const EventRecord &event) {
    if (event.what != keyDown && event.what != autoKey) return false;
    uint16_t keyCode = static_cast<uint16_t>((event.message & 0xFF00) >> 8);
    return keyCode == KeyboardLayout[K_KEY_Q].virtualKeyCode && (event.modifiers & (cmdKey | controlKey));
}

void KWindow::processEvents() {
    noteEventPump();
    KInput::eventsPumped();
    hostBeatForOtherStarts();
    if (hostEndRequested()) _quit = true;
    if (_quitAllowed && quitKeysHeld()) _quit = true;
    if (grownUpKeysHeldLongEnough()) _quit = true;
    // A second start of the game asked for this window: back from the dock, to the front.
    std::string activationToken;
    if (hostTakeRaiseRequest(&activationToken)) {
        _minimized = true;
        restore();
        hostActivateWithToken(_activeGLContext, activationToken.c_str());
        // Answered once the display has shown it: a game whose display is frozen stays
        // silent here, and a second start then knows it is stuck.
        hostWaitForDisplay(_hwnd);
        hostAnswerRaiseRequest();
    }
    EventRecord event;
    if (!hostNextEvent(&event)) return;
    if (event.what != updateEvt) inputSinceFlip = true;
    KInput::eventTaken(event);
    if (_quitAllowed && isQuitKeyEvent(event)) _quit = true;
    DoEvent(&event);
}

static int32_t engineCode(uint16_t kind) {
    switch (kind) {
    case nullEvent: return 1;
    case mouseDown: return 3;
    case mouseUp: return 2;
    case keyDown: return 5;
    case keyUp: return 7;
    case autoKey: return 5;
    default: return 0;
    }
}

static bool callZumHook(const EventRecord *event, int32_t code) {
    KEvent record = {};
    record.type = code;
    record.mouseX = KInput::getMouseX();
    record.mouseY = KInput::getMouseY();
    record.charCode = static_cast<uint8_t>(event->message & 0xFF);
    record.keyCode = static_cast<int32_t>(event->message & 0xFF00);
    record.kind = event->what;
    return KWindow::_zumCallback(&record);
}

void KWindow::DoEvent(EventRecord *event) {
    if (_userCallback && !_userCallback(event)) return;
    if (_zumCallback) {
        if (!callZumHook(event, engineCode(event->what))) return;
        if (event->what == keyDown && !callZumHook(event, 6)) return;
    }
    switch (event->what) {
    case mouseDown:
        utiliser(event);
        break;
    case osEvt:
        if (((event->message >> 24) & 0xFF) & suspendResumeMessage) {
            if (event->message & resumeFlag)
                restore();
            else
                _minimized = true;  // minimised: the next resume brings the game back
        }
        break;
    case kHighLevelEvent:
        if (event->message == kQuitRequest) _quit = true;
        break;
    default:
        break;
    }
}

void KWindow::utiliser(EventRecord *event) {
    // The window manager moves the window and there is no menu bar, so only the close
    // box is left to the game.
    if (event->part == inGoAway && _quitAllowed) _quit = true;
}

bool KWindow::isQuit() {
    return _quit;
}

void KWindow::terminate() {
    _quit = true;
}

void KWindow::allowQuit(bool allowed) {
    _quitAllowed = allowed;
}

void KWindow::endWhenTold(void (*lastWords)(), const char *lostDisplay, const char *refusedRequest) {
    hostEndWhenTold(lastWords, lostDisplay, refusedRequest);
}

bool KWindow::hasFocus() {
    return !_hwnd || hostWindowHighlighted(_hwnd);
}

void KWindow::restore() {
    if (!_minimized) return;
    _minimized = false;
    if (_hwnd && !_fullscreen) {
        hostRestoreWindow(_hwnd);
        hostBringToFront(_hwnd);
    } else if (_fullscreen && _openGLContextFullScreen) {
        hostSetFullScreen(_openGLContextFullScreen, _windowWidth, _windowHeight, _aglFSFrequency);
        hostMakeCurrent(_activeGLContext);
        hostUpdateContext(_activeGLContext);
    }
}

void KWindow::setTitle(const char *title) {
    if (!_hwnd) return;
    if (title != _windowName) snprintf(_windowName, sizeof _windowName, "%s", title ? title : "");
    hostSetWindowTitle(_hwnd, _windowName);
}
