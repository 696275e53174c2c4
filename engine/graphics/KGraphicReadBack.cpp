// Reading the game's picture back. Wherever the picture is shown scaled up (a larger
// window, full screen), the game draws into a picture of its own size first, which is what
// the reading sees; so the answer is the same at every size.
#include <cstring>
#include <vector>

#include "KGraphic.h"
#include "KGraphicGL.h"

void KGraphic::readGamePicture(uint8_t *rgba) {
    flushBlits();
    const int width = screenWidth, height = screenHeight;
    if (width <= 0 || height <= 0) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // OpenGL gives the bottom row first.
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> row(rowBytes);
    for (int y = 0; y < height / 2; y++) {
        uint8_t *top = rgba + size_t(y) * rowBytes, *bottom = rgba + size_t(height - 1 - y) * rowBytes;
        memcpy(row.data(), top, rowBytes);
        memcpy(top, bottom, rowBytes);
        memcpy(bottom, row.data(), rowBytes);
    }
}
