/*
 * Draws one line of text on a Cairo image surface and hands it back as straight RGBA pixels. Pango
 * lays the text out, Cairo strokes its outline and fills it, and a final loop converts the
 * surface's pixels. The result is maxWidth wide however short the text is, with the text centred.
 */
#include "HostText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

bool hostTextPixels(const char *text, int pixelHeight, int maxWidth, HostPixels *pixels) {
    *pixels = HostPixels();
    if (!text || !*text || pixelHeight <= 0 || maxWidth <= 0) return false;
    // The outline grows with the text but stays at least one pixel. For pixelHeight 32 it is 4,
    // which makes the picture 40 high and the font 23.04 pixels.
    const int outline = std::max(1, pixelHeight / 8);
    const int height = pixelHeight + 2 * outline;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, maxWidth, height);
    cairo_t *cr = cairo_create(surface);
    PangoLayout *layout = pango_cairo_create_layout(cr);
    PangoFontDescription *font = pango_font_description_from_string("Sans Bold");
    pango_font_description_set_absolute_size(font, pixelHeight * 0.72 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // A name may hold anything; only valid UTF-8 reaches Pango.
    gchar *valid = g_utf8_make_valid(text, -1);
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_width(layout, (maxWidth - 2 * outline) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    cairo_move_to(cr, outline, (height - textHeight) / 2.0);
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.2, 0.9);
    // A stroke lies half on either side of the path, so twice the outline puts the full outline
    // outside the letters. The white fill then covers the inner half, which is why it comes second
    // and the path is preserved.
    cairo_set_line_width(cr, 2.0 * outline);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);

    // A surface that could not be created holds an error status, so this is tested before its data
    // is touched.
    bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (drawn) {
        pixels->width = maxWidth;
        pixels->height = height;
        pixels->rgba.resize(size_t(maxWidth) * height * 4);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < maxWidth; x++) {
                uint32_t argb;
                // ARGB32 pixels are whole 32-bit values in the machine's byte order; read this
                // way, alpha is the top byte on any machine.
                memcpy(&argb, data + size_t(y) * stride + size_t(x) * 4, 4);
                uint8_t a = uint8_t(argb >> 24);
                uint8_t *out = &pixels->rgba[(size_t(y) * maxWidth + x) * 4];
                // Cairo keeps colours premultiplied; the game's pictures are straight.
                for (int c = 0; c < 3; c++) {
                    uint8_t premultiplied = uint8_t(argb >> (16 - 8 * c));
                    // Half-covered white with alpha 128 is stored as 128 and becomes 128 * 255 /
                    // 128 = 255 again. Alpha 0 holds no colour and would divide by zero.
                    out[c] = a ? uint8_t(std::min(255, premultiplied * 255 / a)) : 0;
                }
                out[3] = a;
            }
    }
    cairo_surface_destroy(surface);
    return drawn;
}
