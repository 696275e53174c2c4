// A picture as an OpenGL texture: its creation, release, binding and filtering.
#include "KGraphic.h"

#include <cstddef>
#include <new>

#include "KGraphicGL.h"
#include "KMiscTools.h"
#include "KWindow.h"

bool KGraphic::beginTexture(int width, int height) {
    _width = _textureWidth = float(width);
    _height = _textureHeight = float(height);
    int side = 4;
    while (side < width || side < height) side *= 2;

    touchFrame();
    glLoadIdentity();
    GLuint name = 0;
    glGenTextures(1, &name);
    _textureName = name;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (KWindow::getRectangleTexCap()) {
        _textureTarget = GL_TEXTURE_RECTANGLE_EXT;
    } else {
        _textureTarget = GL_TEXTURE_2D;
        _textureWidth = _textureHeight = float(side);
    }
    if (_textureWidth == side && _textureHeight == side) _textureTarget = GL_TEXTURE_2D;
    _textureSide = float(side);

    // Texels beyond the picture stay transparent black.
    _stagingPixels = new (std::nothrow) unsigned char[size_t(4) * size_t(_textureWidth) * size_t(_textureHeight)]();
    if (!_stagingPixels) {
        KMiscTools::messageBox("out of memory (tmpBitmapBits)", "error");
        glDeleteTextures(1, &name);
        _textureName = 0;
        _width = _height = _textureWidth = _textureHeight = 0;
        return false;
    }
    return true;
}

void KGraphic::finishTexture(bool alpha, bool exact) {
    bindTexture();

    const GLint format = alpha ? (exact ? GL_RGBA8 : GL_RGBA) : (exact ? GL_RGB8 : GL_RGB);
    glTexImage2D(_textureTarget, 0, format, GLsizei(_textureWidth), GLsizei(_textureHeight), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, _stagingPixels);
    glTexParameteri(_textureTarget, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(_textureTarget, GL_TEXTURE_WRAP_T, GL_CLAMP);
    applyFilter(_graphicQuality);

    // Known now, so that blended copies of an opaque picture can skip the blending.
    _opaque = true;
    for (int y = 0; alpha && _opaque && y < int(_height); y++) {
        const unsigned char *texel = _stagingPixels + size_t(4) * size_t(_textureWidth) * y;
        for (int x = 0; x < int(_width); x++, texel += 4)
            if (texel[3] != 255) {
                _opaque = false;
                break;
            }
    }

    delete[] _stagingPixels;
    _stagingPixels = nullptr;
    _videoBytes = int32_t(screenDepth / 8) * int32_t(_textureWidth) * int32_t(_textureHeight);
    videoMemory += _videoBytes;
}

void KGraphic::freePicture() {
    // Even an empty picture may have bound texture 0 for a blit.
    for (KGraphic *&bound : _boundPictures)
        if (bound == this) bound = nullptr;
    if (_width <= 0) return;
    touchFrame();
    videoMemory -= _videoBytes;
    _videoBytes = 0;
    GLuint name = _textureName;
    glDeleteTextures(1, &name);
    // OpenGL may hand the name out again: an empty picture must not draw its successor,
    // and the cache must not claim a texture that is gone.
    if (_oldBindedText == int32_t(name)) _oldBindedText = -1;
    _textureName = 0;
    _width = _height = 0;
    _opaque = false;
}

void KGraphic::zum_glBindTexture() {
    if (_oldBindedText != int32_t(_textureName)) bindTexture();
}

void KGraphic::bindTexture() {
    // Leaves this texture's target the only one enabled. Only the other target is turned
    // off: switching this one off and on again would cost the driver a state change on
    // every blit of a different picture.
    glDisable(_textureTarget == GL_TEXTURE_2D ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D);
    glEnable(_textureTarget);
    glBindTexture(_textureTarget, _textureName);
    _oldBindedText = int32_t(_textureName);
    _boundPictures[_textureTarget == GL_TEXTURE_2D ? 0 : 1] = this;
}

void KGraphic::setTextureQuality(bool linear) {
    touchFrame();
    zum_glBindTexture();
    // The same filters as the global setting, but the global setting itself stays.
    applyFilter(linear);
}
