#include <GL/gl.h>

#include "HostReadFrame.h"
#include "KGraphic.h"
#include "KWindow.h"

bool KWindow::readGamePicture(uint8_t *rgba) {
    // Blits wait to be drawn together; the picture must be complete before it is read.
    KGraphic::flushBlits();
    glFlush();
    return hostReadFrame(_activeGLContext, KGraphic::screenWidth, KGraphic::screenHeight, rgba);
}
