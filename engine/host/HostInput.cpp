#include "HostInput.h"

#include <SDL.h>

#include "HostFullScreen.h"
#include "HostKeyMap.h"
#include "HostVideo.h"

// SDL keeps the pointer and button state from the news it has read; reading the news
// first makes the answer current. Events stay queued for the event pump.
static void readNews() {
    SDL_PumpEvents();
}

void hostPointerPosition(HostWindow *window, int *x, int *y) {
    readNews();
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    if (hostFullScreenPointer(gx, gy, x, y)) return;
    int ox = 0, oy = 0;
    if (window) hostWindowOrigin(window, &ox, &oy);
    *x = gx - ox;
    *y = gy - oy;
}

bool hostLeftButtonDown() {
    readNews();
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

bool hostKeyDown(uint16_t keyCode) {
    int scancode = hostScancodeForKeyCode(keyCode);
    if (scancode == SDL_SCANCODE_UNKNOWN) return false;
    // Keys come with the news every event pump reads, which every frame turns many times.
    int count = 0;
    const Uint8 *state = SDL_GetKeyboardState(&count);
    return scancode < count && state[scancode] != 0;
}

void hostShowPointer() {
    SDL_ShowCursor(SDL_ENABLE);
}

void hostHidePointer() {
    SDL_ShowCursor(SDL_DISABLE);
}
