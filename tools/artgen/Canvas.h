// A Cairo image surface with its drawing context, the unit every picture is drawn on.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    cairo_t *cr() const { return cr_; }
    cairo_surface_t *surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight (not premultiplied) RGBA of one pixel, for writers and checks.
    void pixel(int x, int y, uint8_t rgba[4]) const;
    // Paints another canvas with its top-left corner at (x, y).
    void paint(const Canvas &other, double x, double y, double alpha = 1.0);
    // Blurs every channel with three box passes, which looks close to a Gaussian.
    void blur(int radius);

private:
    int width_, height_;
    cairo_surface_t *surface_;
    cairo_t *cr_;
};
