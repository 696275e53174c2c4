/*
 * Pairs a Cairo ARGB32 surface with a drawing context and switches between drawing through Cairo
 * and reaching its bytes directly. Code that touches the bytes flushes pending drawing first, and
 * the blur marks the surface dirty afterwards so Cairo sees the change. The bytes hold
 * premultiplied colour, which suits blurring and painting; only pixel() converts back to straight
 * colour.
 */
#include "Canvas.h"

#include <algorithm>
#include <vector>

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::pixel(int x, int y, uint8_t rgba[4]) const {
    cairo_surface_flush(surface_);
    const unsigned char *data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // ARGB32 is a native-endian 32-bit word with alpha in the top byte, so shifts work on either
    // byte order.
    uint32_t p = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4);
    const uint8_t a = p >> 24;
    const uint8_t c[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
    // Half of alpha is added to round: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // Alpha 0 must not reach the division.
    for (int i = 0; i < 3; ++i)
        rgba[i] = a == 0 ? 0 : uint8_t(std::min(255, (c[i] * 255 + a / 2) / a));
    rgba[3] = a;
}

void Canvas::paint(const Canvas &other, double x, double y, double alpha) {
    cairo_save(cr_);
    cairo_set_source_surface(cr_, other.surface_, x, y);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

namespace {

// One horizontal or vertical box pass over premultiplied pixels, channel by channel.
void boxPass(uint8_t *data, int stride, int w, int h, int r, bool horizontal) {
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<int> acc(len + 1);
    for (int line = 0; line < lines; ++line) {
        for (int ch = 0; ch < 4; ++ch) {
            auto at = [&](int i) -> uint8_t & {
                return horizontal ? data[line * stride + i * 4 + ch] : data[i * stride + line * 4 + ch];
            };
            acc[0] = 0;
            // Running sums, taken before the line is overwritten, make in-place writing possible.
            for (int i = 0; i < len; ++i) acc[i + 1] = acc[i] + at(i);
            for (int i = 0; i < len; ++i) {
                const int lo = std::max(0, i - r), hi = std::min(len, i + r + 1);
                // The divisor stays full at the borders, so outside counts as transparent: with r
                // = 2, an edge pixel in solid 255 becomes 765 / 5 = 153.
                at(i) = uint8_t((acc[hi] - acc[lo]) / (2 * r + 1));
            }
        }
    }
}

}  // namespace

void Canvas::blur(int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface_);
    uint8_t *data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, stride, width_, height_, radius, true);
        boxPass(data, stride, width_, height_, radius, false);
    }
    cairo_surface_mark_dirty(surface_);
}
