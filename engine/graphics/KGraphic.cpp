// A picture's life: construction, destruction, its size and its blend mode.
#include "KGraphic.h"

#include "KGraphicGL.h"
#include "KMiscTools.h"

KGraphic::KGraphic()
    : _textureName(0),
      _stagingPixels(nullptr),
      _blendSource(GL_SRC_ALPHA),
      _blendDest(GL_ONE_MINUS_SRC_ALPHA),
      _textureTarget(GL_TEXTURE_2D),
      _offscreenImage(nullptr),
      _textureSide(0),
      _width(0),
      _height(0),
      _textureWidth(0),
      _textureHeight(0),
      _videoBytes(0),
      _opaque(false),
      _linear(false) {
    if (screenWidth == 0)
        KMiscTools::messageBox("Screen Dimensions not specified, you will not see anything",
                               "KGraphic::SetScreenSize Not Called!");
    setAlphaMode(true);
}

KGraphic::~KGraphic() {
    delete[] _stagingPixels;
    _stagingPixels = nullptr;
    QTDeleteBitmap();
    freePicture();
}

float KGraphic::getWidth() { return _width; }

float KGraphic::getHeight() { return _height; }

void KGraphic::setAlphaMode(bool alpha) {
    // Without alpha mode what lies beneath stays in proportion to its own alpha.
    _blendSource = GL_SRC_ALPHA;
    _blendDest = alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_DST_ALPHA;
}
