// The end of a frame: what it changed and what must be drawn and shown. A frame made of
// the same copies as the one on screen is not drawn again; one that differs in a few
// copies, where the last frame's pixels are kept, is drawn again only around those copies.
#include <algorithm>
#include <utility>

#include "ChangedParts.h"
#include "KGraphic.h"

using namespace blitbatches;

namespace {

FrameBlits shown;  // the frame on screen, when it was made of copies alone
bool haveShown = false;
bool frameTouched = false;  // something besides the copies reached this frame
int framesSinceWhole = 0;   // frames since the whole frame was last shown

// A window uncovered is shown whole at once. Besides, a frame is left on screen, or shown
// in part, instead of being shown whole, but never for long: where the last frame's pixels
// are not kept, a covered window could otherwise stay unpainted.
const int kMostFramesSkipped = 10;
const int kMostFramesShownInPart = 120;

// Whether the frame starts by covering the whole screen with an unblended copy: then
// nothing drawn before it shows, and the same copies give the same picture again.
bool coversTheScreen(const FrameBlits &f, short width, short height) {
    if (f.batches.empty()) return false;
    const Batch &b = f.batches.front();
    if (b.blend && !b.opaque) return false;
    const GLint *c = &f.corners[b.first * 2];
    const GLint left = c[0], top = c[1], right = c[4], bottom = c[5];
    return left <= 0 && right >= width && bottom <= 0 && top >= height;
}

bool touches(const GLint *corners, const Box &part) {
    const GLint left = std::min({corners[0], corners[2], corners[4], corners[6]});
    const GLint right = std::max({corners[0], corners[2], corners[4], corners[6]});
    const GLint bottom = std::min({corners[1], corners[3], corners[5], corners[7]});
    const GLint top = std::max({corners[1], corners[3], corners[5], corners[7]});
    return left < part.right && right > part.left && bottom < part.top && top > part.bottom;
}

// The copies of a frame that reach into a part, in their order. Software OpenGL spends
// on every copy it is given, even one the scissor leaves wholly outside, so the others
// are never handed to it. The frame's last batch stays, empty if need be, so the state
// reads afterwards as after the whole frame.
const FrameBlits &copiesTouching(const FrameBlits &f, const Box &part) {
    static FrameBlits inside;
    inside.clear();
    for (size_t i = 0; i < f.batches.size(); i++) {
        const Batch &b = f.batches[i];
        Batch kept = b;
        kept.first = inside.corners.size() / 2;
        kept.count = 0;
        for (size_t v = b.first; v < b.first + b.count; v += 4) {
            const GLint *corners = &f.corners[v * 2];
            if (!touches(corners, part)) continue;
            inside.corners.insert(inside.corners.end(), corners, corners + 8);
            inside.texCoords.insert(inside.texCoords.end(), &f.texCoords[v * 2], &f.texCoords[v * 2] + 8);
            kept.count += 4;
        }
        // With the copies between them left out, two runs of one state are one draw call.
        const bool last = i + 1 == f.batches.size();
        if (!inside.batches.empty() && inside.batches.back().sameState(kept))
            inside.batches.back().count += kept.count;
        else if (kept.count > 0 || last)
            inside.batches.push_back(kept);
    }
    return inside;
}

// Every changed part draws again the batches that reach into it, inside its scissor. What
// a batch costs besides its pixels (a texture switch, a draw call), in pixels: where the
// parts would pay it more often than their separate areas save, they are drawn as one.
const long kBatchCost = 4096;

long drawingCost(const FrameBlits &f, const Box &part) {
    long batches = 0;
    for (const Batch &b : f.batches)
        for (size_t v = b.first; v < b.first + b.count; v += 4)
            if (touches(&f.corners[v * 2], part)) {
                batches++;
                break;
            }
    return part.size() + batches * kBatchCost;
}

// The parts to draw: the changed ones, or the one rectangle around them all where drawing
// each part apart would cost more than drawing them as one.
int partsToDraw(const std::vector<Box> &changed, const FrameBlits &f, Box parts[]) {
    if (changed.empty()) return 0;
    Box around = changed.front();
    long apart = 0;
    for (const Box &b : changed) {
        around = around.joined(b);
        apart += drawingCost(f, b);
    }
    if (changed.size() > 1 && drawingCost(f, around) < apart) {
        parts[0] = around;
        return 1;
    }
    for (size_t i = 0; i < changed.size(); i++) parts[i] = changed[i];
    return int(changed.size());
}

void drawFrameParts(const FrameBlits &f, const Box parts[], int count) {
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < count; i++) {
        glScissor(parts[i].left, parts[i].bottom, parts[i].right - parts[i].left, parts[i].top - parts[i].bottom);
        drawFrame(copiesTouching(f, parts[i]));
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void KGraphic::flushBlits() {
    FrameBlits &frame = currentFrame();
    if (frame.batches.empty()) return;
    drawFrame(frame);
    // Part of the frame is drawn already: it will be shown, and its copies need not be kept.
    frame.clear();
    frameTouched = true;
}

void KGraphic::touchFrame() {
    flushBlits();
    frameTouched = true;
}

KGraphic::FrameChange KGraphic::endFrame(bool drawnOver, bool keptPixels, bool showWhole) {
    FrameBlits &frame = currentFrame();
    const bool replayable = !frameTouched && coversTheScreen(frame, screenWidth, screenHeight);
    const bool comparable = replayable && haveShown && !drawnOver;
    const bool wholeDue =
        showWhole || framesSinceWhole >= (keptPixels ? kMostFramesShownInPart : kMostFramesSkipped);
    FrameChange change{true, true, 0, {}};
    if (comparable && keptPixels) {
        Box parts[FrameChange::kMostParts];
        const int count =
            partsToDraw(changedParts(shown, frame, screenWidth, screenHeight, FrameChange::kMostParts), frame, parts);
        drawFrameParts(frame, parts, count);
        // Shown whole when due: the pixels outside the parts are kept, none is drawn again.
        if (!wholeDue) {
            change = {count > 0, false, count, {}};
            for (int i = 0; i < count; i++) {
                const Box &b = parts[i];
                change.parts[i] = {b.left, b.bottom, b.right - b.left, b.top - b.bottom};
            }
        }
    } else if (comparable && !wholeDue && frame == shown) {
        change.shown = false;
    } else {
        drawFrame(frame);
    }
    framesSinceWhole = change.shown && change.whole ? 0 : framesSinceWhole + 1;
    haveShown = replayable && !drawnOver;
    if (haveShown) std::swap(shown, frame);
    frame.clear();
    frameTouched = false;
    return change;
}
