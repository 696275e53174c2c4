/*
 * Shows the game over the whole display while it keeps drawing at its own size. hostSetFullScreen
 * brings up a hidden borderless surface, in a matching display mode if there is one, and points
 * drawing at an offscreen framebuffer of the game's size. After each frame
 * hostPresentScaledPicture stretches that picture onto the surface, swaps, and points drawing back
 * at it. The rectangle it was stretched into is remembered, and the two pointer conversions use
 * it. They work from shownContext, which is set on entering full screen and cleared by
 * hostReleaseFullScreen.
 */
#include "HostFullScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HostVideo.h"
#include "HostVideoInternal.h"

// The index is SDL's display number, used to ask for bounds and modes.
struct HostDisplay {
    int index;
};

static HostDisplay mainDisplay = {0};
// The context now shown full screen, or null. While it is null the pointer conversions return
// false and a release does nothing.
static HostGLContext *shownContext = nullptr;
// The size last entered successfully. Leaving full screen does not clear it.
static HostDisplayMode lastMode = {0, 0, 0};
static bool haveLastMode = false;
// Kept apart from the list, because an empty test list has a meaning of its own: a display with no
// modes.
static bool useTestModes = false;
static std::vector<HostDisplayMode> testModes;

// Framebuffer entry points, looked up once a context exists.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

// Tries the plain name, then the extension's: glGenFramebuffers, then glGenFramebuffersEXT. The
// pointer stays null if neither is found.
template <typename T>
static void lookUp(T &call, const char *name) {
    call = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
    if (!call) call = reinterpret_cast<T>(SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str()));
}

// The lookup happens once and its outcome is final, even when incomplete, so the first call must
// come with a context current. Returns null unless every entry point was found, so callers need
// not test them singly.
static const FramebufferCalls *framebufferCalls() {
    static FramebufferCalls calls;
    static bool looked = false;
    if (!looked) {
        looked = true;
        lookUp(calls.genFramebuffers, "glGenFramebuffers");
        lookUp(calls.bindFramebuffer, "glBindFramebuffer");
        lookUp(calls.genRenderbuffers, "glGenRenderbuffers");
        lookUp(calls.bindRenderbuffer, "glBindRenderbuffer");
        lookUp(calls.renderbufferStorage, "glRenderbufferStorage");
        lookUp(calls.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        lookUp(calls.checkFramebufferStatus, "glCheckFramebufferStatus");
        lookUp(calls.blitFramebuffer, "glBlitFramebuffer");
    }
    bool complete = calls.genFramebuffers && calls.bindFramebuffer && calls.genRenderbuffers &&
                    calls.bindRenderbuffer && calls.renderbufferStorage && calls.framebufferRenderbuffer &&
                    calls.checkFramebufferStatus && calls.blitFramebuffer;
    return complete ? &calls : nullptr;
}

HostDisplay *hostMainDisplay() {
    return &mainDisplay;
}

HostWindow *hostCreateFullScreenSurface(HostDisplay *display, int depth, bool depthBuffer) {
    // SDL settles a window's pixel format when it creates the window, so the format has to be
    // chosen before.
    hostSetPixelFormat(depth, depthBuffer);
    // This size stands in if SDL cannot tell the display's bounds.
    SDL_Rect bounds = {0, 0, 640, 480};
    SDL_GetDisplayBounds(display->index, &bounds);
    SDL_Window *sdl = SDL_CreateWindow("Zimzam", bounds.x, bounds.y, bounds.w, bounds.h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!sdl) return nullptr;
    HostWindow *surface = new HostWindow{sdl, true};
    hostLiveWindows().push_back(surface);
    return surface;
}

// Collects the modes of exactly this size; a refreshRate of 0 accepts any rate. The first match
// also goes to real and realIndex. Test modes leave those two alone, so the caller sees realIndex
// still at -1 and does not switch the monitor.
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

// Where the picture lands on the surface: as large as fits, aspect kept, centred.
static SDL_Rect fitPicture(HostGLContext *context) {
    // A 640 by 480 picture on a 1920 by 1080 surface: the scale is min(3, 2.25) = 2.25, which
    // gives 1440 by 1080 at x = 240, y = 0.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
    const HostScaledPicture &p = context->picture;
    // With no usable size there is nothing to scale by, and a zero picture size would be a divisor
    // below.
    if (dw <= 0 || dh <= 0 || p.width <= 0 || p.height <= 0) return {0, 0, p.width, p.height};
    double scale = std::min(static_cast<double>(dw) / p.width, static_cast<double>(dh) / p.height);
    int w = static_cast<int>(std::lround(p.width * scale));
    int h = static_cast<int>(std::lround(p.height * scale));
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

// Needs the context current. A picture of the same size is reused; for another size the two names
// stay and only the storage is replaced. The window's framebuffer is left bound, so
// hostBindScaledPicture must follow before the game draws.
static bool makeScaledPicture(HostGLContext *context, int width, int height) {
    const FramebufferCalls *gl = framebufferCalls();
    if (!gl) return false;
    HostScaledPicture &p = context->picture;
    if (p.framebuffer && p.width == width && p.height == height) return true;
    if (!p.framebuffer) {
        gl->genFramebuffers(1, &p.framebuffer);
        gl->genRenderbuffers(1, &p.colourBuffer);
    }
    // No alpha channel, like the window's own frame, so blending behaves the same.
    gl->bindRenderbuffer(GL_RENDERBUFFER, p.colourBuffer);
    gl->renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    gl->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.colourBuffer);
    bool ok = gl->checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
    p.width = width;
    p.height = height;
    return ok;
}

bool hostSetFullScreen(HostGLContext *context, int width, int height, int refreshRate) {
    if (!context || !context->home->fullScreenSurface) return false;
    SDL_DisplayMode real = {};
    int realIndex = -1;
    std::vector<HostDisplayMode> modes = displayModes(&real, &realIndex, width, height, refreshRate);
    // A size the display lacks is acceptable, since the picture is scaled to the desktop's mode. A
    // particular refresh rate cannot be made up that way.
    if (modes.empty() && refreshRate != 0) return false;

    SDL_Window *surface = context->home->sdl;
    Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (realIndex >= 0) {
        // Set before going full screen, because SDL_WINDOW_FULLSCREEN switches the display to the
        // window's own mode.
        if (SDL_SetWindowDisplayMode(surface, &real) != 0) return false;
        flags = SDL_WINDOW_FULLSCREEN;
    }
    SDL_ShowWindow(surface);
    if (SDL_SetWindowFullscreen(surface, flags) != 0) {
        if (flags == SDL_WINDOW_FULLSCREEN) {
            SDL_HideWindow(surface);
            return false;
        }
        // Without a window manager the borderless surface already covers the display.
    }
    SDL_RaiseWindow(surface);
    SDL_SetWindowInputFocus(surface);

    context->drawable = context->home;
    // The order matters: the framebuffer calls act on the current context. On failure the surface
    // is hidden again before shownContext or lastMode has changed.
    if (!hostMakeCurrent(context) || !makeScaledPicture(context, width, height)) {
        SDL_SetWindowFullscreen(surface, 0);
        SDL_HideWindow(surface);
        return false;
    }
    // Must be set before hostBindScaledPicture, which otherwise binds the window's framebuffer.
    // The rectangle is worked out here too, so pointer conversions work before the first frame is
    // presented.
    context->picture.active = true;
    context->picture.onDisplay = fitPicture(context);
    hostBindScaledPicture(context);
    shownContext = context;
    lastMode = {width, height, modes.empty() ? 0 : modes.front().refreshRate};
    haveLastMode = true;
    return true;
}

// Leaves *mode untouched when full screen was never entered.
bool hostLastFullScreenMode(HostDisplayMode *mode) {
    if (haveLastMode) *mode = lastMode;
    return haveLastMode;
}

void hostBindScaledPicture(HostGLContext *context) {
    const HostScaledPicture &p = context->picture;
    // A framebuffer name exists only after a complete lookup, so past this test the calls are not
    // null.
    if (!p.framebuffer) return;
    const FramebufferCalls *gl = framebufferCalls();
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.active && context->drawable ? p.framebuffer : 0);
}

void hostPresentScaledPicture(HostGLContext *context) {
    const FramebufferCalls *gl = framebufferCalls();
    HostScaledPicture &p = context->picture;
    // Worked out anew for every frame, so a change in the surface's size is followed, by the
    // pointer conversions as well.
    SDL_Rect to = fitPicture(context);
    p.onDisplay = to;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);

    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    // The scissor would clip both the clear and the blit. It and the clear colour are the game's
    // state and are put back afterwards.
    glDisable(GL_SCISSOR_TEST);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, p.framebuffer);
    gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The whole surface is cleared, which paints the bars beside the picture black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL counts rows from the bottom; the rectangle's y is from the top.
    int bottom = dh - (to.y + to.h);
    // On a 1280 by 1025 surface a 640 by 480 picture becomes 1280 by 960 at y = 32, so bottom is
    // 1025 - 992 = 33.
    gl->blitFramebuffer(0, 0, p.width, p.height, to.x, bottom, to.x + to.w, bottom + to.h, GL_COLOR_BUFFER_BIT,
                        GL_LINEAR);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(context->drawable->sdl);
    // The next frame must again go into the offscreen picture, not the window.
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
}

void hostReleaseFullScreen(HostGLContext *context) {
    if (!context || shownContext != context) return;
    shownContext = nullptr;
    context->picture.active = false;
    // Binding acts on whichever context is current, so it is skipped for another one. With active
    // now false this binds the window's framebuffer; the offscreen one is kept for the next time.
    if (hostCurrentContext() == context) hostBindScaledPicture(context);
    SDL_SetWindowFullscreen(context->home->sdl, 0);
    SDL_HideWindow(context->home->sdl);
}

// With 640 pixels shown 1440 wide from x = 240, display column 243 gives 3.5 * 640 / 1440 = 1.56,
// game column 1. Column 239 gives -0.22, which floor makes -1 where a plain cast would make 0.
// Points in the bars thus still return true, with coordinates outside the picture.
bool hostFullScreenPointer(int screenX, int screenY, int *x, int *y) {
    if (!shownContext) return false;
    const HostScaledPicture &p = shownContext->picture;
    if (p.onDisplay.w <= 0 || p.onDisplay.h <= 0) return false;
    int sx = 0, sy = 0;
    SDL_GetWindowPosition(shownContext->home->sdl, &sx, &sy);
    // Through the display pixel's centre, as the scaled picture is sampled: the game pixel
    // drawn there is the one that answers, whatever the scale.
    double fx = (screenX - sx - p.onDisplay.x + 0.5) * p.width / p.onDisplay.w;
    double fy = (screenY - sy - p.onDisplay.y + 0.5) * p.height / p.onDisplay.h;
    *x = static_cast<int>(std::floor(fx));
    *y = static_cast<int>(std::floor(fy));
    return true;
}

// The reverse of hostFullScreenPointer, through the game pixel's centre: in the same layout column
// 1 gives 240 + floor(1.5 * 2.25) = 243, which converts back to 1.
bool hostFullScreenScreenPoint(int x, int y, int *screenX, int *screenY) {
    if (!shownContext) return false;
    const HostScaledPicture &p = shownContext->picture;
    if (p.width <= 0 || p.height <= 0) return false;
    int sx = 0, sy = 0;
    SDL_GetWindowPosition(shownContext->home->sdl, &sx, &sy);
    *screenX = sx + p.onDisplay.x + static_cast<int>(std::floor((x + 0.5) * p.onDisplay.w / p.width));
    *screenY = sy + p.onDisplay.y + static_cast<int>(std::floor((y + 0.5) * p.onDisplay.h / p.height));
    return true;
}

// A count of 0 pretends the display has no modes; a negative count empties the list and returns to
// the real ones.
void hostSetDisplayModesForTest(const HostDisplayMode *modes, int count) {
    useTestModes = count >= 0;
    testModes.assign(modes, modes + (count > 0 ? count : 0));
}
