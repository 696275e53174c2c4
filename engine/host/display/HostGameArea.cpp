/*
 * Works out where the game's picture lies on the screen, converts points between screen and game,
 * and picks whole-number window scales. hostGameArea builds the rectangle that both converters
 * take, so they treat full screen and windows alike. Positions are in window points, so rectangles
 * measured on the drawing buffer are converted first.
 */
#include "HostGameArea.h"

#include <SDL.h>

#include <cmath>

#include "HostVideoInternal.h"

// The full-screen picture lies on the surface's buffer, which on a scaled Wayland output has
// more pixels than the window has points (the pointer's and the window's unit).
static SDL_Rect inPoints(SDL_Window *sdl, const SDL_Rect &onBuffer) {
    int w = 0, h = 0, bw = 0, bh = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    SDL_GL_GetDrawableSize(sdl, &bw, &bh);
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0 || (bw == w && bh == h)) return onBuffer;
    // On a buffer 3840 wide behind a window of 1920 points, 960 becomes 480.
    auto points = [](int v, int of, int ofBuffer) { return int(std::lround(double(v) * of / ofBuffer)); };
    return {points(onBuffer.x, w, bw), points(onBuffer.y, h, bh), points(onBuffer.w, w, bw), points(onBuffer.h, h, bh)};
}

bool hostGameArea(HostWindow *window, HostGameArea *area) {
    // Full screen takes precedence, whatever window was passed.
    if (HostGLContext *shown = hostShownFullScreen()) {
        const HostPicture &p = shown->picture;
        if (p.onDisplay.w <= 0 || p.onDisplay.h <= 0 || p.width <= 0 || p.height <= 0) return false;
        int sx = 0, sy = 0;
        SDL_GetWindowPosition(shown->home->sdl, &sx, &sy);
        const SDL_Rect on = inPoints(shown->home->sdl, p.onDisplay);
        *area = {sx + on.x, sy + on.y, on.w, on.h, p.width, p.height};
        return true;
    }
    if (!window) return false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->sdl, &x, &y);
    SDL_GetWindowSize(window->sdl, &w, &h);
    if (w <= 0 || h <= 0) return false;
    // Without a game size of its own, the window maps one to one.
    if (window->gameWidth <= 0 || window->gameHeight <= 0) {
        *area = {x, y, w, h, w, h};
        return true;
    }
    // The picture fills the window, but for a border where the window's device pixels are no
    // whole multiple of the game's (a desktop at 150 %, say).
    int bw = 0, bh = 0;
    SDL_GL_GetDrawableSize(window->sdl, &bw, &bh);
    const SDL_Rect on = inPoints(window->sdl, hostFitRect(bw, bh, window->gameWidth, window->gameHeight, true));
    *area = {x + on.x, y + on.y, on.w, on.h, window->gameWidth, window->gameHeight};
    return true;
}

// Maps the pixel's centre. With left 100 and 640 game pixels over 1280, screen 103 gives 3.5 / 2 =
// 1.75, so 1. Flooring makes 99 come out as -1, outside the picture, where truncation would give
// 0.
void hostScreenToGame(const HostGameArea &area, int screenX, int screenY, int *x, int *y) {
    *x = static_cast<int>(std::floor((screenX - area.left + 0.5) * area.gameWidth / area.width));
    *y = static_cast<int>(std::floor((screenY - area.top + 0.5) * area.gameHeight / area.height));
}

void hostGameToScreen(const HostGameArea &area, int x, int y, int *screenX, int *screenY) {
    *screenX = area.left + static_cast<int>(std::floor((x + 0.5) * area.width / area.gameWidth));
    *screenY = area.top + static_cast<int>(std::floor((y + 0.5) * area.height / area.gameHeight));
}

static const int kLargestScale = 4;

// Keeps the height within three quarters of the usable height. A 640 x 480 game in 1920 x 1040
// gets 1, since 960 exceeds 780.
int hostAutomaticWindowScale(int gameWidth, int gameHeight, int usableWidth, int usableHeight) {
    int scale = kLargestScale;
    while (scale > 1 && (gameHeight * scale * 4 > usableHeight * 3 || gameWidth * scale > usableWidth)) scale--;
    return scale;
}

// May use the full height, so the same example gets 2. Scale 1 is returned even when it does not
// fit.
int hostLargestWindowScale(int gameWidth, int gameHeight, int usableWidth, int usableHeight) {
    int scale = kLargestScale;
    while (scale > 1 && (gameHeight * scale > usableHeight || gameWidth * scale > usableWidth)) scale--;
    return scale;
}
