#include "HostInput.h"

#include <SDL.h>

#include "HostGameArea.h"
#include "HostKeyMap.h"
#include "HostVideo.h"

// SDL keeps the pointer and button state from the news it has read; reading the news
// first makes the answer current. Events stay queued for the event pump.
static void readNews() {
    SDL_PumpEvents();
}

// SDL refreshes its screen-wide pointer position only when the X server reports raw
// device motion, which a pointer moved by another program (a remote desktop, a test
// driver) never brings. Over one of our windows every motion event carries the position,
// so there it is taken from the window.
static void screenPointer(int *x, int *y) {
    SDL_GetGlobalMouseState(x, y);
    SDL_Window *over = SDL_GetMouseFocus();
    if (!over) return;
    int wx = 0, wy = 0, mx = 0, my = 0;
    SDL_GetWindowPosition(over, &wx, &wy);
    SDL_GetMouseState(&mx, &my);
    *x = wx + mx;
    *y = wy + my;
}

void hostPointerPosition(HostWindow *window, int *x, int *y) {
    readNews();
    int gx = 0, gy = 0;
    screenPointer(&gx, &gy);
    HostGameArea area;
    if (hostGameArea(window, &area)) {
        hostScreenToGame(area, gx, gy, x, y);
    } else {
        *x = gx;
        *y = gy;
    }
}

void hostWarpPointer(HostWindow *window, int x, int y) {
    int sx = x, sy = y;
    HostGameArea area;
    if (hostGameArea(window, &area)) hostGameToScreen(area, x, y, &sx, &sy);
    SDL_WarpMouseGlobal(sx, sy);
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
