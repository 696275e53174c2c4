#include "HostInput.h"

#include <SDL.h>

#include "HostGameArea.h"
#include "HostKeyMap.h"
#include "HostVideo.h"
#include "HostVideoInternal.h"

// SDL keeps the pointer and button state from the news it has read; reading the news
// first makes the answer current. Events stay queued for the event pump. A frame asks
// many times; reading the news costs a round of the X connection and of every device, so
// it is read at most once a millisecond, and at once after the pointer was moved.
static Uint64 newsReadAt = 0;

static void readNews() {
    const Uint64 now = SDL_GetTicks64();
    if (now == newsReadAt) return;
    SDL_PumpEvents();
    newsReadAt = now;
}

// Wayland lets no program move the pointer. Where a move is refused, the pointer the game
// reads (and draws its own picture at) is where it asked for, until the mouse itself moves.
namespace {
struct PlacedPointer {
    bool placed = false;
    int x = 0, y = 0;            // where the game put it, on the screen
    int mouseX = 0, mouseY = 0;  // where the mouse was then
};
PlacedPointer placedPointer;
}  // namespace

static void readPlacedPointer(int mouseX, int mouseY, int *x, int *y) {
    if (!placedPointer.placed) return;
    if (mouseX != placedPointer.mouseX || mouseY != placedPointer.mouseY) {
        placedPointer.placed = false;
        return;
    }
    if (x) *x = placedPointer.x;
    if (y) *y = placedPointer.y;
}

// SDL refreshes its screen-wide pointer position only when the X server reports raw
// device motion, which a pointer moved by another program (a remote desktop, a test
// driver) never brings, and then asks the server again at every call. Over one of our
// windows every event carries the position and the buttons, so there they are taken from
// the window at no cost.
static Uint32 mousePointer(int *x, int *y) {
    SDL_Window *over = SDL_GetMouseFocus();
    if (!over) return SDL_GetGlobalMouseState(x, y);
    int wx = 0, wy = 0, mx = 0, my = 0;
    SDL_GetWindowPosition(over, &wx, &wy);
    const Uint32 buttons = SDL_GetMouseState(&mx, &my);
    hostFingerMouse(over, &mx, &my);
    if (x) *x = wx + mx;
    if (y) *y = wy + my;
    return buttons;
}

Uint32 hostScreenPointer(int *x, int *y) {
    int mx = 0, my = 0;
    const Uint32 buttons = mousePointer(&mx, &my);
    if (x) *x = mx;
    if (y) *y = my;
    readPlacedPointer(mx, my, x, y);
    return buttons;
}

void hostPointerPosition(HostWindow *window, int *x, int *y) {
    readNews();
    int gx = 0, gy = 0;
    hostScreenPointer(&gx, &gy);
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
    if (SDL_WarpMouseGlobal(sx, sy) == 0) {
        placedPointer.placed = false;
    } else {
        int mx = 0, my = 0;
        mousePointer(&mx, &my);
        placedPointer = {true, sx, sy, mx, my};
    }
    newsReadAt = 0;
}

bool hostLeftButtonDown() {
    readNews();
    return (hostScreenPointer(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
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
