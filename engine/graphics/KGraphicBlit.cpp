// Drawing rectangles of a picture: opaque, blended, and blended with a turn, a scale
// and a fade. Each copy is one quad under the current world view.
//
// Software OpenGL pays dearly for every draw call, state change and pixel, so the copies
// of a frame are gathered into one vertex array, consecutive copies of one picture with the
// same blending and colour making one draw call. They are drawn, in order, before anything
// that could change what they would draw (the world view, a flat rectangle, a turned copy,
// a picture loaded or freed, a read-back) and at the end of the frame. A frame made of the
// same copies as the one on screen is not drawn again; one that differs in a few copies,
// where the last frame's pixels are kept, is drawn again only around those copies.
#include "KGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "KGraphicGL.h"

namespace {

// Truncates toward zero and keeps the low 16 bits, as a 16-bit integer conversion does;
// values beyond the 32-bit range saturate first rather than being undefined.
short toShort(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return short(int32_t(-1));
    if (v <= -2147483648.0f) return 0;
    return short(uint16_t(uint32_t(int32_t(v))));
}

// One copy's four corners (top-left, bottom-left, bottom-right, top-right on the screen)
// and the texture coordinates that go with them.
struct Quad {
    GLint x[4], y[4];
    GLfloat s[4], t[4];
};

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
               sharp == o.sharp &&
               (!blend || (source == o.source && dest == o.dest)) &&
               std::memcmp(colour, o.colour, sizeof colour) == 0;
    }
    bool operator==(const Batch &o) const { return sameState(o) && first == o.first && count == o.count; }
};

// The copies of one frame, in the order they were asked for.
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

FrameBlits frame;     // this frame so far
FrameBlits shown;     // the frame on screen, when it was made of copies alone
bool haveShown = false;
bool frameTouched = false;  // something besides the copies reached this frame
int framesSinceWhole = 0;   // frames since the whole frame was last shown

// A window uncovered is shown whole at once. Besides, a frame is left on screen, or shown
// in part, instead of being shown whole, but never for long: where the last frame's pixels
// are not kept, a covered window could otherwise stay unpainted.
const int kMostFramesSkipped = 10;
const int kMostFramesShownInPart = 120;

void currentColour(GLfloat colour[4]) {
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

void setFilter(GLenum target, GLint filter) {
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
}

bool whole(float v) {
    return v == std::floor(v) && std::fabs(v) < 32768;
}

void drawBatch(const Batch &b) {
    // Callers may have changed the colour since (a shadow is drawn in black): the batch is
    // drawn in its own and the caller's is put back.
    GLfloat current[4];
    currentColour(current);
    const bool recolour = std::memcmp(current, b.colour, sizeof current) != 0;
    if (recolour) glColor4fv(b.colour);
    if (b.blend && !b.opaque) {
        glEnable(GL_BLEND);
        glBlendFunc(b.source, b.dest);
    } else {
        glDisable(GL_BLEND);
    }
    glDisable(b.target == GL_TEXTURE_2D ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D);
    glEnable(b.target);
    glBindTexture(b.target, b.texture);
    if (b.sharp) setFilter(b.target, GL_NEAREST);
    glDrawArrays(GL_QUADS, GLint(b.first), GLsizei(b.count));
    if (b.sharp) setFilter(b.target, GL_LINEAR);
    if (recolour) glColor4fv(current);
}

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

void drawFrame(const FrameBlits &f) {
    if (f.batches.empty()) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_INT, 0, f.corners.data());
    glTexCoordPointer(2, GL_FLOAT, 0, f.texCoords.data());
    for (const Batch &b : f.batches) drawBatch(b);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // The state reads as the last copy left it.
    if (f.batches.back().opaque) glEnable(GL_BLEND);
}

// One copy of a frame: its drawing state and its first vertex.
struct Copy {
    const Batch *batch;
    size_t vertex;
};

std::vector<Copy> copiesOf(const FrameBlits &f) {
    std::vector<Copy> copies;
    copies.reserve(f.corners.size() / 8);
    for (const Batch &b : f.batches)
        for (size_t v = b.first; v < b.first + b.count; v += 4) copies.push_back({&b, v});
    return copies;
}

bool sameCopy(const FrameBlits &fa, const Copy &a, const FrameBlits &fb, const Copy &b) {
    return a.batch->sameState(*b.batch) &&
           std::memcmp(&fa.corners[a.vertex * 2], &fb.corners[b.vertex * 2], 8 * sizeof(GLint)) == 0 &&
           std::memcmp(&fa.texCoords[a.vertex * 2], &fb.texCoords[b.vertex * 2], 8 * sizeof(GLfloat)) == 0;
}

// A rectangle of the screen in OpenGL's pixels, as the edges of its pixels.
struct Box {
    GLint left, bottom, right, top;
    bool empty() const { return right <= left || top <= bottom; }
    long size() const { return long(right - left) * (top - bottom); }
    Box joined(const Box &o) const {
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }
};

// Two changed rectangles are drawn as one when that costs hardly more pixels than both.
const long kJoinSlack = 64 * 64;

// The parts of the screen a frame changed: a few rectangles, each gathering the changed
// copies near one another, so that two buttons bobbing at both sides of the screen are
// drawn again as two small rectangles rather than one across the screen.
struct ChangedParts {
    GLint width, height;
    std::vector<Box> boxes;

    void add(const FrameBlits &f, const Copy &c) {
        const GLint *v = &f.corners[c.vertex * 2];
        Box b{std::min({v[0], v[2], v[4], v[6]}), std::min({v[1], v[3], v[5], v[7]}),
              std::max({v[0], v[2], v[4], v[6]}), std::max({v[1], v[3], v[5], v[7]})};
        b = {std::max(b.left, 0), std::max(b.bottom, 0), std::min(b.right, width), std::min(b.top, height)};
        if (b.empty()) return;
        for (size_t i = 0; i < boxes.size();) {
            if (boxes[i].joined(b).size() <= boxes[i].size() + b.size() + kJoinSlack) {
                b = boxes[i].joined(b);
                boxes.erase(boxes.begin() + long(i));
                i = 0;  // the larger box may now reach others
            } else {
                i++;
            }
        }
        boxes.push_back(b);
        if (boxes.size() > size_t(KGraphic::FrameChange::kMostParts)) joinCheapestPair();
    }

    void joinCheapestPair() {
        size_t bestI = 0, bestJ = 1;
        long bestWaste = -1;
        for (size_t i = 0; i < boxes.size(); i++)
            for (size_t j = i + 1; j < boxes.size(); j++) {
                const long waste = boxes[i].joined(boxes[j]).size() - boxes[i].size() - boxes[j].size();
                if (bestWaste < 0 || waste < bestWaste) bestI = i, bestJ = j, bestWaste = waste;
            }
        boxes[bestI] = boxes[bestI].joined(boxes[bestJ]);
        boxes.erase(boxes.begin() + long(bestJ));
    }
};

// The most copies taken out or put in that are matched one by one; beyond that, the
// whole stretch between the copies that agree at both ends is drawn again.
const int kMostEdits = 64;

// Where a frame of copies can differ from the one before. The copies of both frames are
// matched in order, as many as can be (the shortest list of copies taken out and put in,
// by Myers' method); a pixel no unmatched copy covers is covered by the same copies, in
// the same order, in both frames: it is the same.
ChangedParts changedParts(const FrameBlits &before, const FrameBlits &after, GLint width, GLint height) {
    const std::vector<Copy> a = copiesOf(before), b = copiesOf(after);
    auto same = [&](size_t i, size_t j) { return sameCopy(before, a[i], after, b[j]); };
    size_t start = 0, endA = a.size(), endB = b.size();
    while (start < endA && start < endB && same(start, start)) start++;
    while (endA > start && endB > start && same(endA - 1, endB - 1)) endA--, endB--;
    const int n = int(endA - start), m = int(endB - start);
    ChangedParts area{width, height, {}};

    // v[k]: how far along `before` the furthest path on diagonal k (x - y = k) reaches.
    const int offset = n + m + 1;
    std::vector<int> v(size_t(2 * offset + 1), 0);
    std::vector<std::vector<int>> trace;  // v before each step, diagonals -d-1 .. d+1
    int edits = -1;
    for (int d = 0; d <= std::min(n + m, kMostEdits) && edits < 0; d++) {
        trace.emplace_back(v.begin() + offset - d - 1, v.begin() + offset + d + 2);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
            int x = down ? v[offset + k + 1] : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(start + x, start + y)) x++, y++;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) {
        for (size_t i = start; i < endA; i++) area.add(before, a[i]);
        for (size_t j = start; j < endB; j++) area.add(after, b[j]);
        return area;
    }
    // Back along the path: each step took out a copy of `before` or put in one of `after`.
    int x = n, y = m;
    for (int d = edits; d > 0; d--) {
        const std::vector<int> &t = trace[size_t(d)];
        auto at = [&](int k) { return t[size_t(k + d + 1)]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = at(prevK), prevY = prevX - prevK;
        if (down)
            area.add(after, b[start + size_t(prevY)]);
        else
            area.add(before, a[start + size_t(prevX)]);
        x = prevX, y = prevY;
    }
    return area;
}

void drawFrameParts(const FrameBlits &f, const std::vector<Box> &parts) {
    glEnable(GL_SCISSOR_TEST);
    for (const Box &part : parts) {
        glScissor(part.left, part.bottom, part.right - part.left, part.top - part.bottom);
        drawFrame(f);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void KGraphic::flushBlits() {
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
    const bool replayable = !frameTouched && coversTheScreen(frame, screenWidth, screenHeight);
    const bool comparable = replayable && haveShown && !drawnOver;
    const bool wholeDue =
        showWhole || framesSinceWhole >= (keptPixels ? kMostFramesShownInPart : kMostFramesSkipped);
    FrameChange change{true, true, 0, {}};
    if (comparable && keptPixels) {
        const ChangedParts changed = changedParts(shown, frame, screenWidth, screenHeight);
        drawFrameParts(frame, changed.boxes);
        // Shown whole when due: the pixels outside the parts are kept, none is drawn again.
        if (!wholeDue) {
            change = {!changed.boxes.empty(), false, int(changed.boxes.size()), {}};
            for (size_t i = 0; i < changed.boxes.size(); i++) {
                const Box &b = changed.boxes[i];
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

static Quad makeQuad(short left, short top, short w, short h, float x1, float y1, float x2, float y2, bool flipX,
                     bool flipY, bool normalised, float textureWidth, float textureHeight) {
    Quad q;
    const float l = flipX ? x2 : x1, r = flipX ? x1 : x2;
    const float u = flipY ? y2 : y1, d = flipY ? y1 : y2;
    const float s[4] = {l, l, r, r}, t[4] = {u, d, d, u};
    const GLint x[4] = {left, left, left + w, left + w};
    const GLint y[4] = {top, top - h, top - h, top};
    for (int i = 0; i < 4; i++) {
        q.s[i] = normalised ? s[i] / textureWidth : s[i];
        q.t[i] = normalised ? t[i] / textureHeight : t[i];
        q.x[i] = x[i];
        q.y[i] = y[i];
    }
    return q;
}

bool KGraphic::drawsOpaque(float x1, float y1, float x2, float y2, float colourAlpha) const {
    // Blending an opaque texel with these factors gives the texel itself. Filtering and
    // sampling outside the picture could bring in transparent texels, so both are ruled out.
    const bool inside = std::fmin(x1, x2) >= 0 && std::fmax(x1, x2) <= _width && std::fmin(y1, y2) >= 0 &&
                        std::fmax(y1, y2) <= _height;
    return _opaque && !_linear && colourAlpha == 1 && _blendSource == GL_SRC_ALPHA &&
           _blendDest == GL_ONE_MINUS_SRC_ALPHA && inside;
}

void KGraphic::queueQuad(bool blend, short left, short top, short w, short h, float x1, float y1, float x2,
                         float y2, bool flipX, bool flipY, const float colour[4]) {
    const bool sharp = _linear && _plainView && whole(x1) && whole(y1) && whole(x2) && whole(y2);
    Batch state{_textureName, _textureTarget, blend, blend && drawsOpaque(x1, y1, x2, y2, colour[3]), sharp,
                _blendSource, _blendDest, {colour[0], colour[1], colour[2], colour[3]}, frame.corners.size() / 2, 0};
    const bool extend = !frame.batches.empty() && frame.batches.back().sameState(state);
    if (!extend) {
        // The state is set as each copy would leave it, so it reads the same afterwards.
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(_blendSource, _blendDest);
        } else {
            glDisable(GL_BLEND);
        }
        zum_glBindTexture();
        frame.batches.push_back(state);
    }
    const Quad q = makeQuad(left, top, w, h, x1, y1, x2, y2, flipX, flipY, _textureTarget != GL_TEXTURE_RECTANGLE_EXT,
                            _textureWidth, _textureHeight);
    for (int i = 0; i < 4; i++) {
        frame.corners.push_back(q.x[i]);
        frame.corners.push_back(q.y[i]);
        frame.texCoords.push_back(q.s[i]);
        frame.texCoords.push_back(q.t[i]);
    }
    frame.batches.back().count += 4;
}

void KGraphic::drawQuad(short left, short top, short w, short h, float x1, float y1, float x2, float y2,
                        bool flipX, bool flipY) {
    const Quad q = makeQuad(left, top, w, h, x1, y1, x2, y2, flipX, flipY, _textureTarget != GL_TEXTURE_RECTANGLE_EXT,
                            _textureWidth, _textureHeight);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; i++) {
        glTexCoord2f(q.s[i], q.t[i]);
        glVertex3i(q.x[i], q.y[i], 0);
    }
    glEnd();
}

void KGraphic::GenericBlit(float x1, float y1, float x2, float y2, short destX, short top, bool flipX, bool flipY) {
    touchFrame();
    zum_glBindTexture();
    drawQuad(destX, top, toShort(x2 - x1), toShort(y2 - y1), x1, y1, x2, y2, flipX, flipY);
}

void KGraphic::blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX, bool flipY) {
    GLfloat colour[4];
    currentColour(colour);
    queueQuad(false, destX, short(screenHeight - destY), toShort(x2 - x1), toShort(y2 - y1), x1, y1, x2, y2, flipX,
              flipY, colour);
}

void KGraphic::blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                             bool flipY) {
    GLfloat colour[4];
    currentColour(colour);
    queueQuad(true, destX, short(screenHeight - destY), toShort(x2 - x1), toShort(y2 - y1), x1, y1, x2, y2, flipX,
              flipY, colour);
}

void KGraphic::blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle,
                               float zoom, float alpha, bool flipX, bool flipY) {
    if (zoom == 0 || alpha <= 0) return;
    const float w = x2 - x1, h = y2 - y1;
    const float halfWidth = w * 0.5f, halfHeight = h * 0.5f;
    const short top = short(screenHeight - destY);

    if (angle == 0 && zoom == 1) {
        // With full opacity the caller's colour stays, so a shadow can be drawn in black.
        GLfloat colour[4] = {1, 1, 1, alpha};
        if (alpha == 1) currentColour(colour);
        queueQuad(true, destX, top, toShort(w), toShort(h), x1, y1, x2, y2, flipX, flipY, colour);
        glColor4f(1, 1, 1, 1);
        return;
    }

    // Turned or scaled copies go through the matrix, one at a time.
    touchFrame();
    glPushMatrix();
    glTranslatef(float(destX) + halfWidth, float(top) - halfHeight, 0);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    if (zoom != 1) glScalef(zoom, zoom, 0);
    if (alpha != 1) glColor4f(1, 1, 1, alpha);
    glEnable(GL_BLEND);
    glBlendFunc(_blendSource, _blendDest);
    glPushMatrix();
    zum_glBindTexture();
    drawQuad(toShort(-halfWidth), toShort(halfHeight), toShort(w), toShort(h), x1, y1, x2, y2, flipX, flipY);
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
    glPopMatrix();
}
