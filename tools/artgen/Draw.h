// Drawing helpers shared by every picture: smooth shapes, the shaded-and-outlined look,
// soft shadows and glows, and text set as outlined shapes.
#pragma once

#include "Palette.h"

#include <pango/pangocairo.h>

#include <functional>
#include <vector>

class Canvas;

struct Pt {
    double x, y;
};

using PathFn = std::function<void(cairo_t *)>;

void roundedRect(cairo_t *cr, double x, double y, double w, double h, double r);
// A closed curve through the points (Catmull-Rom turned into Bezier segments).
void smoothClosed(cairo_t *cr, const std::vector<Pt> &pts);
// A soft, lumpy round shape: an ellipse whose radius wobbles with `lobes` bumps.
void blobPath(cairo_t *cr, double cx, double cy, double rx, double ry, double wobble, int lobes,
              double phase = 0.0);
void starPath(cairo_t *cr, double cx, double cy, double outer, double inner, int points, double turn = 0.0);
void heartPath(cairo_t *cr, double cx, double cy, double size);
void ellipsePath(cairo_t *cr, double cx, double cy, double rx, double ry);
// The part of the circle (cx, cy, r) that the circle (bx, by, br) does not cover: a moon.
void crescentPath(cairo_t *cr, double cx, double cy, double r, double bx, double by, double br);

// Fills the current path with a gently lit version of base (light from the top left),
// then strokes it with a soft dark outline of the same hue. Consumes the path.
void shade(cairo_t *cr, Rgb base, double outline);
// Same light, no outline. Consumes the path.
void shadeNoOutline(cairo_t *cr, Rgb base);
// A flat fill with an outline. Consumes the path.
void flatOutlined(cairo_t *cr, Rgb fill, Rgb line, double outline);
// Strokes the current path as a soft tube: a dark edge of outerWidth, then the colour at
// width. Consumes the path unless keepPath.
void tube(cairo_t *cr, Rgb colour, double width, double outerWidth, bool keepPath = false);
// A Pango layout of the text in the font (the caller unrefs it).
PangoLayout *textLayout(cairo_t *cr, const char *text, const char *font);
// A white shine in the upper left of the box.
void gloss(cairo_t *cr, double x, double y, double w, double h, double alpha = 0.55);

// A blurred copy of the shape in colour painted under whatever is drawn next.
void softShadow(Canvas &canvas, const PathFn &path, double dx, double dy, int blur, double alpha,
                Rgb colour = pal::ink);
// The lit, rounded plate of the activity screens' newer buttons, filling the canvas, with
// a shine and a soft shadow below.
void buttonPlate(Canvas &c, Rgb colour);
// A coloured halo around the shape.
void glowAround(Canvas &canvas, const PathFn &path, Rgb colour, int blur, double alpha);

// Adds the text as a path centred on (cx, cy); font like "DejaVu Sans Bold 40".
void textPath(cairo_t *cr, const char *text, const char *font, double cx, double cy);
// Bubbly lettering: soft shadow, thick outline, lit fill.
void bubbleText(Canvas &canvas, const char *text, const char *font, double cx, double cy, Rgb fill,
                double outline);
