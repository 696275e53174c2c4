/*
 * Reads one rectangle of the picture from OpenGL straight into its place in the processor's copy,
 * then restores the caller's pixel-pack settings.
 */
#include "HostPictureCopy.h"

void hostReadBack(HostPictureCopy &copy, const HostPicture &p, const HostScaleRect &r) {
    GLint rowLength = 0, alignment = 0, skipRows = 0, skipPixels = 0;
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels);
    glPixelStorei(GL_PACK_ROW_LENGTH, p.width);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(p.inBackBuffer ? GL_BACK : GL_COLOR_ATTACHMENT0);
    // The copy must already hold the whole picture's size: at width 640, a part at x 8, y 2 starts
    // at pixel 2 * 640 + 8 = 1288.
    glReadPixels(r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE,
                 copy.pixels.data() + size_t(r.y) * size_t(p.width) + size_t(r.x));
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glPixelStorei(GL_PACK_SKIP_ROWS, skipRows);
    glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels);
}
