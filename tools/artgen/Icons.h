// Small pictures that say what a button does, drawn in a 100 x 100 box centred on (cx, cy)
// and scaled to `size` pixels across.
#pragma once

#include "Draw.h"

class Canvas;

void iconPrinter(cairo_t *cr, double cx, double cy, double size);
void iconBin(cairo_t *cr, double cx, double cy, double size, bool lidOpen);
void iconSpeaker(cairo_t *cr, double cx, double cy, double size);
void iconMusicNotes(cairo_t *cr, double cx, double cy, double size);
void iconGear(cairo_t *cr, double cx, double cy, double size, Rgb colour);
void iconFullScreen(cairo_t *cr, double cx, double cy, double size);
void iconHomeArrow(cairo_t *cr, double cx, double cy, double size);
void iconSponge(cairo_t *cr, double cx, double cy, double size);
// A fat rounded arrow pointing left (dir -1) or right (dir +1), stretched to w x h.
void iconArrow(cairo_t *cr, double cx, double cy, double w, double h, int dir, Rgb colour);
// The big round page arrow of the deck and the gallery, filling the canvas (64 x 64).
void pageArrowButton(Canvas &c, int dir);
// The friendly monster that stands for the monster activity.
void iconMonsterFace(cairo_t *cr, double cx, double cy, double size, bool excited);
// A peg lit from inside: a bright core, its colour, and a soft halo (0 for none).
void glowPeg(cairo_t *cr, double cx, double cy, double r, Rgb colour, double halo);
