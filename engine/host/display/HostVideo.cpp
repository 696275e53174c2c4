#include "HostVideo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "HostEnding.h"
#include "HostMemory.h"
#include "HostVideoInternal.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

static std::vector<HostWindow *> liveWindows;
static HostGLContext *currentContext = nullptr;

std::vector<HostWindow *> &hostLiveWindows() {
    return liveWindows;
}

HostGLContext *hostCurrentContext() {
    return currentContext;
}

bool hostVideoOpen(char *error, size_t errorSize) {
    hostSetMemoryPolicy();
    // The close box arrives as the window's own close event; SDL must not add a quit of the
    // whole program to it, which the game could not tell from a logout.
    SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
    // On a Wayland desktop the game is a Wayland client, and an X11 one through XWayland only
    // when that fails; SDL_VIDEODRIVER still chooses.
    const char *wayland = getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland && !getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        snprintf(error, errorSize, "%s", SDL_GetError());
        return false;
    }
    // SDL's own handler answers an X error with more requests, which hangs on a display
    // that is going away.
    hostGuardDisplayConnections();
    // SDL falls back to drawing into memory when no screen is reachable; a game nobody
    // can see is no use, unless that driver was asked for by name.
    const char *driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0);
    if (invisible && !getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        snprintf(error, errorSize, "no X11 or Wayland display is reachable; is DISPLAY set?");
        return false;
    }
    // The pointer is read live and text is not typed, so these events would only pile up.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
    SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    SDL_StopTextInput();
    return true;
}

void hostScreenSize(int *width, int *height) {
    SDL_Rect bounds = {0, 0, 0, 0};
    SDL_GetDisplayBounds(0, &bounds);
    *width = bounds.w;
    *height = bounds.h;
}

void hostUsableArea(int *left, int *top, int *width, int *height) {
    SDL_Rect bounds = {0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) SDL_GetDisplayBounds(0, &bounds);
    *left = bounds.x;
    *top = bounds.y;
    *width = bounds.w;
    *height = bounds.h;
}

int hostDesktopDepth() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return -1;
    return static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

void hostSetPixelFormat(int depth, bool depthBuffer) {
    int bits = depth <= 16 ? 5 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, depth <= 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 16 : 0);
}

// Asks an X window manager to put the drawing area itself, not the frame around it, at the
// window's position, to treat the size as fixed and to offer no maximise button. Must come
// before the window is shown.
static void fixPlacementAndSize(SDL_Window *sdl, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display *display = info.info.x11.display;
    Window window = info.info.x11.window;
    XSizeHints *hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    XGetWMNormalHints(display, window, hints, &supplied);
    hints->flags |= PWinGravity | PMinSize | PMaxSize;
    hints->win_gravity = StaticGravity;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);

    // Fixed size hints alone leave some window managers offering a maximise button; the
    // Motif hints name exactly what the frame offers: move, minimise and close.
    enum : long { kFunctions = 1, kDecorations = 2 };
    enum : long { kMove = 4, kMinimise = 8, kClose = 32 };
    enum : long { kBorder = 2, kTitle = 8, kMenu = 16, kMinimiseButton = 32 };
    long motif[5] = {kFunctions | kDecorations, kMove | kMinimise | kClose, kBorder | kTitle | kMenu | kMinimiseButton,
                     0, 0};
    Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, property, property, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(motif), 5);
#else
    (void)sdl, (void)width, (void)height;
#endif
}

HostWindow *hostCreateWindow(int left, int top, int width, int height, int depth, bool depthBuffer) {
    hostSetPixelFormat(depth, depthBuffer);
    // Hidden until hostBringToFront, so the window manager reads the placement hints first.
    // On a scaled Wayland output the buffer has the output's pixels, so the game's pixels
    // become whole blocks of them rather than being stretched by the compositor.
    SDL_Window *sdl =
        SDL_CreateWindow(" ", left, top, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl) return nullptr;
    fixPlacementAndSize(sdl, width, height);
    HostWindow *window = new HostWindow{sdl, false};
    liveWindows.push_back(window);
    return window;
}

void hostDestroyWindow(HostWindow *window) {
    if (!window) return;
    liveWindows.erase(std::remove(liveWindows.begin(), liveWindows.end(), window), liveWindows.end());
    hostForgetScaledPicture(window);
    SDL_DestroyWindow(window->sdl);
    delete window;
}

void hostSetWindowTitle(HostWindow *window, const char *title) {
    SDL_SetWindowTitle(window->sdl, title);
}

void hostBringToFront(HostWindow *window) {
    SDL_ShowWindow(window->sdl);
    SDL_RaiseWindow(window->sdl);
    SDL_SetWindowInputFocus(window->sdl);
}

void hostHideWindow(HostWindow *window) {
    SDL_HideWindow(window->sdl);
}

void hostRestoreWindow(HostWindow *window) {
    SDL_RestoreWindow(window->sdl);
}

bool hostPutAway(SDL_Window *window) {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool hostWindowHighlighted(HostWindow *window) {
    SDL_Window *focus = SDL_GetKeyboardFocus();
    if (!focus || hostPutAway(focus)) return false;
    if (window && focus == window->sdl) return true;
    // The full-screen picture in front of the window is the same program.
    for (HostWindow *w : liveWindows)
        if (w->fullScreenSurface && w->sdl == focus) return true;
    return false;
}

void hostWaitForDisplay(HostWindow *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window->sdl, &info)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
#endif
}

unsigned long hostX11WindowId(HostWindow *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window->sdl, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

static SDL_Window *drawingWindow(HostGLContext *context) {
    return (context->drawable ? context->drawable : context->home)->sdl;
}

HostGLContext *hostCreateGLContext(HostWindow *window, HostGLContext *shareWith) {
    if (shareWith) {
        // SDL shares objects with the context current at creation.
        SDL_GL_MakeCurrent(drawingWindow(shareWith), shareWith->gl);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    } else {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window->sdl);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (!gl) {
        // Creation may have dropped the current context; put it back.
        if (currentContext) SDL_GL_MakeCurrent(drawingWindow(currentContext), currentContext->gl);
        return nullptr;
    }
    HostGLContext *context = new HostGLContext{gl, window, window, {}};
    currentContext = context;
    return context;
}

void hostDestroyGLContext(HostGLContext *context) {
    if (!context) return;
    hostReleaseFullScreen(context);
    if (currentContext == context) {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        currentContext = nullptr;
    }
    SDL_GL_DeleteContext(context->gl);
    // The full-screen surface exists only for its context.
    if (context->home->fullScreenSurface) hostDestroyWindow(context->home);
    delete context;
}

void hostSetDrawable(HostGLContext *context, HostWindow *window) {
    if (!context) return;
    if (context->drawable != window) hostReleaseFullScreen(context);
    context->drawable = window;
    if (currentContext == context) hostMakeCurrent(context);
}

bool hostMakeCurrent(HostGLContext *context) {
    if (!context) {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        currentContext = nullptr;
        return true;
    }
    if (SDL_GL_MakeCurrent(drawingWindow(context), context->gl) != 0) return false;
    currentContext = context;
    hostBindPicture(context);
    return true;
}

void hostUpdateContext(HostGLContext *context) {
    if (context && currentContext == context) hostMakeCurrent(context);
}

void hostSetSwapInterval(HostGLContext *context, int interval) {
    if (context && currentContext == context) SDL_GL_SetSwapInterval(interval);
}

static bool windowExposed = false;
static int exposures = 0;

void hostNoteExposure() {
    windowExposed = true;
    exposures++;
}

int hostExposureCount() {
    return exposures;
}

bool hostTakeExposure() {
    const bool exposed = windowExposed;
    windowExposed = false;
    return exposed;
}

// In a window, frames are shown by copying parts of the back buffer, never by a swap, so
// the back buffer keeps the last frame; full screen keeps its own picture.
static bool showsInParts(HostGLContext *context) {
    return context->drawable && !context->drawable->fullScreenSurface && hostCanShowParts(context->drawable);
}

bool hostKeepsFrames(HostGLContext *context) {
    return context && context->drawable && (context->picture.active || showsInParts(context));
}

// When the window's buffer changed size (it reached an output of another scale), the game's
// picture is fitted to it again and the next frame is drawn whole.
static void followBufferSize(HostGLContext *context) {
    HostWindow *window = context->drawable;
    if (!window || window->fullScreenSurface || window->shownWidth <= 0) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window->sdl, &w, &h);
    if (w == window->bufferWidth && h == window->bufferHeight) return;
    // Setting the same size again has SDL commit the new scale to the window's frame
    // (libdecor); without it the compositor keeps showing the last frame of the old scale.
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window->sdl, &points, &pointsHigh);
    SDL_SetWindowSize(window->sdl, points, pointsHigh);
    hostShowScaled(context, window->shownWidth, window->shownHeight);
    hostNoteExposure();
}

void hostSwapBuffers(HostGLContext *context, const HostRect *parts, int partCount) {
    if (!context) return;
    if (context->picture.active && context->drawable) {
        hostPresentPicture(context, parts, partCount);
    } else if (showsInParts(context)) {
        SDL_Window *window = context->drawable->sdl;
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (!parts) hostShowPart(window, {0, 0, width, height});
        for (int i = 0; parts && i < partCount; i++)
            hostShowPart(window, {parts[i].x, parts[i].y, parts[i].width, parts[i].height});
    } else {
        SDL_GL_SwapWindow(drawingWindow(context));
    }
    followBufferSize(context);
}

bool hostOpenGLPresent() {
    if (SDL_GL_LoadLibrary(nullptr) != 0) return false;
    SDL_GL_UnloadLibrary();
    return true;
}
