#include "HostTouch.h"

#include <SDL.h>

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

int hostTouches(HostWindow *window, HostTouch *touches, int most) {
    SDL_Window *touched = touchedWindow(window);
    HostGameArea area;
    if (!touched || !hostGameArea(window, &area)) return 0;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetWindowPosition(touched, &wx, &wy);
    SDL_GetWindowSize(touched, &ww, &wh);
    int count = 0;
    for (int d = 0; d < SDL_GetNumTouchDevices() && count < most; d++) {
        const SDL_TouchID device = SDL_GetTouchDevice(d);
        for (int f = 0; f < SDL_GetNumTouchFingers(device) && count < most; f++) {
            const SDL_Finger *finger = SDL_GetTouchFinger(device, f);
            if (!finger) continue;
            // The pixel the finger's point lies in: rounding would give the next pixel
            // for a point right of a pixel's middle. The small allowance keeps a point on
            // a pixel's edge from falling to the one before through the float's error.
            const int screenX = wx + static_cast<int>(std::floor(finger->x * (ww - 1) + 1e-3));
            const int screenY = wy + static_cast<int>(std::floor(finger->y * (wh - 1) + 1e-3));
            HostTouch &t = touches[count++];
            // Ids are only unique on their device.
            t.id = (static_cast<int64_t>(d) << 32) ^ static_cast<int64_t>(finger->id);
            hostScreenToGame(area, screenX, screenY, &t.x, &t.y);
        }
    }
    return count;
}
