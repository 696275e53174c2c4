#include "HostTouch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "HostGameArea.h"
#include "HostVideoInternal.h"

// A finger's place comes as a fraction of the window it landed on: 0 at the first pixel,
// 1 at the last.
static SDL_Window *touchedWindow(HostWindow *window) {
    if (HostGLContext *shown = hostShownFullScreen()) return shown->home->sdl;
    if (SDL_Window *focus = SDL_GetMouseFocus()) return focus;
    return window ? window->sdl : nullptr;
}

// The pixel a finger's point lies in, from its fraction of a window `size` pixels wide.
// Rounding would give the next pixel for a point past a pixel's middle; the small
// allowance keeps a point on a pixel's edge from falling to the one before through the
// float's error.
static int pixelOf(float fraction, int size) {
    return static_cast<int>(std::floor(fraction * (size - 1) + 1e-3));
}

// Every finger down on every touch device, in SDL's order (oldest first), until visit
// answers false.
template <class Visit>
static void forEachFinger(Visit visit) {
    for (int d = 0; d < SDL_GetNumTouchDevices(); d++) {
        const SDL_TouchID device = SDL_GetTouchDevice(d);
        for (int f = 0; f < SDL_GetNumTouchFingers(device); f++) {
            const SDL_Finger *finger = SDL_GetTouchFinger(device, f);
            if (finger && !visit(d, *finger)) return;
        }
    }
}

int hostTouches(HostWindow *window, HostTouch *touches, int most) {
    SDL_Window *touched = touchedWindow(window);
    HostGameArea area;
    if (!touched || !hostGameArea(window, &area)) return 0;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetWindowPosition(touched, &wx, &wy);
    SDL_GetWindowSize(touched, &ww, &wh);
    int count = 0;
    forEachFinger([&](int device, const SDL_Finger &finger) {
        if (count == most) return false;
        HostTouch &t = touches[count++];
        // Ids are only unique on their device.
        t.id = (static_cast<int64_t>(device) << 32) ^ static_cast<int64_t>(finger.id);
        hostScreenToGame(area, wx + pixelOf(finger.x, ww), wy + pixelOf(finger.y, wh), &t.x, &t.y);
        return true;
    });
    return count;
}

// SDL makes the first finger down the mouse, at the finger's fraction of the window times
// the window's size, truncated: that stretches the window by a pixel, and a finger right
// of or below the middle lands on the next pixel. Where SDL's mouse is exactly where it
// put it for a finger, that finger's own pixel is taken, also after it lifted (the
// release comes without a move) until the mouse moves elsewhere.
namespace {
struct FingerMouse {
    SDL_Window *window = nullptr;
    int sdlX = 0, sdlY = 0;  // where SDL put its mouse
    int x = 0, y = 0;        // the finger's pixel
};
FingerMouse fingerMouse;
}  // namespace

void hostFingerMouse(SDL_Window *over, int *x, int *y) {
    // Every pointer reading comes here: without a touch screen there is nothing to do.
    if (SDL_GetNumTouchDevices() == 0 && !fingerMouse.window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(over, &w, &h);
    if (w <= 0 || h <= 0) return;
    forEachFinger([&](int, const SDL_Finger &finger) {
        const int sdlX = std::clamp(static_cast<int>(finger.x * static_cast<float>(w)), 0, w - 1);
        const int sdlY = std::clamp(static_cast<int>(finger.y * static_cast<float>(h)), 0, h - 1);
        if (sdlX == *x && sdlY == *y) fingerMouse = {over, sdlX, sdlY, pixelOf(finger.x, w), pixelOf(finger.y, h)};
        return true;
    });
    if (fingerMouse.window != over || fingerMouse.sdlX != *x || fingerMouse.sdlY != *y) {
        fingerMouse.window = nullptr;
        return;
    }
    *x = fingerMouse.x;
    *y = fingerMouse.y;
}
