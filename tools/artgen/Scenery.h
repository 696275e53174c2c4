// Scenery pieces shared by the menu, the options screen and the monster backdrops.
#pragma once

#include "Draw.h"

class Canvas;

// A vertical gradient filling the rectangle.
void skyGradient(cairo_t *cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void fluffyCloud(Canvas &canvas, double cx, double cy, double size, double alpha = 1.0);
// A rolling hill: the band below a gentle wave, filled with a lit colour.
void hill(cairo_t *cr, double x, double w, double baseY, double bottom, double height, double waves,
          double phase, Rgb colour);
// A smiling sun with soft rays.
void smilingSun(Canvas &canvas, double cx, double cy, double r);
void flower(cairo_t *cr, double cx, double cy, double r, Rgb petals);
void twinkleStar(cairo_t *cr, double cx, double cy, double r, Rgb colour);
// Small tufts of grass along a line.
void grassTufts(cairo_t *cr, double x0, double x1, double y, Rgb colour, int seed);
// A simple smile: an arc with round ends.
void smile(cairo_t *cr, double cx, double cy, double w, double depth, double line, Rgb colour);

// A tiny deterministic random sequence, so every run draws the same pictures.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ = state_ * 1103515245u + 12345u;
        return ((state_ >> 8) & 0xFFFFFF) / double(0x1000000);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};
