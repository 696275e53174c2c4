// Loading a picture file (or pixels made in memory): the decoder fills an offscreen image, which becomes an
// intermediate image laid out as an uncompressed 32-bit TGA (rows from the bottom,
// bytes blue, green, red, alpha), which becomes top-down RGBA texels for the texture.
#include "KGraphic.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "HostImage.h"
#include "HostText.h"
#include "KMiscTools.h"

namespace {

// This many bytes come before the first texel: a 2 by 3 image takes 18 + 4 * 2 * 3 = 42 bytes.
const int kTgaHeaderBytes = 18;

// Low byte first, whatever the machine's own order: 300 is 0x012C, so it is stored as 44, 1. Bits
// above the lowest 16 are dropped.
void putLE16(unsigned char *at, int value) {
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The inverse of putLE16: 44 and 1 give 44 | 256 = 300.
int getLE16(const unsigned char *at) { return at[0] | (at[1] << 8); }

}  // namespace

// Overwrites _offscreenImage without freeing it, so LoadQuicktimeBitmap calls QTDeleteBitmap
// first. The size is set before the allocation; when a load fails, loadPicture puts it back to
// zero.
bool KGraphic::CreateBitmap(short width, short height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    _width = width;
    _height = height;
    const int32_t rowBytes = int32_t(width) * 4;
    uint8_t *pixels = new (std::nothrow) uint8_t[size_t(rowBytes) * size_t(height)];
    _offscreenImage = pixels ? new (std::nothrow) OffscreenImage{pixels, rowBytes, width, height} : nullptr;
    // Either allocation may have failed. If it was the second, the pixels have no owner yet and
    // must be freed here; if the first, delete[] on null does nothing.
    if (!_offscreenImage) {
        delete[] pixels;
        KMiscTools::messageBox("erreur", "Impossible to create  GWorld");
        return false;
    }
    return true;
}

void KGraphic::QTDeleteBitmap() {
    if (!_offscreenImage) return;
    delete[] _offscreenImage->pixels;
    delete _offscreenImage;
    _offscreenImage = nullptr;
}

// When the drawing fails the offscreen image stays allocated, and LoadGeneric frees it. Every path
// after a successful open closes the decoder.
bool KGraphic::LoadQuicktimeBitmap(char *path) {
    QTDeleteBitmap();
    char title[1024];
    snprintf(title, sizeof title, "Impossible to load graphic file : %s", path);

    HostImageDecoder *decoder = hostImageOpen(path);
    if (!decoder) {
        KMiscTools::messageBox("erreur", title);
        return false;
    }
    int width = 0, height = 0;
    hostImageSize(decoder, &width, &height);
    // Sizes are checked before they are narrowed, so a header claiming 70000 pixels
    // cannot slip through as a small picture.
    const bool fits = width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
    if (!fits || !CreateBitmap(short(width), short(height))) {
        KMiscTools::messageBox("error", "Impossible to create bitmap for file");
        hostImageClose(decoder);
        return false;
    }
    const bool drawn = hostImageDraw(decoder, _offscreenImage->pixels, _offscreenImage->rowBytes, width, height);
    hostImageClose(decoder);
    if (!drawn) {
        KMiscTools::messageBox("error", "Impossible to draw picture.");
        return false;
    }
    return true;
}

// Returns a new[] array that the caller must delete[], or null after a failure. The offscreen
// image is freed either way.
unsigned char *KGraphic::LoadGeneric(char *path) {
    if (!LoadQuicktimeBitmap(path) || !_offscreenImage) {
        QTDeleteBitmap();
        return nullptr;
    }
    const int w = _offscreenImage->width, h = _offscreenImage->height;
    const int32_t rowBytes = _offscreenImage->rowBytes;
    const uint8_t *base = _offscreenImage->pixels;

    unsigned char *image = new (std::nothrow) unsigned char[kTgaHeaderBytes + size_t(4) * w * h];
    if (!image) {
        KMiscTools::messageBox("out of memory (tmpBitmapBits)", "error");
    } else {
        putLE16(image + 12, w);
        putLE16(image + 14, h);
        image[16] = 32;
        for (int n = 0; n < h; n++) {
            // Rows are stored bottom first: with h = 3, n = 0 reads source row 2. Source texels
            // are alpha, red, green, blue, so the copy reverses their four bytes.
            const uint8_t *from = base + size_t(rowBytes) * (h - 1 - n);
            unsigned char *to = image + kTgaHeaderBytes + size_t(4) * n * w;
            for (int x = 0; x < w; x++, from += 4, to += 4) {
                to[0] = from[3];  // blue
                to[1] = from[2];  // green
                to[2] = from[1];  // red
                to[3] = from[0];  // alpha
            }
        }
    }
    QTDeleteBitmap();
    return image;
}

// freePicture must run first: it tells by _width whether there is a texture to release, and the
// loading below changes _width and then the texture name.
bool KGraphic::loadPicture(const char *path, bool alpha, bool exact) {
    freePicture();
    unsigned char *image = LoadGeneric(const_cast<char *>(path));
    if (!image) {
        _width = _height = 0;
        return false;
    }
    const int w = getLE16(image + 12), h = getLE16(image + 14);

    if (!beginTexture(w, h)) {
        delete[] image;
        return false;
    }
    // Staging rows are as wide as the texture, not the picture. Without rectangle textures a 100
    // by 60 picture gets a side of 128: rows start 512 bytes apart and 400 bytes of each are
    // filled.
    const size_t stagingRow = size_t(4) * size_t(_textureWidth);
    for (int y = 0; y < h; y++) {
        const unsigned char *from = image + kTgaHeaderBytes + size_t(4) * (h - 1 - y) * w;
        unsigned char *to = _stagingPixels + stagingRow * y;
        for (int x = 0; x < w; x++, from += 4, to += 4) {
            to[0] = from[2];  // red
            to[1] = from[1];  // green
            to[2] = from[0];  // blue
            to[3] = from[3];  // alpha
        }
    }
    delete[] image;
    finishTexture(alpha, exact);
    return true;
}

bool KGraphic::loadText(const char *text, int pixelHeight, int maxWidth) {
    HostPixels pixels;
    if (!hostTextPixels(text, pixelHeight, maxWidth, &pixels)) {
        // Released before the size is zeroed: with _width at 0 freePicture returns early and the
        // texture would stay allocated.
        freePicture();
        _width = _height = 0;
        return false;
    }
    return loadPixels(pixels.rgba.data(), pixels.width, pixels.height, true, false);
}

// Rows in rgba must follow each other without padding, 4 * width bytes each. The texels are
// copied, so the array stays the caller's.
bool KGraphic::loadPixels(const uint8_t *rgba, int width, int height, bool alpha, bool exact) {
    freePicture();
    if (!rgba || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        !beginTexture(width, height)) {
        _width = _height = 0;
        return false;
    }
    const size_t stagingRow = size_t(4) * size_t(_textureWidth);
    for (int y = 0; y < height; y++)
        std::copy(rgba + size_t(4) * width * y, rgba + size_t(4) * width * (y + 1), _stagingPixels + stagingRow * y);
    finishTexture(alpha, exact);
    return true;
}
