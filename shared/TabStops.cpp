/*
 * Gathers points in a fixed array, then hands KInput that array with its count.
 */
#include "TabStops.h"

#include "KInput.h"

void TabStops::add(int64_t x, int64_t y) {
    // A full table drops further spots silently; the range test also keeps the casts to short
    // lossless.
    if (count == kMost || x < 0 || y < 0 || x >= 640 || y >= 480) return;
    at[count][0] = static_cast<short>(x);
    at[count++][1] = static_cast<short>(y);
}

void TabStops::add(const ScreenButton &button) {
    add(button.x + button.w / 2, button.y + button.h / 2);
}

void TabStops::use() const {
    KInput::setTabStops(at, count);
}
