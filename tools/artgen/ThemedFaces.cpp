// The second five monsters' eyes, mouths and noses.
#include "ThemedParts.h"

#include "Scenery.h"
#include "ThemedDraw.h"

#include <cmath>

namespace {

// An open grin from x0 to x1: the top lip sags by `sag` in the middle, the bottom is
// round and reaches about `bottom`.
void grin(cairo_t *cr, double x0, double x1, double top, double sag, double bottom) {
    const double w = x1 - x0;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    // Both control points sit at the full sag, but such a curve only covers three quarters of the
    // way to them. For the yeti's mouth at h = 100 the top is 28 and the sag 12, so the lip's
    // middle lies at 37.
    cairo_curve_to(cr, x0 + w * 0.3, top + sag, x1 - w * 0.3, top + sag, x1, top);
    // This runs back from right to left, so the control point near x1 comes first; swapping the
    // two would cross the curve over itself. With top at 28 and bottom at 92 the lowest point is
    // 76.
    cairo_curve_to(cr, x1 - w * 0.08, bottom, x0 + w * 0.08, bottom, x0, top);
    cairo_close_path(cr);
    flatOutlined(cr, kMouthInside, pal::ink, kPartOutline);
}

}  // namespace

// Draws the pair of eyes in one box, most styles looping s over -1 and 1 for the left and right
// eye. In those loops w sets only the distance between the eyes, while their size comes from h, so
// a box that is too narrow for its height makes them overlap. A v without a case gets the faceted
// bug eyes.
void themedEyes(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // two square screens with glowing pupils
        for (int s = -1; s <= 1; s += 2) {
            // Each screen is 0.76 h wide and the centres are 0.48 w apart, so w has to be more
            // than about 1.6 times h to keep them separate: at 100 by 60 they are 45.6 wide and 48
            // apart.
            roundedRect(cr, cx + s * w * 0.24 - h * 0.38, cy - h * 0.38, h * 0.76, h * 0.76, 7);
            shade(cr, kSteel, kPartOutline);
            roundedRect(cr, cx + s * w * 0.24 - h * 0.28, cy - h * 0.28, h * 0.56, h * 0.56, 4);
            setColour(cr, hex(0x1D3557));
            cairo_fill(cr);
            // The shift of 2 is the same for both eyes rather than multiplied by s, so the pupils
            // look in one direction.
            ellipsePath(cr, cx + s * w * 0.24 + 2, cy + 2, h * 0.14, h * 0.14);
            setColour(cr, kGlow);
            cairo_fill(cr);
        }
        break;
    case kRobot + 1:  // a visor with a row of glowing dots
        roundedRect(cr, w * 0.06, cy - h * 0.28, w * 0.88, h * 0.56, h * 0.28);
        shade(cr, hex(0x1D3557), kPartOutline);
        for (int i = 0; i < 5; ++i) {
            // The dots stand at 0.2, 0.35, 0.5, 0.65 and 0.8 of the width, evenly about the
            // middle. The second and fourth get the full glow and the others a paler one.
            ellipsePath(cr, w * (0.2 + i * 0.15), cy, h * 0.09, h * 0.09);
            setColour(cr, i == 1 || i == 3 ? kGlow : lighter(kGlow, 0.6));
            cairo_fill(cr);
        }
        gloss(cr, w * 0.14, cy - h * 0.22, w * 0.3, h * 0.12, 0.6);
        break;
    case kYeti:  // big shiny eyes with sparkles, under bushy brows
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            ellipsePath(cr, ex, cy + 4, h * 0.3, h * 0.36);
            flatOutlined(cr, hex(0x2B2050), pal::ink, kPartOutline * 0.8);
            ellipsePath(cr, ex - 4, cy - 2, h * 0.12, h * 0.12);
            ellipsePath(cr, ex + 5, cy + 10, h * 0.06, h * 0.06);
            setColour(cr, pal::white);
            cairo_fill(cr);
            // The brow is painted after the eye so that it overlaps the upper rim: at h = 60 the
            // eye starts 17.6 above the middle and the brow reaches down to 15.6 above it.
            blobPath(cr, ex, cy - h * 0.36, h * 0.32, h * 0.1, 0.2, 7);
            shade(cr, k.body, 2);
        }
        break;
    case kDragon:  // golden lizard eyes with slit pupils
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            ellipsePath(cr, ex, cy + 2, h * 0.36, h * 0.3);
            shade(cr, pal::sun, kPartOutline * 0.9);
            ellipsePath(cr, ex, cy + 2, h * 0.07, h * 0.26);
            setColour(cr, pal::ink);
            cairo_fill(cr);
            // A cross brow.
            cairo_move_to(cr, ex - s * h * 0.38, cy - h * 0.38);
            cairo_line_to(cr, ex + s * h * 0.36, cy - h * 0.2);
            setColour(cr, outlineOf(k.body));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        break;
    case kPlant:  // eyes in the middle of two daisies
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                // Petal centres on a ring of 0.28 h are about 0.21 h apart while each petal is
                // 0.28 h across, so neighbours overlap and close the flower. Their inner edges
                // come to 0.14 h from the centre, under the eyeball of 0.22 h.
                ellipsePath(cr, ex + std::cos(a) * h * 0.28, cy + std::sin(a) * h * 0.28, h * 0.14, h * 0.14);
                flatOutlined(cr, pal::white, outlineOf(k.accent), 1.5);
            }
            // The factor s flips the sideways value, 0.4 for the left eye and -0.4 for the right,
            // which makes the two mirror images.
            eyeBall(cr, ex, cy, h * 0.22, s * -0.4, 0.3);
        }
        break;
    default:  // bug eyes: two big shiny domes made of little facets
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.23;
            ellipsePath(cr, ex, cy, h * 0.4, h * 0.42);
            cairo_save(cr);
            // The facet grid covers a rectangle around the eye, and the clip cuts it to the
            // ellipse. Saving and restoring inside the loop matters, because clips only ever
            // shrink and the second eye would otherwise be cut by the first.
            cairo_clip_preserve(cr);
            shadeNoOutline(cr, k.extra);
            setColour(cr, darker(k.extra, 0.35), 0.7);
            cairo_set_line_width(cr, 1.2);
            for (double y = cy - h * 0.4; y < cy + h * 0.45; y += 6)
                for (double x = ex - h * 0.4 + ((int(y) / 6) % 2) * 3; x < ex + h * 0.4; x += 6) {
                    // Each ring is stroked straight away, because cairo_arc joins a line from any
                    // current point and a shared path would string the rings together.
                    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
                    cairo_stroke(cr);
                }
            cairo_restore(cr);
            // The ellipse is set up again for the rim, now outside the clip so the line keeps its
            // full width.
            ellipsePath(cr, ex, cy, h * 0.4, h * 0.42);
            setColour(cr, pal::ink);
            cairo_set_line_width(cr, kPartOutline * 0.8);
            cairo_stroke(cr);
            gloss(cr, ex - h * 0.28, cy - h * 0.3, h * 0.26, h * 0.16, 0.85);
        }
        break;
    }
}

// Draws the mouth around the middle of the box, with widths taken from w and heights from h. Any v
// without its own case gets the pincers.
void themedMouth(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a speaker grille
        roundedRect(cr, w * 0.12, cy - h * 0.3, w * 0.76, h * 0.6, 8);
        shade(cr, kSteel, kPartOutline);
        setColour(cr, hex(0x1D3557));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 6; ++i) {
            // The six bars run from 0.24 to 0.765 of the width, which leaves a nearly equal margin
            // to both ends of the grille.
            const double x = w * (0.24 + i * 0.105);
            cairo_move_to(cr, x, cy - h * 0.16);
            cairo_line_to(cr, x, cy + h * 0.16);
            cairo_stroke(cr);
        }
        break;
    case kRobot + 1:  // a zigzag of little lights
        roundedRect(cr, w * 0.08, cy - h * 0.28, w * 0.84, h * 0.56, 10);
        flatOutlined(cr, hex(0x1D3557), pal::ink, kPartOutline);
        cairo_move_to(cr, w * 0.16, cy);
        // Odd points drop 6 below the middle and even ones rise 6 above it, so the line starts at
        // mid-height and ends on a peak at about 0.84 w, inside the panel's edge at 0.92 w.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, w * (0.16 + i * 0.113), cy + (i % 2 ? 6 : -6));
        setColour(cr, kGlow);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        break;
    case kYeti:  // a wide happy mouth with one fang
        grin(cr, w * 0.14, w * 0.86, cy - h * 0.22, h * 0.12, cy + h * 0.42);
        // The lip's middle hangs at cy - 0.13 h, and the fang's upper corners at 0.12 h and 0.14 h
        // above cy keep it attached there. Changing the grin's top or sag means moving the fang
        // too.
        cairo_move_to(cr, cx + w * 0.08, cy - h * 0.12);
        cairo_line_to(cr, cx + w * 0.2, cy - h * 0.14);
        cairo_line_to(cr, cx + w * 0.15, cy + h * 0.14);
        cairo_close_path(cr);
        flatOutlined(cr, pal::white, pal::ink, 2);
        break;
    case kDragon:  // an open mouth breathing a little fire
        ellipsePath(cr, w * 0.26, cy, w * 0.2, h * 0.3);
        flatOutlined(cr, kMouthInside, pal::ink, kPartOutline);
        // The fire fills 0.5 w to 0.9 w and the mouth ends at 0.46 w, so they stand side by side.
        // The smaller flame after it starts higher and stops lower, which leaves an orange border
        // all round.
        flamePath(cr, w * 0.7, cy + h * 0.36, w * 0.4, h * 0.72);
        shade(cr, kFlame, 2.5);
        flamePath(cr, w * 0.68, cy + h * 0.3, w * 0.22, h * 0.46);
        shadeNoOutline(cr, pal::sun);
        break;
    case kDragon + 1:  // a toothy grin with two fangs
        grin(cr, w * 0.08, w * 0.92, cy - h * 0.2, h * 0.15, cy + h * 0.5);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * w * 0.28, cy - h * 0.12);
            cairo_line_to(cr, cx + s * w * 0.18, cy - h * 0.1);
            cairo_line_to(cr, cx + s * w * 0.23, cy + h * 0.22);
            cairo_close_path(cr);
            flatOutlined(cr, pal::white, pal::ink, 2);
        }
        break;
    case kPlant:  // a snapping flytrap with soft spikes
        for (int s = -1; s <= 1; s += 2) {
            for (int i = 0; i < 5; ++i) {
                const double x = w * (0.2 + i * 0.15);
                cairo_move_to(cr, x - 4, cy + s * h * 0.2);
                cairo_line_to(cr, x, cy + s * h * 0.46);
                cairo_line_to(cr, x + 4, cy + s * h * 0.2);
                cairo_close_path(cr);
                flatOutlined(cr, pal::cream, outlineOf(k.body), 1.5);
            }
        }
        // Painted after the spikes to hide their roots: at its middle it reaches 0.26 h from the
        // centre line, past the roots at 0.2 h.
        ellipsePath(cr, cx, cy, w * 0.42, h * 0.26);
        flatOutlined(cr, hex(0xE0325F), outlineOf(k.body), kPartOutline);
        cairo_move_to(cr, w * 0.12, cy);
        cairo_curve_to(cr, w * 0.4, cy + 5, w * 0.6, cy - 5, w * 0.88, cy);
        setColour(cr, kMouthInside);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    default:  // pincers
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * w * 0.1, cy - h * 0.1);
            cairo_curve_to(cr, cx + s * w * 0.4, cy - h * 0.4, cx + s * w * 0.46, cy + h * 0.3, cx + s * w * 0.12,
                           cy + h * 0.34);
            tube(cr, k.accent, 5, 9);
        }
        smile(cr, cx, cy - h * 0.06, w * 0.18, h * 0.14, 3.5, pal::ink);
        break;
    }
}

void themedNose(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a hexagon nut
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            // With an empty path the first cairo_line_to acts as a move, which is why the path is
            // cleared before the loop. Corners at multiples of 60 degrees put points at the left
            // and right and flat edges at top and bottom.
            cairo_line_to(cr, cx + h * 0.42 * std::cos(a), cy + h * 0.42 * std::sin(a));
        }
        cairo_close_path(cr);
        shade(cr, kSteel, kPartOutline);
        ellipsePath(cr, cx, cy, h * 0.16, h * 0.16);
        flatOutlined(cr, darker(kSteel, 0.4), pal::ink, 1.5);
        break;
    case kYeti:  // a big frosty button nose
        ellipsePath(cr, cx, cy, h * 0.5, h * 0.4);
        shade(cr, k.extra, kPartOutline);
        gloss(cr, cx - h * 0.3, cy - h * 0.3, h * 0.3, h * 0.2, 0.9);
        break;
    case kDragon:  // two nostrils puffing smoke
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, cx + s * 8, cy + 4, 5, 4);
            setColour(cr, outlineOf(k.body));
            cairo_fill(cr);
            for (int i = 0; i < 2; ++i) {
                // The second puff is 9 further out, 6 higher and 1 smaller than the first, so the
                // smoke drifts up and thins. These are fixed units: the outer puff reaches 29 from
                // the middle, so the box has to be wider than 58 whatever its height.
                ellipsePath(cr, cx + s * (16 + i * 9), cy - 2 - i * 6, 5 - i, 5 - i);
                flatOutlined(cr, hex(0xDDDDE8), hex(0x9A98B0), 1.5);
            }
        }
        break;
    default:  // a red berry with a leaf
        ellipsePath(cr, cx, cy + 2, h * 0.38, h * 0.36);
        shade(cr, pal::red, kPartOutline);
        // The leaf starts a little below the berry's top edge and is painted over it, so it looks
        // attached.
        leaf(cr, cx, cy - h * 0.3, cx + h * 0.5, cy - h * 0.42, 4, pal::leaf);
        gloss(cr, cx - h * 0.25, cy - h * 0.2, h * 0.2, h * 0.14, 0.9);
        break;
    }
}
