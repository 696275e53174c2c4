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

// On X11, SDL refreshes its global pointer state only when the pointer crosses a window
// or a button changes, so during a drag it stays where the button went down. The position
// SDL keeps for the window under the pointer (or holding it while a button is down)
// follows every motion; outside our windows the global state is the one there is.
static void pointerOnScreen(int *x, int *y) {
    SDL_Window *window = SDL_GetMouseFocus();
    if (!window) {
        SDL_GetGlobalMouseState(x, y);
        return;
    }
    int wx = 0, wy = 0, left = 0, top = 0;
    SDL_GetMouseState(&wx, &wy);
    SDL_GetWindowPosition(window, &left, &top);
    *x = left + wx;
    *y = top + wy;
}

void hostPointerPosition(HostWindow *window, int *x, int *y) {
    readNews();
    int gx = 0, gy = 0;
    pointerOnScreen(&gx, &gy);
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
