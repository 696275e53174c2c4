/*
 * Loads a picture file as RGBA pixels that fit a box, in three steps: decode with GdkPixbuf, turn
 * upright and shrink, copy the pixels out. One pixbuf reference passes along the steps, and
 * whichever step fails releases it and gives null.
 */
#include "HostPictureFile.h"

#include <algorithm>
#include <cstring>

#include "HostPictureFileInternal.h"

GdkPixbuf *hostDecodePicture(const char *path, long long mostPixels) {
    if (!path) return nullptr;
    // Only the header is read here, so a huge claim costs nothing.
    int width = 0, height = 0;
    // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. Exactly
    // mostPixels still passes.
    if (!gdk_pixbuf_get_file_info(path, &width, &height) || width <= 0 || height <= 0 ||
        (long long)width * height > mostPixels)
        return nullptr;
    GError *error = nullptr;
    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(path, &error);
    if (error) {
        // A torn file may still give the part that was read: no use to us.
        g_error_free(error);
        if (pixbuf) g_object_unref(pixbuf);
        return nullptr;
    }
    // hostPixbufToRgba relies on these checks: it reads one byte a sample and at least three
    // channels.
    if (pixbuf && (gdk_pixbuf_get_width(pixbuf) != width || gdk_pixbuf_get_height(pixbuf) != height ||
                   gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_n_channels(pixbuf) < 3)) {
        // Not the picture its header promised (changed since, or a loader's surprise).
        g_object_unref(pixbuf);
        return nullptr;
    }
    return pixbuf;
}

GdkPixbuf *hostFitPicture(GdkPixbuf *pixbuf, int maxWidth, int maxHeight) {
    // This gives a new reference, so the caller's is released next. The size must be read
    // afterwards, because a quarter turn swaps width and height.
    GdkPixbuf *upright = gdk_pixbuf_apply_embedded_orientation(pixbuf);
    g_object_unref(pixbuf);
    if (!upright) return nullptr;
    const int width = gdk_pixbuf_get_width(upright), height = gdk_pixbuf_get_height(upright);
    if (width <= maxWidth && height <= maxHeight) return upright;
    // The side that is furthest over its room decides the scale.
    int fitWidth = maxWidth, fitHeight = maxHeight;
    // Compares width/maxWidth with height/maxHeight without dividing. For 4000x3000 in 200x200,
    // 800000 > 600000, so the width fills the box and the height becomes (600000 + 2000) / 4000 =
    // 150. Adding half the divisor rounds to nearest, and the minimum of 1 keeps a very thin
    // picture from vanishing.
    if ((long long)width * maxHeight > (long long)height * maxWidth)
        fitHeight = int(std::max<long long>(1, ((long long)height * maxWidth + width / 2) / width));
    else
        fitWidth = int(std::max<long long>(1, ((long long)width * maxHeight + height / 2) / height));
    GdkPixbuf *fitted = gdk_pixbuf_scale_simple(upright, fitWidth, fitHeight, GDK_INTERP_BILINEAR);
    g_object_unref(upright);
    return fitted;
}

void hostPixbufToRgba(const GdkPixbuf *pixbuf, HostPixels *picture) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    picture->rgba.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; y++) {
        // Rows are found by stride because they may end in padding; the output has none.
        const guchar *from = pixels + size_t(y) * stride;
        uint8_t *to = &picture->rgba[size_t(y) * width * 4];
        if (channels == 4) {
            memcpy(to, from, size_t(width) * 4);
            continue;
        }
        for (int x = 0; x < width; x++, from += channels, to += 4) {
            to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = 255;
        }
    }
    picture->width = width;
    picture->height = height;
}

bool hostLoadPictureToFit(const char *path, int maxWidth, int maxHeight, long long mostPixels, HostPixels *picture) {
    *picture = HostPixels();
    if (maxWidth <= 0 || maxHeight <= 0) return false;
    GdkPixbuf *pixbuf = hostDecodePicture(path, mostPixels);
    // hostFitPicture consumes the reference even when it fails, so the old pointer must be
    // replaced by its result.
    if (pixbuf) pixbuf = hostFitPicture(pixbuf, maxWidth, maxHeight);
    if (!pixbuf) return false;
    hostPixbufToRgba(pixbuf, picture);
    g_object_unref(pixbuf);
    return true;
}
