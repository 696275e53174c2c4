// What the picture-file and thumbnail services share: decoding to a GdkPixbuf and handing
// its pixels over as RGBA. Host files only.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "HostPictureFile.h"

// The file's picture as stored (its text chunks kept as options), or null when it is no
// sound picture of at most mostPixels pixels. The caller unrefs it.
GdkPixbuf *hostDecodePicture(const char *path, long long mostPixels);

// The picture turned upright and scaled down to fit maxWidth x maxHeight. Takes the
// caller's reference to `pixbuf` and gives one back (text options are not kept).
GdkPixbuf *hostFitPicture(GdkPixbuf *pixbuf, int maxWidth, int maxHeight);

// Copies the pixels out as RGBA (opaque alpha for pictures without one).
void hostPixbufToRgba(const GdkPixbuf *pixbuf, HostPixels *picture);
