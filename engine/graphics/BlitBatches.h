// The copies of a frame, gathered so that consecutive copies of one picture with the same
// blending and colour are drawn by one call (KGraphicBlit.cpp). KGraphicFrame.cpp decides
// from them what a frame changed and draws only that.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "KGraphicGL.h"

namespace blitbatches {

// A run of copies of one texture with the same blending and colour: one draw call.
struct Batch {
    GLuint texture;
    GLenum target;
    bool blend;
    bool opaque;  // blended, but nothing below can show through: drawn without blending
    // Filtered linearly, but copied pixel for pixel: every screen pixel's centre falls on a
    // texel's centre, where linear filtering gives that texel alone, so it is drawn with the
    // cheaper nearest filter.
    bool sharp;
    GLenum source, dest;
    GLfloat colour[4];
    size_t first, count;  // vertices in the frame's arrays
    bool sameState(const Batch &o) const {
        return texture == o.texture && target == o.target && blend == o.blend && opaque == o.opaque &&
               sharp == o.sharp && (!blend || (source == o.source && dest == o.dest)) &&
               std::memcmp(colour, o.colour, sizeof colour) == 0;
    }
    bool operator==(const Batch &o) const { return sameState(o) && first == o.first && count == o.count; }
};

// The copies of one frame, in the order they were asked for. Clearing keeps the memory,
// so a steady frame allocates nothing.
struct FrameBlits {
    std::vector<Batch> batches;
    std::vector<GLint> corners;      // x, y of every vertex
    std::vector<GLfloat> texCoords;  // s, t of every vertex
    bool operator==(const FrameBlits &o) const {
        return batches == o.batches && corners == o.corners && texCoords == o.texCoords;
    }
    void clear() {
        batches.clear();
        corners.clear();
        texCoords.clear();
    }
};

// The frame being gathered now.
FrameBlits &currentFrame();
// Draws a frame's copies, in order, under the current scissor.
void drawFrame(const FrameBlits &f);

}  // namespace blitbatches
