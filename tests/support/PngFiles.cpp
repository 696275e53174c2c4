#include "PngFiles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace testsupport {

PngFile readPng(const std::string &path) {
    PngFile png;
    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (!pixbuf) return png;
    png.width = gdk_pixbuf_get_width(pixbuf);
    png.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < png.height; y++)
        for (int x = 0; x < png.width; x++)
            for (int i = 0; i < 3; i++) png.rgb.push_back(pixels[y * stride + x * channels + i]);
    const char *software = gdk_pixbuf_get_option(pixbuf, "tEXt::Software");
    const char *title = gdk_pixbuf_get_option(pixbuf, "tEXt::Title");
    png.software = software ? software : "";
    png.title = title ? title : "";
    g_object_unref(pixbuf);
    return png;
}

}  // namespace testsupport
