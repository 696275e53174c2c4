// What the parts of the second five monsters share: their colours, the numbers of their
// styles and a few shapes (rivets, fur, leaves, flames and cogs).
#pragma once

#include "MonsterParts.h"

constexpr Rgb kSteel = hex(0x8DA4B8);
constexpr Rgb kGlow = hex(0x7CF5FF);
constexpr Rgb kFlame = hex(0xFF7A1A);
constexpr Rgb kMouthInside = hex(0x7A1F3D);

// The first style of each monster's own; the next few styles of a kind follow it.
enum { kRobot = kThemedStyles, kYeti = kRobot + 4, kDragon = kYeti + 4, kPlant = kDragon + 4, kBug = kPlant + 4 };

// A small steel dome, as on a robot's plates.
void rivet(cairo_t *cr, double x, double y, double r = 3);
// A shaggy outline: an ellipse edged with many small tufts.
void furPath(cairo_t *cr, double cx, double cy, double rx, double ry);
// A leaf from (x0, y0) to its tip at (x1, y1), `width` at its widest either side.
void leafPath(cairo_t *cr, double x0, double y0, double x1, double y1, double width);
// The same leaf, filled and with its middle vein.
void leaf(cairo_t *cr, double x0, double y0, double x1, double y1, double width, Rgb colour);
// A flame standing on (cx, bottom), w wide and h tall.
void flamePath(cairo_t *cr, double cx, double bottom, double w, double h);
// The same flame, orange with a yellow heart.
void flame(cairo_t *cr, double cx, double bottom, double w, double h);
// A cog of `teeth` square teeth around (cx, cy).
void gearPath(cairo_t *cr, double cx, double cy, double r, int teeth);
