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

constexpr double kPartOutline = 3.5;  // outline width of every part

// `variant` picks the style of that kind; `mirrored` flips it left for right (arms, legs,
// horns come in pairs).
void drawPart(cairo_t *cr, PartKind kind, int variant, bool mirrored, const MonsterLook &look, double w, double h);

// The styles drawn for the second five monsters (a robot, a yeti, a dragon, a plant and a
// space bug, in ThemedParts.h) are numbered from kThemedStyles in every kind.
constexpr int kThemedStyles = 10;

// A white eyeball of radius r with its pupil looking along (lookX, lookY), each -1 to 1.
void eyeBall(cairo_t *cr, double cx, double cy, double r, double lookX, double lookY);
