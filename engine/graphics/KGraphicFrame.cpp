// The end of a frame: what it changed and what must be drawn and shown. A frame made of
// the same copies as the one on screen is not drawn again; one that differs in a few
// copies, where the last frame's pixels are kept, is drawn again only around those copies.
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

// Every changed part draws every batch of the frame again, inside its scissor. What a
// batch costs besides its pixels (a texture switch, a draw call), in pixels: where the
// parts would pay it more often than their separate areas save, they are drawn as one.
const long kBatchCost = 4096;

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

// The parts to draw: the changed ones, or the one rectangle around them all where drawing
// each part apart would cost more than drawing the frame once.
int partsToDraw(const std::vector<Box> &changed, size_t batchCount, Box parts[]) {
    if (changed.empty()) return 0;
    Box around = changed.front();
    long apart = 0;
    for (const Box &b : changed) {
        around = around.joined(b);
        apart += b.size() + long(batchCount) * kBatchCost;
    }
    if (changed.size() > 1 && around.size() + long(batchCount) * kBatchCost < apart) {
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
        drawFrame(f);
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
        const int count = partsToDraw(changedParts(shown, frame, screenWidth, screenHeight, FrameChange::kMostParts),
                                      frame.batches.size(), parts);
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
