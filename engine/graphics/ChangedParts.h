// Where a frame of copies differs from the frame before: a few rectangles of the screen
// around the copies taken out or put in.
#pragma once

#include <algorithm>
#include <vector>

#include "BlitBatches.h"

namespace blitbatches {

// A rectangle of the screen in OpenGL's pixels, as the edges of its pixels.
struct Box {
    GLint left, bottom, right, top;
    bool empty() const { return right <= left || top <= bottom; }
    long size() const { return long(right - left) * (top - bottom); }
    Box joined(const Box &o) const {
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }
};

// At most mostParts rectangles of a width x height screen; outside them every pixel is
// covered by the same copies, in the same order, in both frames. The answer stays valid
// until the next call, which reuses its memory.
const std::vector<Box> &changedParts(const FrameBlits &before, const FrameBlits &after, GLint width, GLint height,
                                     int mostParts);

}  // namespace blitbatches
