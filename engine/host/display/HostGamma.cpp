/*
 * Converts gamma ramps between floats from 0 to 1 and SDL's 16-bit entries, reading them from the
 * first live window and writing them to every live one.
 */
#include "HostGamma.h"

#include <algorithm>
#include <cmath>

#include "HostVideoInternal.h"

static std::function<void(const float *, const float *, const float *)> gammaObserver;

void hostGetGammaRamps(float red[256], float green[256], float blue[256]) {
    Uint16 r[256], g[256], b[256];
    std::vector<HostWindow *> &windows = hostLiveWindows();
    if (windows.empty() || SDL_GetWindowGammaRamp(windows.front()->sdl, r, g, b) != 0) {
        SDL_CalculateGammaRamp(1.0f, r);
        std::copy(r, r + 256, g);
        std::copy(r, r + 256, b);
    }
    for (int i = 0; i < 256; i++) {
        red[i] = r[i] / 65535.0f;
        green[i] = g[i] / 65535.0f;
        blue[i] = b[i] / 65535.0f;
    }
}

static Uint16 toRampEntry(float v) {
    if (!(v > 0.0f)) return 0;  // also catches NaN
    if (v >= 1.0f) return 65535;
    // Rounding to the nearest lets an entry read as r / 65535 go back as the same r; 0.5 gives
    // 32768.
    return static_cast<Uint16>(std::lround(v * 65535.0f));
}

void hostSetGammaRamps(const float red[256], const float green[256], const float blue[256]) {
    // The observer gets the floats as passed in, before clamping, and is called even when no
    // window is live.
    if (gammaObserver) gammaObserver(red, green, blue);
    Uint16 r[256], g[256], b[256];
    for (int i = 0; i < 256; i++) {
        r[i] = toRampEntry(red[i]);
        g[i] = toRampEntry(green[i]);
        b[i] = toRampEntry(blue[i]);
    }
    for (HostWindow *window : hostLiveWindows()) SDL_SetWindowGammaRamp(window->sdl, r, g, b);
}

void hostSetGammaObserver(std::function<void(const float *, const float *, const float *)> observer) {
    gammaObserver = std::move(observer);
}
