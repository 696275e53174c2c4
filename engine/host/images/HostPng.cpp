/*
 * Turns RGBA pixels into PNG bytes in memory, and fetches one text chunk back from a PNG file,
 * both through GdkPixbuf. Encoding copies the colours into a three-channel pixbuf, then saves it
 * with parallel lists of option names and values. Reading tests the size and format before it
 * decodes the picture to reach its options. The two functions share no state.
 */
#include "HostPng.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

bool hostEncodePng(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                   const char *extraKey, const std::string &extraText, std::vector<uint8_t> *png) {
    png->clear();
    if (!rgba || width <= 0 || height <= 0) return false;
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (!pixbuf) return false;
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height; y++) {
        const uint8_t *from = rgba + size_t(y) * width * 4;
        // Pixbuf rows can carry padding, so the target steps by stride; the source rows are
        // packed. At width 5, source row 2 starts at byte 40.
        guchar *to = pixels + size_t(y) * stride;
        for (int x = 0; x < width; x++) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    // Kept in a named string because keys holds a pointer into it until the save is done.
    const std::string extraOption = extraKey ? std::string("tEXt::") + extraKey : std::string();
    char *keys[] = {const_cast<char *>("tEXt::Software"), const_cast<char *>("tEXt::Title"),
                    const_cast<char *>(extraOption.c_str()), nullptr};
    char *values[] = {const_cast<char *>(software), const_cast<char *>(title),
                      const_cast<char *>(extraText.c_str()), nullptr};
    // GdkPixbuf stops at the first null key, so clearing the third pair leaves just Software and
    // Title.
    if (!extraKey || extraText.empty()) keys[2] = values[2] = nullptr;
    gchar *buffer = nullptr;
    gsize size = 0;
    GError *error = nullptr;
    gboolean ok = gdk_pixbuf_save_to_bufferv(pixbuf, &buffer, &size, "png", keys, values, &error);
    g_object_unref(pixbuf);
    if (error) g_error_free(error);
    if (ok && buffer) png->assign(reinterpret_cast<uint8_t *>(buffer), reinterpret_cast<uint8_t *>(buffer) + size);
    g_free(buffer);
    return ok && !png->empty();
}

bool hostReadPngText(const char *path, const char *key, long long mostPixels, std::string *text) {
    text->clear();
    int width = 0, height = 0;
    GdkPixbufFormat *format = gdk_pixbuf_get_file_info(path, &width, &height);
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an int holds.
    if (!format || width <= 0 || height <= 0 || (long long)width * height > mostPixels) return false;
    gchar *name = gdk_pixbuf_format_get_name(format);
    const bool isPng = name && strcmp(name, "png") == 0;
    g_free(name);
    if (!isPng) return false;
    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(path, nullptr);
    if (!pixbuf) return false;
    const gchar *found = gdk_pixbuf_get_option(pixbuf, (std::string("tEXt::") + key).c_str());
    // The option string belongs to the pixbuf, so it is copied before the pixbuf is released.
    if (found) *text = found;
    g_object_unref(pixbuf);
    return found != nullptr;
}
