// The processor's copy of the game's picture, for showing it scaled up without OpenGL (on
// X11 through shared images, on Wayland through shared buffers): the changed parts are read
// back from OpenGL into it, and each display's own code scales them from there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "HostScale.h"
#include "HostVideo.h"
#include "HostVideoInternal.h"

struct HostPictureCopy {
    // The picture as last read back, bottom row first; it holds every pixel once the whole
    // picture has been read.
    std::vector<uint32_t> pixels;
    bool whole = false;
    HostScaler scaler;
};

// Reads a rectangle (bottom-left origin) of the picture into the copy.
void hostReadBack(HostPictureCopy &copy, const HostPicture &p, const HostScaleRect &r);

// Reads the picture's changed parts into the copy (all of it when `all`, when parts is null
// or when the copy is not yet whole) and hands each rectangle read (bottom-left origin,
// inside the picture) to `changed`.
template <class Changed>
void hostReadChangedParts(HostPictureCopy &copy, const HostPicture &p, const HostRect *parts, int partCount,
                          bool all, Changed changed) {
    const size_t size = size_t(p.width) * size_t(p.height);
    if (copy.pixels.size() != size) {
        copy.pixels.assign(size, 0);
        copy.whole = false;
    }
    if (all || !parts || !copy.whole) {
        hostReadBack(copy, p, {0, 0, p.width, p.height});
        copy.whole = true;
        changed(HostScaleRect{0, 0, p.width, p.height});
        return;
    }
    for (int i = 0; i < partCount; i++) {
        const int x0 = std::max(parts[i].x, 0), y0 = std::max(parts[i].y, 0);
        const int x1 = std::min(parts[i].x + parts[i].width, p.width);
        const int y1 = std::min(parts[i].y + parts[i].height, p.height);
        if (x1 <= x0 || y1 <= y0) continue;
        const HostScaleRect part{x0, y0, x1 - x0, y1 - y0};
        hostReadBack(copy, p, part);
        changed(part);
    }
}
