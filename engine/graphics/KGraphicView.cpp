// The screen-wide drawing state of KGraphic: the drawing area's size, the clear colour,
// the world view every frame starts with, the global texture filter, and flat rectangles.
#include <GL/gl.h>

#include <cmath>

#include "KGraphic.h"
#include "KWindow.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

short KGraphic::screenWidth = 0;
short KGraphic::screenHeight = 0;
short KGraphic::screenDepth = 0;
int32_t KGraphic::videoMemory = 0;
bool KGraphic::_graphicQuality = true;
int32_t KGraphic::_oldBindedText = -1;

void KGraphic::setScreenSize(short width, short height, short depth) {
    screenWidth = width;
    screenHeight = height;
    screenDepth = depth;
    setGraphicQuality(false);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

void KGraphic::setClearColor(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
}

KGraphic *KGraphic::_boundPictures[2] = {nullptr, nullptr};
bool KGraphic::_plainView = false;

void KGraphic::setWorldView(float x, float y, float angle, float zoom, bool clear) {
    // The default view without clearing, as every frame starts, leaves the copies as they are.
    if (clear || x != 0 || y != 0 || angle != 0 || zoom != 1)
        touchFrame();
    else
        flushBlits();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, screenWidth, 0, screenHeight, -100, 100);
    glViewport(0, 0, screenWidth, screenHeight);
    glMatrixMode(GL_MODELVIEW);
    if (clear) glClear(GL_COLOR_BUFFER_BIT);

    // Turn and scale about the centre of the drawing area, then move by (x, y).
    _plainView = angle == 0 && zoom == 1 && x == std::floor(x) && y == std::floor(y);
    float cx = static_cast<float>(screenWidth / 2);
    float cy = static_cast<float>(screenHeight / 2);
    glLoadIdentity();
    glTranslatef(cx, cy, 0);
    glRotatef(angle, 0, 0, 1);
    glScalef(zoom, zoom, 0);
    glTranslatef(-cx, -cy, 0);
    glTranslatef(x, y, 0);
}

void KGraphic::setDefaultWorldView() {
    setWorldView(0, 0, 0, 1, false);
    KWindow::processEvents();
}

void KGraphic::setGraphicQuality(bool linear) {
    touchFrame();
    _graphicQuality = linear;
    applyFilter(linear);
}

void KGraphic::applyFilter(bool linear) {
    for (KGraphic *bound : _boundPictures)
        if (bound) bound->_linear = linear;
    GLfloat filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameterf(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_MIN_FILTER, filter);
}

void KGraphic::drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    float top1 = screenHeight - y1;
    float top2 = screenHeight - y2;
    touchFrame();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_EXT);
    if (a != 1.0f) {
        glEnable(GL_BLEND);
        glColor4f(r, g, b, a);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
        glColor3f(r, g, b);
    }
    glBegin(GL_QUADS);
    glVertex3i(static_cast<GLint>(x1), static_cast<GLint>(top1), 0);
    glVertex3i(static_cast<GLint>(x2), static_cast<GLint>(top1), 0);
    glVertex3i(static_cast<GLint>(x2), static_cast<GLint>(top2), 0);
    glVertex3i(static_cast<GLint>(x1), static_cast<GLint>(top2), 0);
    glEnd();
    // Texturing is off now, so the next blit must bind and enable its texture again.
    _oldBindedText = -1;
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}
