// Drawing rectangles of a picture: opaque, blended, and blended with a turn, a scale
// and a fade. Each copy is one quad under the current world view.
#include "KGraphic.h"

#include <cmath>
#include <cstdint>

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

}  // namespace

void KGraphic::drawQuad(short left, short top, short w, short h, float x1, float y1, float x2, float y2,
                        bool flipX, bool flipY) {
    // Texture corners for the top-left, bottom-left, bottom-right and top-right vertex.
    float s[4], t[4];
    const float l = flipX ? x2 : x1, r = flipX ? x1 : x2;
    const float u = flipY ? y2 : y1, d = flipY ? y1 : y2;
    s[0] = l, t[0] = u;
    s[1] = l, t[1] = d;
    s[2] = r, t[2] = d;
    s[3] = r, t[3] = u;
    if (_textureTarget != GL_TEXTURE_RECTANGLE_EXT) {
        for (int i = 0; i < 4; i++) {
            s[i] /= _textureWidth;
            t[i] /= _textureHeight;
        }
    }
    const int x[4] = {left, left, left + w, left + w};
    const int y[4] = {top, top - h, top - h, top};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; i++) {
        glTexCoord2f(s[i], t[i]);
        glVertex3i(x[i], y[i], 0);
    }
    glEnd();
}

void KGraphic::GenericBlit(float x1, float y1, float x2, float y2, short destX, short top, bool flipX, bool flipY) {
    zum_glBindTexture();
    drawQuad(destX, top, toShort(x2 - x1), toShort(y2 - y1), x1, y1, x2, y2, flipX, flipY);
}

void KGraphic::blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX, bool flipY) {
    glDisable(GL_BLEND);
    glPushMatrix();
    GenericBlit(x1, y1, x2, y2, destX, short(screenHeight - destY), flipX, flipY);
    glPopMatrix();
}

void KGraphic::blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                             bool flipY) {
    glEnable(GL_BLEND);
    glBlendFunc(_blendSource, _blendDest);
    glPushMatrix();
    GenericBlit(x1, y1, x2, y2, destX, short(screenHeight - destY), flipX, flipY);
    glPopMatrix();
}

void KGraphic::blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle,
                               float zoom, float alpha, bool flipX, bool flipY) {
    if (zoom == 0 || alpha <= 0) return;
    const float w = x2 - x1, h = y2 - y1;
    const float halfWidth = w * 0.5f, halfHeight = h * 0.5f;
    const short top = short(screenHeight - destY);
    const bool transformed = angle != 0 || zoom != 1;

    glPushMatrix();
    if (transformed) {
        glTranslatef(float(destX) + halfWidth, float(top) - halfHeight, 0);
        if (angle != 0) glRotatef(angle, 0, 0, 1);
        if (zoom != 1) glScalef(zoom, zoom, 0);
    }
    // With full opacity the caller's colour stays, so a shadow can be drawn in black.
    if (alpha != 1) glColor4f(1, 1, 1, alpha);
    glEnable(GL_BLEND);
    glBlendFunc(_blendSource, _blendDest);
    glPushMatrix();
    zum_glBindTexture();
    if (transformed)
        drawQuad(toShort(-halfWidth), toShort(halfHeight), toShort(w), toShort(h), x1, y1, x2, y2, flipX, flipY);
    else
        drawQuad(destX, top, toShort(w), toShort(h), x1, y1, x2, y2, flipX, flipY);
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
    glPopMatrix();
}
