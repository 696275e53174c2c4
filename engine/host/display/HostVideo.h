// The game's windows and their OpenGL contexts: opening the video service, creating,
// titling, raising and closing a window, contexts that share their textures, making one
// current, the swap interval and the swap. Full screen is in HostFullScreen.h.
#pragma once

#include <cstddef>

struct HostWindow;
struct HostGLContext;

// A rectangle of the game's picture in OpenGL's pixels: x and y name its bottom-left corner.
struct HostRect {
    int x, y, width, height;
};

// Starts the video service; false (with the reason in error) when no display can be opened.
// It stays up until the program ends: closing the display would unload the OpenGL driver
// while pictures and sounds may still be on their way out.
bool hostVideoOpen(char *error, size_t errorSize);

// The main display's size and its desktop colour depth in bits per pixel.
void hostScreenSize(int *width, int *height);
// The part of the main display that windows may use (without the desktop's panels), in
// screen pixels.
void hostUsableArea(int *left, int *top, int *width, int *height);
int hostDesktopDepth();

// An OpenGL-capable window whose content area has the given screen rectangle and a fixed
// size, hidden until hostBringToFront shows it. Null when none can be made.
HostWindow *hostCreateWindow(int left, int top, int width, int height, int depth, bool depthBuffer);
void hostDestroyWindow(HostWindow *window);
void hostSetWindowTitle(HostWindow *window, const char *title);
// Shows the window, puts it in front of the others and gives it the keyboard.
void hostBringToFront(HostWindow *window);
// Asks a Wayland desktop to give the focus to the window a context draws into, with a token
// the desktop made for a person's action (a later start passes its own on); a desktop
// that guards its focus honours the token where it would refuse a program asking by
// itself. False where the display is not Wayland or has no activation.
bool hostActivateWithToken(HostGLContext *context, const char *token);
// Unmaps the window: the window manager no longer shows or offers it. hostBringToFront
// shows it again.
void hostHideWindow(HostWindow *window);
// Takes the window out of the minimised state.
void hostRestoreWindow(HostWindow *window);
// True while the program (this window or its full-screen picture) has the keyboard focus and
// is shown: neither minimised nor hidden.
bool hostWindowHighlighted(HostWindow *window);
// The window's X11 id, for keeping the desktop's dialogs above it; 0 when it is not an
// X11 window.
unsigned long hostX11WindowId(HostWindow *window);
// Waits until the display has done everything asked of it for the window so far: a display
// that is frozen keeps the caller waiting.
void hostWaitForDisplay(HostWindow *window);

// A context that draws into the window, sharing textures and other objects with
// shareWith (may be null). Null when the window's pixel format allows no context.
HostGLContext *hostCreateGLContext(HostWindow *window, HostGLContext *shareWith);
// Makes the context, current and drawing into its window, draw a picture of width x height
// that every swap shows scaled up by a whole number to fill the window, pixel for pixel.
// Where the window is of that size already, the context draws into it directly. False
// when no off-screen picture can be made.
bool hostShowScaled(HostGLContext *context, int width, int height);
void hostDestroyGLContext(HostGLContext *context);
// Attaches the context to a window, or detaches it (null). Detaching a full-screen
// context gives the display back its desktop mode.
void hostSetDrawable(HostGLContext *context, HostWindow *window);
// Makes the context current for drawing (null: none). False on failure.
bool hostMakeCurrent(HostGLContext *context);
// Makes the context take notice of a changed drawable.
void hostUpdateContext(HostGLContext *context);
// 1: swaps wait for the display's vertical retrace; 0: they do not.
void hostSetSwapInterval(HostGLContext *context, int interval);
// True when what the context draws stays in its picture from one swap to the next, so a
// frame may redraw only what changed.
bool hostKeepsFrames(HostGLContext *context);
// True once after a window of the game was uncovered: what it showed may be gone, and the
// next frame must be shown whole.
bool hostTakeExposure();
// Presents what was drawn since the last swap: all of it (parts null), or where the
// picture is kept and the display allows it, only the changed rectangles.
void hostSwapBuffers(HostGLContext *context, const HostRect *parts, int partCount);

// True when an OpenGL library can be loaded at all.
bool hostOpenGLPresent();
