/*
 * Copies the colour bytes into an opaque GdkPixbuf, has it encoded in memory and moves the result
 * into the caller's vector.
 */
#include "HostPng.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

bool hostEncodePng(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                   std::vector<uint8_t> *png) {
    // Cleared first, so each early return leaves it empty.
    png->clear();
    if (!rgba || width <= 0 || height <= 0) return false;
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (!pixbuf) return false;
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height; y++) {
        // Source rows are packed, but the pixbuf may pad its own: at width 5 a row holds 15 colour
        // bytes, yet the stride can be 16.
        const uint8_t *from = rgba + size_t(y) * width * 4;
        guchar *to = pixels + size_t(y) * stride;
        for (int x = 0; x < width; x++) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    gchar *buffer = nullptr;
    gsize size = 0;
    GError *error = nullptr;
    gboolean ok = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", &error, "tEXt::Software", software,
                                            "tEXt::Title", title, nullptr);
    g_object_unref(pixbuf);
    if (error) g_error_free(error);
    // assign copies the bytes, so GLib's buffer can be freed next.
    if (ok && buffer) png->assign(reinterpret_cast<uint8_t *>(buffer), reinterpret_cast<uint8_t *>(buffer) + size);
    g_free(buffer);
    return ok && !png->empty();
}
