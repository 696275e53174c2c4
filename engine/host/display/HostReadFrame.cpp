#include "HostReadFrame.h"

#include <cstring>
#include <vector>

#include "HostVideoInternal.h"

bool hostReadFrame(HostGLContext *context, int width, int height, uint8_t *rgba) {
    if (!context || !context->drawable || width <= 0 || height <= 0) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    // A framebuffer object has no back buffer: asking for one there is an error. A scaled
    // picture may be drawn into one, as its only colour attachment.
    const HostPicture &p = context->picture;
    const bool inPicture = p.active && p.framebuffer && !p.inBackBuffer;
    glReadBuffer(inPicture ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR) return false;

    // OpenGL gives the bottom row first.
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> row(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; top++, bottom--) {
        uint8_t *a = rgba + size_t(top) * rowBytes, *b = rgba + size_t(bottom) * rowBytes;
        memcpy(row.data(), a, rowBytes);
        memcpy(a, b, rowBytes);
        memcpy(b, row.data(), rowBytes);
    }
    return true;
}
