// Full screen on the main display. Where the display offers the asked mode it is switched
// to it; where it does not (most modern screens), the game's picture is scaled up to fill
// the display with its aspect kept and black bars around it. Either way the pointer is
// reported in the picture's own pixels, and leaving full screen gives the desktop back.
#pragma once

struct HostDisplay;
struct HostWindow;
struct HostGLContext;

struct HostDisplayMode {
    int width, height;
    int refreshRate;  // Hz; 0 when the display does not say
};

HostDisplay *hostMainDisplay();

// The surface that shows full screen on the display, made with the pixel format of the
// given depth; hidden until full screen is entered. Null when no such format exists.
HostWindow *hostCreateFullScreenSurface(HostDisplay *display, int depth, bool depthBuffer);

// Shows the context's surface full screen with a picture of width x height. A non-zero
// refresh rate succeeds only where the display offers exactly that mode; rate 0 lets the
// display choose, and falls back to the scaled picture where the mode does not exist.
bool hostSetFullScreen(HostGLContext *context, int width, int height, int refreshRate);

// The mode the last successful hostSetFullScreen chose (refresh rate 0: the scaled picture
// or a rate the display did not name). False before any.
bool hostLastFullScreenMode(HostDisplayMode *mode);

// True while full screen is on and the desktop has minimised or hidden its surface: on a
// desktop the full-screen picture is a window the player can put away like any other.
bool hostFullScreenPutAway();

// Replaces the display's list of modes, for tests of the mode search (count < 0: the real list).
void hostSetDisplayModesForTest(const HostDisplayMode *modes, int count);
