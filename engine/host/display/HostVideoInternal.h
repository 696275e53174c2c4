// What the host's video, full-screen, gamma and input services share: the SDL objects
// behind the engine's opaque window and context references. Host files only.
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <vector>

struct HostWindow {
    SDL_Window *sdl;
    bool fullScreenSurface;  // the surface that shows the game full screen
    int showsParts = -1;     // it can show parts of its back buffer: 1, 0, or -1 not asked yet
    // The size of the game's picture its content shows, scaled up by a whole number; 0 when
    // the picture is the content itself.
    int gameWidth = 0, gameHeight = 0;
    // The game's size it was asked to show, and its buffer's size then: a Wayland window's
    // buffer follows the scale of the output it is on, learnt after it is shown.
    int shownWidth = 0, shownHeight = 0, bufferWidth = 0, bufferHeight = 0;
    // Showing the scaled picture by the processor (x11/ and wayland/HostSendScaled.cpp):
    // null where the display cannot, or before it was first tried.
    struct HostScaledShow *scaledShow = nullptr;
    bool scaledShowTried = false;
    struct HostWaylandShow *waylandShow = nullptr;
    bool waylandShowTried = false;
};

// Full screen, and a window larger than the game, draw into an off-screen picture of the
// game's size that each swap scales onto the surface: full screen with its aspect kept and
// black bars around it, a window by a whole number, pixel for pixel. It keeps its pixels
// from frame to frame, so a frame may redraw and show only what changed.
struct HostPicture {
    bool active = false;
    GLuint framebuffer = 0;
    GLuint colourBuffer = 0;
    int width = 0, height = 0;
    SDL_Rect onDisplay = {0, 0, 0, 0};  // where the last swap put it, in surface pixels
    int barsShownAt = -1;               // the exposure count when its bars were last shown
    // The picture is the bottom-left corner of the surface's own back buffer (scaled by the
    // processor), not a framebuffer object of its own.
    bool inBackBuffer = false;
};

struct HostGLContext {
    SDL_GLContext gl;
    HostWindow *home;      // the window it was created for
    HostWindow *drawable;  // the window it draws into now; null when detached
    HostPicture picture;
};

// Every window the host has made and not yet destroyed.
std::vector<HostWindow *> &hostLiveWindows();
// Whether the desktop has minimised or hidden the window: a window manager may leave the
// keyboard with such a window when no other takes it, but nobody sees it.
bool hostPutAway(SDL_Window *window);
// The context made current last (null: none).
HostGLContext *hostCurrentContext();

// Sets the pixel-format attributes every context of the game is made with.
void hostSetPixelFormat(int depth, bool depthBuffer);

// The full-screen picture (HostPicture.cpp). Making one needs its context current.
bool hostMakePicture(HostGLContext *context, int width, int height);
// Binds the context's picture for drawing and reading when it has an active one.
void hostBindPicture(HostGLContext *context);
// Where the context's picture lands on the surface it draws into (see hostFitRect).
SDL_Rect hostFitPicture(HostGLContext *context);
// Where a picture of pictureWidth x pictureHeight lies on a drawable of drawableWidth x
// drawableHeight (top-left origin), centred: in a window (sharp) scaled by the largest whole
// number that fits, the rest a border, as on a desktop at a fractional scale such as 150 %
// whose device pixels are no whole multiple of the window's points; full screen by as much
// as fits, smoothly.
SDL_Rect hostFitRect(int drawableWidth, int drawableHeight, int pictureWidth, int pictureHeight, bool sharp);
void hostPresentPicture(HostGLContext *context, const struct HostRect *parts, int partCount);
// Sizes a window whose device pixels are no whole multiple of its points again, so that they
// hold the game a whole number of times (HostWholePixels.cpp).
void hostFitWindowToWholePixels(HostWindow *window);

// Scales the picture's changed parts (bottom-left origin; all of it when parts is null)
// to `to` (top-left origin) on the drawable by the processor and shows them, filling the
// bars around it with black when due. False where the display cannot: OpenGL scales then.
bool hostSendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                           bool smooth, const struct HostRect *parts, int partCount, bool barsDue);
// Whether the processor can show a picture scaled to width x height on the window from its
// own back buffer (on X11; on Wayland the picture keeps its framebuffer object).
bool hostCanSendScaled(HostWindow *window, int width, int height);
// Lets go of what showing a window's scaled picture kept (its shared image).
void hostForgetScaledPicture(HostWindow *window);
// The same for each kind of display; each answers false for a window of the other kind.
bool hostX11SendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                              bool smooth, const struct HostRect *parts, int partCount, bool barsDue);
bool hostX11CanSendScaled(HostWindow *window, int width, int height);
void hostX11ForgetScaledPicture(HostWindow *window);
bool hostWaylandSendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                                  bool smooth, const struct HostRect *parts, int partCount, bool barsDue);
void hostWaylandForgetScaledPicture(HostWindow *window);

// Showing a rectangle (bottom-left origin) of a window's back buffer without a swap, which
// leaves the back buffer as it is (HostShowPart.cpp). False where the display cannot.
bool hostCanShowParts(HostWindow *window);
bool hostShowPart(SDL_Window *window, const SDL_Rect &part);

// A window of the game was uncovered: what it showed may be gone (HostVideo.cpp).
void hostNoteExposure();

void hostReleaseFullScreen(HostGLContext *context);
// The full-screen context while it is shown; null otherwise (HostFullScreen.cpp).
HostGLContext *hostShownFullScreen();
// How many times a window of the game was uncovered: bars shown before then may be gone.
int hostExposureCount();

// The pointer on the screen and the mouse buttons held, as SDL last read them
// (HostInput.cpp); either pointer may be null.
Uint32 hostScreenPointer(int *x, int *y);
// Puts the mouse SDL made of a finger on the pixel that finger lies in (HostTouch.cpp):
// (x, y) in the window `over`, changed only while the mouse is where SDL put it.
void hostFingerMouse(SDL_Window *over, int *x, int *y);
