/*
 * Reads and writes PNG files through gdk-pixbuf, and alters the size in a PNG's header for tests
 * of false sizes. Reading reports failure as an empty PngFile, while the two other functions
 * throw. Each pixbuf is released in the function that made it, so whatever the caller needs is
 * copied out first.
 */
#include "PngFiles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>

namespace testsupport {

PngFile readPng(const std::string &path) {
    PngFile png;
    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (!pixbuf) return png;
    png.width = gdk_pixbuf_get_width(pixbuf);
    png.height = gdk_pixbuf_get_height(pixbuf);
    // Rows may be padded, so they are found by stride and not by width * channels. A fourth
    // channel, if there is one, is stepped over.
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < png.height; y++)
        for (int x = 0; x < png.width; x++)
            for (int i = 0; i < 3; i++) png.rgb.push_back(pixels[y * stride + x * channels + i]);
    // These strings belong to the pixbuf and must be copied before it is released. A missing text
    // chunk gives null, which becomes an empty string.
    const char *software = gdk_pixbuf_get_option(pixbuf, "tEXt::Software");
    const char *title = gdk_pixbuf_get_option(pixbuf, "tEXt::Title");
    png.software = software ? software : "";
    png.title = title ? title : "";
    g_object_unref(pixbuf);
    return png;
}

void writePng(const std::string &path, const Picture &picture,
              const std::vector<std::pair<std::string, std::string>> &texts) {
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, picture.width, picture.height);
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++) {
            const Rgba &c = picture.at(x, y);
            guchar *p = pixels + y * stride + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    // All the keys are built before any pointer to them is taken: a later push_back could move the
    // strings and leave the earlier pointers dangling.
    std::vector<std::string> keys;
    for (const auto &text : texts) keys.push_back("tEXt::" + text.first);
    std::vector<char *> keyList, valueList;
    for (size_t i = 0; i < texts.size(); i++) {
        keyList.push_back(const_cast<char *>(keys[i].c_str()));
        valueList.push_back(const_cast<char *>(texts[i].second.c_str()));
    }
    // gdk_pixbuf_savev finds the end of both lists by a null pointer.
    keyList.push_back(nullptr);
    valueList.push_back(nullptr);
    const gboolean saved = gdk_pixbuf_savev(pixbuf, path.c_str(), "png", keyList.data(), valueList.data(), nullptr);
    g_object_unref(pixbuf);
    if (!saved) throw std::runtime_error("cannot write " + path);
}

namespace {

// The PNG check sum, one bit at a time. 0u - (crc & 1) is all ones or all zeros, so the polynomial
// is mixed in just when the bit shifted out was 1.
uint32_t crc32Of(const uint8_t *bytes, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; i++) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; bit++) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// PNG numbers are big-endian: 640 is written as 00 00 02 80.
void putWord(uint8_t *at, uint32_t v) {
    for (int i = 0; i < 4; i++) at[i] = uint8_t(v >> (24 - 8 * i));
}

}  // namespace

std::vector<uint8_t> withClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // The header chunk follows the 8-byte signature: length, "IHDR", width, height, ...
    if (png.size() < 33 || std::string(png.begin() + 12, png.begin() + 16) != "IHDR")
        throw std::runtime_error("not a PNG");
    putWord(&png[16], width);
    putWord(&png[20], height);
    // The sum covers the chunk's type and its 13 data bytes, 17 from offset 12, so it has to be
    // computed after both sizes are in place.
    putWord(&png[29], crc32Of(&png[12], 17));
    return png;
}

}  // namespace testsupport
