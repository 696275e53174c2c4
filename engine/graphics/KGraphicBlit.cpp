// Drawing rectangles of a picture: opaque, blended, and blended with a turn, a scale
// and a fade. Each copy is one quad under the current world view.
//
// Software OpenGL pays dearly for every draw call, state change and pixel, so the copies
// of a frame are gathered into one vertex array, consecutive copies of one picture with the
// same blending and colour making one draw call. They are drawn, in order, before anything
// that could change what they would draw (the world view, a flat rectangle, a turned copy,
// a picture loaded or freed, a read-back) and at the end of the frame (KGraphicFrame.cpp).
#include "KGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BlitBatches.h"
#include "KGraphicGL.h"

using namespace blitbatches;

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

}  // namespace

namespace blitbatches {

FrameBlits &currentFrame() {
    static FrameBlits frame;
    return frame;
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

}  // namespace blitbatches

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
    FrameBlits &frame = currentFrame();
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
