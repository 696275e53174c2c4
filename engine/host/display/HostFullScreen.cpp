#include "HostFullScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HostVideo.h"
#include "HostVideoInternal.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

struct HostDisplay {
    int index;
};

static HostDisplay mainDisplay = {0};
static HostGLContext *shownContext = nullptr;
static HostDisplayMode lastMode = {0, 0, 0};
static bool haveLastMode = false;
static bool useTestModes = false;
static std::vector<HostDisplayMode> testModes;

HostDisplay *hostMainDisplay() {
    return &mainDisplay;
}

HostWindow *hostCreateFullScreenSurface(HostDisplay *display, int depth, bool depthBuffer) {
    hostSetPixelFormat(depth, depthBuffer);
    SDL_Rect bounds = {0, 0, 640, 480};
    SDL_GetDisplayBounds(display->index, &bounds);
    SDL_Window *sdl = SDL_CreateWindow("Zimzam", bounds.x, bounds.y, bounds.w, bounds.h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!sdl) return nullptr;
    HostWindow *surface = new HostWindow{sdl, true};
    hostLiveWindows().push_back(surface);
    return surface;
}

static std::vector<HostDisplayMode> displayModes(SDL_DisplayMode *real, int *realIndex, int width, int height,
                                                 int refreshRate) {
    std::vector<HostDisplayMode> found;
    if (useTestModes) {
        for (const HostDisplayMode &m : testModes)
            if (m.width == width && m.height == height && (refreshRate == 0 || m.refreshRate == refreshRate))
                found.push_back(m);
        return found;
    }
    int count = SDL_GetNumDisplayModes(mainDisplay.index);
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(mainDisplay.index, i, &mode) != 0) continue;
        if (mode.w == width && mode.h == height && (refreshRate == 0 || mode.refresh_rate == refreshRate)) {
            if (found.empty()) {
                *real = mode;
                *realIndex = i;
            }
            found.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    return found;
}

// Covering the display without changing its mode. SDL's own switch waits a tenth of a
// second each way for the window to move and resize, which this surface never does: it is
// made at the display's size. So on X the surface asks the window manager for full screen
// in its state before it is mapped, and leaving is simply unmapping it. False where that
// is not possible (not X).
static bool askForFullScreenWhenShown(SDL_Window *surface) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(surface, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display *display = info.info.x11.display;
    // A window manager drops the state when the window is unmapped, so it is set anew each time.
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&fullScreen), 1);
    return true;
#else
    (void)surface;
    return false;
#endif
}

// Hides the surface, giving the display its own mode back where SDL switched it.
static void hideSurface(SDL_Window *surface) {
    if (SDL_GetWindowFlags(surface) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(surface, 0);
    SDL_HideWindow(surface);
}

bool hostSetFullScreen(HostGLContext *context, int width, int height, int refreshRate) {
    if (!context || !context->home->fullScreenSurface) return false;
    SDL_DisplayMode real = {};
    int realIndex = -1;
    std::vector<HostDisplayMode> modes = displayModes(&real, &realIndex, width, height, refreshRate);
    if (modes.empty() && refreshRate != 0) return false;

    SDL_Window *surface = context->home->sdl;
    if (realIndex >= 0) {
        if (SDL_SetWindowDisplayMode(surface, &real) != 0) return false;
        SDL_ShowWindow(surface);
        if (SDL_SetWindowFullscreen(surface, SDL_WINDOW_FULLSCREEN) != 0) {
            SDL_HideWindow(surface);
            return false;
        }
    } else {
        bool asked = askForFullScreenWhenShown(surface);
        SDL_ShowWindow(surface);
        // Its result does not matter: without a window manager the borderless surface
        // already covers the display.
        if (!asked) SDL_SetWindowFullscreen(surface, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_RaiseWindow(surface);
    SDL_SetWindowInputFocus(surface);

    context->drawable = context->home;
    if (!hostMakeCurrent(context) || !hostMakePicture(context, width, height)) {
        hideSurface(surface);
        return false;
    }
    context->picture.active = true;
    context->picture.onDisplay = hostFitPicture(context);
    context->picture.barsShownAt = -1;
    hostBindPicture(context);
    shownContext = context;
    lastMode = {width, height, modes.empty() ? 0 : modes.front().refreshRate};
    haveLastMode = true;
    return true;
}

bool hostLastFullScreenMode(HostDisplayMode *mode) {
    if (haveLastMode) *mode = lastMode;
    return haveLastMode;
}

void hostReleaseFullScreen(HostGLContext *context) {
    if (!context || shownContext != context) return;
    shownContext = nullptr;
    context->picture.active = false;
    if (hostCurrentContext() == context) hostBindPicture(context);
    // The display-sized image is not kept while nothing shows it; where the picture is
    // drawn is decided again when full screen is shown again.
    hostForgetScaledPicture(context->home);
    context->picture.inBackBuffer = false;
    hideSurface(context->home->sdl);
}

HostGLContext *hostShownFullScreen() {
    return shownContext;
}

bool hostFullScreenPutAway() {
    return shownContext && hostPutAway(shownContext->home->sdl);
}

void hostSetDisplayModesForTest(const HostDisplayMode *modes, int count) {
    useTestModes = count >= 0;
    testModes.assign(modes, modes + (count > 0 ? count : 0));
}
