// The monster parts: every kind in a few styles, drawn to fill a box of w x h pixels
// whose top-left corner is the origin.
#pragma once

#include "Draw.h"
#include "MonsterLayout.h"

struct MonsterLook {
    Rgb body;    // skin or fur
    Rgb belly;   // patches, spots and stripes
    Rgb accent;  // horns, hats and trimmings
    Rgb extra;   // a second trimming colour
};

// `variant` picks the style of that kind; `mirrored` flips it left for right (arms, legs,
// horns come in pairs).
void drawPart(cairo_t *cr, PartKind kind, int variant, bool mirrored, const MonsterLook &look, double w, double h);
