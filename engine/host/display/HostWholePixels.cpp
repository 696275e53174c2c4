// A window on a desktop at a fractional scale (150 %, say) has device pixels that are no
// whole multiple of its points, and its picture would be shown with pixels of uneven sizes.
// Such a window is sized again, in points, so that its device pixels hold the game scaled
// by the whole number nearest to what its size asked for, as large as the usable area
// allows; what is left over, less than a point, is a border.
#include <algorithm>
#include <cmath>

#include "HostVideo.h"
#include "HostVideoInternal.h"

void hostFitWindowToWholePixels(HostWindow *window) {
    if (window->fullScreenSurface || window->shownWidth <= 0 || window->shownHeight <= 0) return;
    int w = 0, h = 0, bw = 0, bh = 0;
    SDL_GetWindowSize(window->sdl, &w, &h);
    SDL_GL_GetDrawableSize(window->sdl, &bw, &bh);
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0 || (bw % w == 0 && bh % h == 0)) return;
    const double scale = double(bw) / w;
    const int asked = std::max(1, w / window->shownWidth);
    int left = 0, top = 0, areaWidth = 0, areaHeight = 0;
    hostUsableArea(&left, &top, &areaWidth, &areaHeight);
    for (int k = std::max(1, int(std::lround(asked * scale))); k >= 1; k--) {
        // The fewest points whose device pixels hold the game k times.
        const int width = int(std::ceil(window->shownWidth * k / scale - 1e-6));
        const int height = int(std::ceil(window->shownHeight * k / scale - 1e-6));
        if (k > 1 && (width > areaWidth || height > areaHeight)) continue;
        if (width != w || height != h) SDL_SetWindowSize(window->sdl, width, height);
        return;
    }
}
