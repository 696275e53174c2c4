// The parts of the second five monsters: bolts and dials for the robot, fur for the yeti,
// wings and flames for the dragon, leaves and petals for the plant, and space gadgets for
// the bug. Each fills a box of w x h pixels whose top-left corner is the origin; arms, legs
// and horns are drawn as the right-hand one, and the caller mirrors them.
#include "MonsterParts.h"

#include "Scenery.h"

#include <cmath>

namespace {

// The outline width handed to shade, flatOutlined and some plain strokes. Smaller pieces scale it,
// such as L * 0.8 for a leaf, so a change to kPartOutline moves all of those together, while
// widths written as plain numbers, such as 1.5 or 2.5, stay as they are.
constexpr double L = kPartOutline;
// These colours are shared across monsters. kSteel also makes the knight's helmet, and a lightened
// kGlow tints the space helmet's glass and the bee's wings, so changing either one reaches well
// beyond the robot.
const Rgb kSteel = hex(0x8DA4B8);
const Rgb kGlow = hex(0x7CF5FF);
const Rgb kFlame = hex(0xFF7A1A);
const Rgb kMouth = hex(0x7A1F3D);

// The first style of each monster's own; the next few styles of a kind follow it.
enum { kRobot = kThemedStyles, kYeti = kRobot + 4, kDragon = kYeti + 4, kPlant = kDragon + 4, kBug = kPlant + 4 };

void rivet(cairo_t *cr, double x, double y, double r = 3) {
    ellipsePath(cr, x, y, r, r);
    shade(cr, lighter(kSteel, 0.4), 1.5);
}

// A shaggy outline: a blob with many small tufts.
void furPath(cairo_t *cr, double cx, double cy, double rx, double ry) {
    // With 26 tufts the tips stand about 13.8 degrees apart. They reach 1.08 times the radius and
    // the dips fall to 0.93, so a caller has to leave 8 percent of room: the yeti's body has rx =
    // 0.43 w and its fur reaches 0.464 w from the centre, just inside the half width of 0.5 w.
    const int tufts = 26;
    cairo_new_path(cr);
    // The loop includes i == tufts on purpose. That pass lies at a full turn, on the same angle as
    // i == 0, and draws the first tuft up to its point, because the i == 0 pass merely places the
    // pen at the dip and never visits the tip.
    for (int i = 0; i <= tufts; ++i) {
        const double a0 = (i - 0.5) * 2 * M_PI / tufts, a1 = i * 2 * M_PI / tufts;
        const double out = 1.08, in = 0.93;
        const Pt tip = {cx + rx * out * std::cos(a1), cy + ry * out * std::sin(a1)};
        const Pt root = {cx + rx * in * std::cos(a0), cy + ry * in * std::sin(a0)};
        // The pen already stands on this dip, since the previous pass ended at its own i + 0.5,
        // which is this pass's i - 0.5. With the control points lying on the two ends, the curve
        // is a straight side from dip to tip, which keeps the tufts sharp.
        if (i == 0) cairo_move_to(cr, root.x, root.y);
        else cairo_curve_to(cr, root.x, root.y, tip.x, tip.y, tip.x, tip.y);
        const double a2 = (i + 0.5) * 2 * M_PI / tufts;
        cairo_curve_to(cr, tip.x, tip.y, cx + rx * in * std::cos(a2), cy + ry * in * std::sin(a2),
                       cx + rx * in * std::cos(a2), cy + ry * in * std::sin(a2));
    }
    cairo_close_path(cr);
}

// Builds a leaf from two curves that bow to opposite sides of the line between its ends. Both
// control points of a curve sit at the same place, width away from the middle, and such a curve
// covers three quarters of that distance. A width of 15 therefore gives a leaf 22.5 pixels across.
void leafPath(cairo_t *cr, double x0, double y0, double x1, double y1, double width) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, dx = x1 - x0, dy = y1 - y0;
    // (nx, ny) is the direction of the leaf turned by a quarter and scaled to width. The two ends
    // must not coincide: len would be zero, and the division would put invalid numbers into the
    // path.
    const double len = std::hypot(dx, dy), nx = -dy / len * width, ny = dx / len * width;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx + nx, my + ny, mx + nx, my + ny, x1, y1);
    cairo_curve_to(cr, mx - nx, my - ny, mx - nx, my - ny, x0, y0);
    cairo_close_path(cr);
}

void leaf(cairo_t *cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
    leafPath(cr, x0, y0, x1, y1, width);
    shade(cr, colour, L * 0.8);
    // The midrib goes on after the leaf is filled, or the fill would hide it, and it stops at 80
    // percent of the length, short of the tip. It starts with a bare move, so it counts on shade
    // having used up the leaf's path; otherwise this stroke would trace the leaf's edge again in
    // the rib's colour.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8);
    setColour(cr, darker(colour, 0.35));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The flame stands on the point (cx, bottom) and has two tongues: a tall one that leans left to cx
// - 0.1 w at full height, and a lower one at cx + 0.3 w and 0.85 h. The sides bulge about 0.44 w
// to the left and 0.49 w to the right, so w is close to the real width.
void flamePath(cairo_t *cr, double cx, double bottom, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom);
    cairo_curve_to(cr, cx - w * 0.6, bottom, cx - w * 0.55, bottom - h * 0.55, cx - w * 0.1, bottom - h);
    cairo_curve_to(cr, cx - w * 0.05, bottom - h * 0.6, cx + w * 0.25, bottom - h * 0.75, cx + w * 0.3,
                   bottom - h * 0.85);
    cairo_curve_to(cr, cx + w * 0.65, bottom - h * 0.5, cx + w * 0.5, bottom, cx, bottom);
    cairo_close_path(cr);
}

void flame(cairo_t *cr, double cx, double bottom, double w, double h) {
    flamePath(cr, cx, bottom, w, h);
    shade(cr, kFlame, L * 0.8);
    // The yellow core reuses the same shape at 0.55 of the width and 0.6 of the height. It is
    // lifted by 2 pixels so that it does not cover the outline along the bottom of the orange
    // flame.
    flamePath(cr, cx, bottom - 2, w * 0.55, h * 0.6);
    shadeNoOutline(cr, pal::sun);
}

// Walks round the circle with four points per tooth: two on the outer radius make the top of the
// tooth and the next two, at 0.78 r, make the gap. Eight teeth give 32 points, 11.25 degrees
// apart, and the lines between a top and a gap become the slanted flanks.
void gearPath(cairo_t *cr, double cx, double cy, double r, int teeth) {
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        const double rr = (i % 4 < 2) ? r : r * 0.78;
        i ? cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a))
          : cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// --- bodies -------------------------------------------------------------------------

void body(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // Later shapes cover earlier ones, so the order of the calls within a case is the order of
    // depth. All cases leave the switch by break to reach the shared highlight at the end; a
    // return inside a case would lose it.
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a tin box with rivets and a panel of lights and a dial
        roundedRect(cr, w * 0.08, h * 0.06, w * 0.84, h * 0.88, 12);
        shade(cr, k.body, L);
        for (double x : {w * 0.15, w * 0.85})
            for (double y : {h * 0.13, h * 0.87}) rivet(cr, x, y);
        roundedRect(cr, w * 0.22, h * 0.3, w * 0.56, h * 0.44, 8);
        shade(cr, k.belly, L * 0.7);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, w * (0.33 + i * 0.17), h * 0.4, 5, 5);
            shade(cr, i == 0 ? pal::red : i == 1 ? pal::sun : pal::leaf, 1.5);
        }
        ellipsePath(cr, cx, h * 0.6, 11, 11);
        flatOutlined(cr, pal::white, outlineOf(k.body), 2.5);
        // The dial's needle runs 7 pixels right and 5 up, about 8.6 long, so it stays within the
        // dial's radius of 11. All three numbers are fixed pixels and need to change together.
        cairo_move_to(cr, cx, h * 0.6);
        cairo_line_to(cr, cx + 7, h * 0.6 - 5);
        setColour(cr, pal::red);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kRobot + 1:  // a round can with bands and a heart in a window
        roundedRect(cr, w * 0.14, h * 0.08, w * 0.72, h * 0.86, w * 0.3);
        shade(cr, k.body, L);
        // The two heights are the middle lines of the bands: each band starts 4 pixels above its
        // line and is 8 high.
        for (double y : {h * 0.28, h * 0.76}) {
            roundedRect(cr, w * 0.14, y - 4, w * 0.72, 8, 4);
            shade(cr, k.accent, 2);
        }
        // Both radii come from w, which keeps the window a circle whatever the height of the box.
        // The heart is sized from w as well, so the two grow together.
        ellipsePath(cr, cx, h * 0.52, w * 0.2, w * 0.2);
        flatOutlined(cr, lighter(kGlow, 0.5), outlineOf(k.body), 2.5);
        heartPath(cr, cx, h * 0.53, w * 0.22);
        shade(cr, pal::red, 1.5);
        break;
    case kYeti:  // a big shaggy snowball of fur with a round tummy
        furPath(cr, cx, h * 0.54, w * 0.43, h * 0.42);
        shade(cr, k.body, L);
        furPath(cr, cx, h * 0.64, w * 0.24, h * 0.22);
        shade(cr, k.belly, L * 0.6);
        break;
    case kDragon:  // a pear with a scaly tummy of bands and spikes down its back
        // The spikes are drawn before the body so that the body hides their inner edges. They
        // start at 0.12, 0.30, 0.48 and 0.66 of the height, and their roots move 3 pixels outwards
        // per step to follow the pear shape as it widens.
        for (int i = 0; i < 4; ++i) {
            const double y = h * (0.12 + i * 0.18);
            cairo_move_to(cr, w * 0.72 + i * 3, y);
            cairo_line_to(cr, w * 0.98, y + h * 0.06);
            cairo_line_to(cr, w * 0.76 + i * 3, y + h * 0.13);
            cairo_close_path(cr);
            shade(cr, k.accent, 2.5);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.05);
        // The right side, and the left side two lines below, mirror each other about the middle:
        // control points at 0.8 w and 0.96 w answer to 0.2 w and 0.04 w. Change one and the other
        // has to follow, or the dragon leans.
        cairo_curve_to(cr, w * 0.8, h * 0.05, w * 0.96, h * 0.9, w * 0.84, h * 0.95);
        cairo_line_to(cr, w * 0.16, h * 0.95);
        cairo_curve_to(cr, w * 0.04, h * 0.9, w * 0.2, h * 0.05, cx, h * 0.05);
        cairo_close_path(cr);
        shade(cr, k.body, L);
        ellipsePath(cr, cx, h * 0.64, w * 0.24, h * 0.28);
        cairo_save(cr);
        // Clipping to the tummy lets the bands run across the full width of the box and still end
        // at its edge. The preserving form keeps the ellipse as the current path, which the fill
        // on the next line needs.
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.belly);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 0, h * (0.46 + i * 0.1));
            cairo_line_to(cr, w, h * (0.46 + i * 0.1));
        }
        setColour(cr, darker(k.belly, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The ellipse is built again because stroking the bands used up the path, and
        // cairo_restore brings back the clip but not a path. The outline waits until the clip is
        // gone; inside it, the outer half of the line would be cut off.
        ellipsePath(cr, cx, h * 0.64, w * 0.24, h * 0.28);
        setColour(cr, outlineOf(k.belly));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kPlant:  // a round bud sitting in a flower pot
        // The bud reaches down to about 0.78 h, while the pot begins at 0.66 h and its rim at 0.62
        // h. Drawing the pot afterwards hides the lower part of the bud, so it seems to sit
        // inside.
        blobPath(cr, cx, h * 0.42, w * 0.4, h * 0.36, 0.04, 5, 0.3);
        shade(cr, k.body, L);
        leaf(cr, cx - 4, h * 0.3, cx - w * 0.28, h * 0.14, 7, lighter(k.body, 0.25));
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.2, h * 0.66);
        cairo_line_to(cr, w * 0.8, h * 0.66);
        cairo_line_to(cr, w * 0.72, h * 0.96);
        cairo_line_to(cr, w * 0.28, h * 0.96);
        cairo_close_path(cr);
        shade(cr, hex(0xE07A4A), L);
        // The rim comes after the pot because it spans 0.62 h to 0.72 h and covers the pot's top
        // edge at 0.66 h. It is also wider than the pot by 0.06 w on either side.
        roundedRect(cr, w * 0.14, h * 0.62, w * 0.72, h * 0.1, 4);
        shade(cr, hex(0xF08C5A), L);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, w * (0.38 + i * 0.12), h * 0.83, 3.5, 3.5);
            setColour(cr, k.belly);
            cairo_fill(cr);
        }
        break;
    case kPlant + 1:  // a tall cactus with little spines and a flower on top
        roundedRect(cr, w * 0.24, h * 0.14, w * 0.52, h * 0.82, w * 0.26);
        shade(cr, k.body, L);
        // Colour and line width are set once for all three ribs: cairo_stroke uses up the path but
        // leaves both settings alone.
        setColour(cr, darker(k.body, 0.3));
        cairo_set_line_width(cr, 2);
        for (double x : {w * 0.38, cx, w * 0.62}) {
            cairo_move_to(cr, x, h * 0.24);
            cairo_line_to(cr, x, h * 0.9);
            cairo_stroke(cr);
        }
        {
            // Each spine takes two draws, first x and then y, so an extra draw in the loop would
            // shift all the spines after it. The ranges keep the centres within 0.3 w to 0.7 w,
            // inside the cactus, which spans 0.24 w to 0.76 w.
            Dice dice(9);
            setColour(cr, pal::cream);
            cairo_set_line_width(cr, 1.5);
            for (int i = 0; i < 14; ++i) {
                const double x = dice.range(w * 0.3, w * 0.7), y = dice.range(h * 0.25, h * 0.88);
                cairo_move_to(cr, x - 3, y - 3);
                cairo_line_to(cr, x + 3, y + 3);
                cairo_move_to(cr, x + 3, y - 3);
                cairo_line_to(cr, x - 3, y + 3);
                cairo_stroke(cr);
            }
        }
        // The flower is drawn last because it overlaps the top edge of the cactus, which lies at
        // 0.14 h.
        flower(cr, cx, h * 0.13, 11, k.accent);
        break;
    default:  // a shiny beetle shell with its two wing cases
        ellipsePath(cr, cx, h * 0.55, w * 0.42, h * 0.42);
        shade(cr, k.body, L);
        // The head spans 0.06 h to 0.34 h and the shell begins at 0.13 h, so the head must follow
        // the shell to lie on top of it.
        ellipsePath(cr, cx, h * 0.2, w * 0.26, h * 0.14);
        shade(cr, darker(k.body, 0.3), L);
        cairo_move_to(cr, cx, h * 0.22);
        cairo_line_to(cr, cx, h * 0.96);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        {
            Dice dice(3);
            for (int i = 0; i < 6; ++i) {
                // Even numbers go to the left and odd ones to the right, three spots per wing
                // case. The distance from the middle is at least 0.12 w, which holds the spots
                // away from the seam.
                const double side = i % 2 ? 1 : -1;
                ellipsePath(cr, cx + side * dice.range(w * 0.12, w * 0.28), dice.range(h * 0.38, h * 0.82), 7, 7);
                shade(cr, k.belly, 1.5);
            }
        }
        break;
    }
    // The same highlight, in the upper left, is laid over every body style, so a new style should
    // have some of its surface in the area from 0.2 w to 0.48 w.
    gloss(cr, w * 0.2, h * 0.14, w * 0.28, h * 0.12, 0.45);
}

// --- eyes ---------------------------------------------------------------------------

void eyes(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // two square screens with glowing pupils
        for (int s = -1; s <= 1; s += 2) {
            roundedRect(cr, cx + s * w * 0.24 - h * 0.38, cy - h * 0.38, h * 0.76, h * 0.76, 7);
            shade(cr, kSteel, L);
            roundedRect(cr, cx + s * w * 0.24 - h * 0.28, cy - h * 0.28, h * 0.56, h * 0.56, 4);
            setColour(cr, hex(0x1D3557));
            cairo_fill(cr);
            // The pupil sits 2 pixels right and down in both screens. The offset is not multiplied
            // by s, so the two eyes look the same way instead of mirroring each other.
            ellipsePath(cr, cx + s * w * 0.24 + 2, cy + 2, h * 0.14, h * 0.14);
            setColour(cr, kGlow);
            cairo_fill(cr);
        }
        break;
    case kRobot + 1:  // a visor with a row of glowing dots
        roundedRect(cr, w * 0.06, cy - h * 0.28, w * 0.88, h * 0.56, h * 0.28);
        shade(cr, hex(0x1D3557), L);
        for (int i = 0; i < 5; ++i) {
            ellipsePath(cr, w * (0.2 + i * 0.15), cy, h * 0.09, h * 0.09);
            // Five dots run from 0.2 w to 0.8 w. The second and fourth take the full glow and
            // stand for the eyes, while the others are paler.
            setColour(cr, i == 1 || i == 3 ? kGlow : lighter(kGlow, 0.6));
            cairo_fill(cr);
        }
        gloss(cr, w * 0.14, cy - h * 0.22, w * 0.3, h * 0.12, 0.6);
        break;
    case kYeti:  // big shiny eyes with sparkles, under bushy brows
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            ellipsePath(cr, ex, cy + 4, h * 0.3, h * 0.36);
            flatOutlined(cr, hex(0x2B2050), pal::ink, L * 0.8);
            ellipsePath(cr, ex - 4, cy - 2, h * 0.12, h * 0.12);
            ellipsePath(cr, ex + 5, cy + 10, h * 0.06, h * 0.06);
            setColour(cr, pal::white);
            cairo_fill(cr);
            // The brow follows the eye because it overlaps the eye's upper edge. It takes the body
            // colour, so it reads as part of the fur.
            blobPath(cr, ex, cy - h * 0.36, h * 0.32, h * 0.1, 0.2, 7);
            shade(cr, k.body, 2);
        }
        break;
    case kDragon:  // golden lizard eyes with slit pupils
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            ellipsePath(cr, ex, cy + 2, h * 0.36, h * 0.3);
            shade(cr, pal::sun, L * 0.9);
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
                // Eight petals stand 45 degrees apart with their centres 0.28 h out. Their inner
                // edges reach to 0.14 h, and the eyeball of radius 0.22 h drawn afterwards covers
                // them.
                ellipsePath(cr, ex + std::cos(a) * h * 0.28, cy + std::sin(a) * h * 0.28, h * 0.14, h * 0.14);
                flatOutlined(cr, pal::white, outlineOf(k.accent), 1.5);
            }
            eyeBall(cr, ex, cy, h * 0.22, s * -0.4, 0.3);
        }
        break;
    default:  // bug eyes: two big shiny domes made of little facets
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.23;
            ellipsePath(cr, ex, cy, h * 0.4, h * 0.42);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            shadeNoOutline(cr, k.extra);
            // The facets are circles of radius 3 on a grid of 6 pixels, so neighbours just touch.
            // The clip trims those that cross the edge of the dome.
            setColour(cr, darker(k.extra, 0.35), 0.7);
            cairo_set_line_width(cr, 1.2);
            for (double y = cy - h * 0.4; y < cy + h * 0.45; y += 6)
                for (double x = ex - h * 0.4 + ((int(y) / 6) % 2) * 3; x < ex + h * 0.4; x += 6) {
                    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
                    // Stroking inside the loop empties the path before the next circle. Without
                    // that, cairo_arc would join each circle to the last one with a line.
                    cairo_stroke(cr);
                }
            cairo_restore(cr);
            // The dome's path was used up by the fill and the facets, so it is built again for the
            // outline, after the clip has been lifted so that the line keeps its full width. The
            // highlight comes last, over both.
            ellipsePath(cr, ex, cy, h * 0.4, h * 0.42);
            setColour(cr, pal::ink);
            cairo_set_line_width(cr, L * 0.8);
            cairo_stroke(cr);
            gloss(cr, ex - h * 0.28, cy - h * 0.3, h * 0.26, h * 0.16, 0.85);
        }
        break;
    }
}

// --- mouths -------------------------------------------------------------------------

void mouth(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a speaker grille
        roundedRect(cr, w * 0.12, cy - h * 0.3, w * 0.76, h * 0.6, 8);
        shade(cr, kSteel, L);
        setColour(cr, hex(0x1D3557));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 6; ++i) {
            // Six slots run from 0.24 w to 0.765 w, which is almost even about the middle of a
            // plate that spans 0.12 w to 0.88 w.
            const double x = w * (0.24 + i * 0.105);
            cairo_move_to(cr, x, cy - h * 0.16);
            cairo_line_to(cr, x, cy + h * 0.16);
            cairo_stroke(cr);
        }
        break;
    case kRobot + 1:  // a zigzag of little lights
        roundedRect(cr, w * 0.08, cy - h * 0.28, w * 0.84, h * 0.56, 10);
        flatOutlined(cr, hex(0x1D3557), pal::ink, L);
        cairo_move_to(cr, w * 0.16, cy);
        // The y axis points down, so odd points go 6 pixels below the middle and even ones 6
        // above. The last point is at 0.16 + 6 * 0.113 = 0.838 of the width, inside the panel's
        // edge at 0.92.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, w * (0.16 + i * 0.113), cy + (i % 2 ? 6 : -6));
        setColour(cr, kGlow);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        break;
    case kYeti:  // a wide happy mouth with one fang
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.14, cy - h * 0.22);
        cairo_curve_to(cr, w * 0.4, cy - h * 0.1, w * 0.6, cy - h * 0.1, w * 0.86, cy - h * 0.22);
        // The control points lie at cy + 0.42 h, but the curve covers just three quarters of the
        // way from the corners to them: its lowest point is 0.25 * -0.22 + 0.75 * 0.42 = 0.26 h
        // below the middle.
        cairo_curve_to(cr, w * 0.8, cy + h * 0.42, w * 0.2, cy + h * 0.42, w * 0.14, cy - h * 0.22);
        cairo_close_path(cr);
        flatOutlined(cr, kMouth, pal::ink, L);
        // The two upper corners of the fang lie close to the upper lip, which sags to about cy -
        // 0.13 h near the middle. A change to the lip's curve has to move them too, or the fang
        // floats.
        cairo_move_to(cr, cx + w * 0.08, cy - h * 0.12);
        cairo_line_to(cr, cx + w * 0.2, cy - h * 0.14);
        cairo_line_to(cr, cx + w * 0.15, cy + h * 0.14);
        cairo_close_path(cr);
        flatOutlined(cr, pal::white, pal::ink, 2);
        break;
    case kDragon:  // an open mouth breathing a little fire
        ellipsePath(cr, w * 0.26, cy, w * 0.2, h * 0.3);
        flatOutlined(cr, kMouth, pal::ink, L);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, w * (0.38 + i * 0.2), cy);
            cairo_curve_to(cr, w * (0.44 + i * 0.2), cy - h * 0.34, w * (0.5 + i * 0.2), cy + h * 0.2,
                           w * (0.56 + i * 0.2), cy - h * 0.2);
        }
        flamePath(cr, w * 0.7, cy + h * 0.36, w * 0.4, h * 0.72);
        shade(cr, kFlame, 2.5);
        flamePath(cr, w * 0.68, cy + h * 0.3, w * 0.22, h * 0.46);
        shadeNoOutline(cr, pal::sun);
        break;
    case kDragon + 1:  // a toothy grin with two fangs
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.08, cy - h * 0.2);
        cairo_curve_to(cr, w * 0.3, cy - h * 0.05, w * 0.7, cy - h * 0.05, w * 0.92, cy - h * 0.2);
        // The lower lip's control points are at the very bottom of the box, yet the curve itself
        // ends up at 0.325 h below the middle, which leaves room for the outline.
        cairo_curve_to(cr, w * 0.8, cy + h * 0.5, w * 0.2, cy + h * 0.5, w * 0.08, cy - h * 0.2);
        cairo_close_path(cr);
        flatOutlined(cr, kMouth, pal::ink, L);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * w * 0.28, cy - h * 0.12);
            cairo_line_to(cr, cx + s * w * 0.18, cy - h * 0.1);
            cairo_line_to(cr, cx + s * w * 0.23, cy + h * 0.22);
            cairo_close_path(cr);
            flatOutlined(cr, pal::white, pal::ink, 2);
        }
        break;
    case kPlant:  // a snapping flytrap with soft spikes
        // The spikes come first, along the top for s = -1 and the bottom for s = 1. Their bases
        // are 0.2 h from the middle and the lips reach 0.26 h there, so the ellipse drawn next
        // overlaps them and the tips are left showing.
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
        ellipsePath(cr, cx, cy, w * 0.42, h * 0.26);
        flatOutlined(cr, hex(0xE0325F), outlineOf(k.body), L);
        cairo_move_to(cr, w * 0.12, cy);
        cairo_curve_to(cr, w * 0.4, cy + 5, w * 0.6, cy - 5, w * 0.88, cy);
        setColour(cr, kMouth);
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
        // The smile is drawn after both pincers so that it stays in front of their inner ends.
        smile(cr, cx, cy - h * 0.06, w * 0.18, h * 0.14, 3.5, pal::ink);
        break;
    }
}

// --- noses --------------------------------------------------------------------------

void nose(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a hexagon nut
        // The new path is needed here: with no current point, the first cairo_line_to acts as a
        // move, which is why the loop needs no special case for i == 0. The corners are 60 degrees
        // apart, starting at the right, so the nut has a flat top.
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            cairo_line_to(cr, cx + h * 0.42 * std::cos(a), cy + h * 0.42 * std::sin(a));
        }
        cairo_close_path(cr);
        shade(cr, kSteel, L);
        ellipsePath(cr, cx, cy, h * 0.16, h * 0.16);
        flatOutlined(cr, darker(kSteel, 0.4), pal::ink, 1.5);
        break;
    case kYeti:  // a big frosty button nose
        ellipsePath(cr, cx, cy, h * 0.5, h * 0.4);
        shade(cr, k.extra, L);
        gloss(cr, cx - h * 0.3, cy - h * 0.3, h * 0.3, h * 0.2, 0.9);
        break;
    case kDragon:  // two nostrils puffing smoke
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, cx + s * 8, cy + 4, 5, 4);
            setColour(cr, outlineOf(k.body));
            cairo_fill(cr);
            for (int i = 0; i < 2; ++i) {
                // The puffs drift out and up while they shrink: the first is 16 pixels out with
                // radius 5, the second 25 out and 6 higher with radius 4. These are fixed pixels,
                // so the pair needs a box about 60 wide, outline included, whatever h is.
                ellipsePath(cr, cx + s * (16 + i * 9), cy - 2 - i * 6, 5 - i, 5 - i);
                flatOutlined(cr, hex(0xDDDDE8), hex(0x9A98B0), 1.5);
            }
        }
        break;
    default:  // a red berry with a leaf
        ellipsePath(cr, cx, cy + 2, h * 0.38, h * 0.36);
        shade(cr, pal::red, L);
        leaf(cr, cx, cy - h * 0.3, cx + h * 0.5, cy - h * 0.42, 4, pal::leaf);
        gloss(cr, cx - h * 0.25, cy - h * 0.2, h * 0.2, h * 0.14, 0.9);
        break;
    }
}

// --- arms, legs, horns --------------------------------------------------------------

void arm(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // All arms start near the left edge, which is the shoulder end, and reach to the right. A new
    // style has to do the same for the mirrored copy to meet the body.
    switch (v) {
    case kRobot:  // a jointed metal arm with a pincer hand
        cairo_move_to(cr, 6, h * 0.62);
        cairo_line_to(cr, w * 0.4, h * 0.62);
        cairo_line_to(cr, w * 0.62, h * 0.36);
        tube(cr, kSteel, 9, 15);
        // The elbow disc hides the bend in the tube. In the same way the wrist disc at the end of
        // this case is drawn after the two claws, because it covers the point where both of them
        // start.
        ellipsePath(cr, w * 0.4, h * 0.62, 7, 7);
        shade(cr, k.accent, 2);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, w * 0.62, h * 0.36);
            cairo_curve_to(cr, w * 0.72, h * 0.36 + s * 12, w * 0.86, h * 0.36 + s * 12, w * 0.92,
                           h * 0.3 + s * 4);
            tube(cr, k.accent, 5, 9);
        }
        ellipsePath(cr, w * 0.62, h * 0.36, 8, 8);
        shade(cr, kSteel, 2);
        break;
    case kRobot + 1:  // a springy arm with a round hand
        cairo_move_to(cr, 6, h * 0.55);
        // Twenty-five points trace three full waves, eight steps to a wave, with a swing of 7
        // pixels. The sine is zero at t = 0 and at t = 1, so the spring begins exactly at the
        // shoulder point and ends on its middle line.
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            cairo_line_to(cr, 6 + t * w * 0.6, h * 0.55 - t * h * 0.2 + std::sin(t * 6 * M_PI) * 7);
        }
        setColour(cr, darker(kSteel, 0.3));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        ellipsePath(cr, w * 0.76, h * 0.33, 12, 12);
        shade(cr, k.accent, L);
        break;
    case kYeti:  // a shaggy arm with a cosy mitten
        furPath(cr, w * 0.36, h * 0.56, w * 0.32, h * 0.2);
        shade(cr, k.body, L);
        blobPath(cr, w * 0.78, h * 0.48, 13, 14, 0.04, 4);
        shade(cr, k.accent, L);
        ellipsePath(cr, w * 0.72, h * 0.3, 5, 7);
        shade(cr, k.accent, L * 0.8);
        // The white cuff goes on last, since it lies over the place where the fur meets the
        // mitten.
        roundedRect(cr, w * 0.62, h * 0.5, 8, 18, 3);
        shade(cr, pal::white, 2);
        break;
    case kDragon:  // a bat wing
        cairo_new_path(cr);
        cairo_move_to(cr, 6, h * 0.8);
        cairo_line_to(cr, w * 0.5, h * 0.08);
        cairo_line_to(cr, w * 0.96, h * 0.2);
        // The lower edge of the wing is three scallops, whose corners fall at (0.9, 0.6), (0.66,
        // 0.78) and (0.4, 0.92) as fractions of the box.
        cairo_curve_to(cr, w * 0.86, h * 0.38, w * 0.9, h * 0.5, w * 0.9, h * 0.6);
        cairo_curve_to(cr, w * 0.78, h * 0.56, w * 0.7, h * 0.62, w * 0.66, h * 0.78);
        cairo_curve_to(cr, w * 0.54, h * 0.7, w * 0.44, h * 0.74, w * 0.4, h * 0.92);
        cairo_curve_to(cr, w * 0.3, h * 0.8, w * 0.18, h * 0.84, 6, h * 0.8);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        setColour(cr, outlineOf(k.accent), 0.7);
        cairo_set_line_width(cr, 2);
        // The ribs run from the top joint of the wing to the three corners of the scalloped edge.
        // The fractions repeat those in the path above, so moving a corner means changing it in
        // both places.
        for (const Pt &p : {Pt{0.9, 0.6}, Pt{0.66, 0.78}, Pt{0.4, 0.92}}) {
            cairo_move_to(cr, w * 0.5, h * 0.08);
            cairo_line_to(cr, w * p.x, h * p.y);
            cairo_stroke(cr);
        }
        break;
    case kPlant:  // a big leaf
        cairo_move_to(cr, 4, h * 0.6);
        cairo_curve_to(cr, w * 0.2, h * 0.6, w * 0.3, h * 0.5, w * 0.36, h * 0.46);
        setColour(cr, darker(pal::leaf, 0.3));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The leaf begins at 0.34 w, slightly before the stalk ends at 0.36 w, and is drawn over
        // it, so no gap shows at the join.
        leaf(cr, w * 0.34, h * 0.48, w * 0.96, h * 0.18, 15, lighter(k.body, 0.15));
        break;
    case kPlant + 1:  // a curly vine with a little flower
        cairo_move_to(cr, 4, h * 0.6);
        cairo_curve_to(cr, w * 0.4, h * 0.9, w * 0.7, h * 0.6, w * 0.62, h * 0.36);
        // The second curve leaves the joint at (0.62 w, 0.36 h) in nearly the direction in which
        // the first arrives. That keeps the vine smooth; moving one of the neighbouring control
        // points alone would make a kink.
        cairo_curve_to(cr, w * 0.58, h * 0.2, w * 0.8, h * 0.12, w * 0.86, h * 0.3);
        tube(cr, hex(0x4CAF50), 5, 9);
        leaf(cr, w * 0.3, h * 0.72, w * 0.34, h * 0.96, 6, pal::leaf);
        flower(cr, w * 0.84, h * 0.32, 8, k.accent);
        break;
    default:  // a thin bug arm with a two-fingered glove
        cairo_move_to(cr, 6, h * 0.7);
        cairo_line_to(cr, w * 0.4, h * 0.46);
        cairo_line_to(cr, w * 0.68, h * 0.54);
        tube(cr, k.body, 5, 10);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, w * 0.7, h * 0.54);
            cairo_line_to(cr, w * 0.88, h * 0.5 + s * 9);
            tube(cr, k.accent, 6, 11);
        }
        break;
    }
}

void leg(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // The leg stands 4 pixels left of the middle because the feet reach out to the right. Several
    // shapes add those 4 back: the yeti's foot at cx + 4 is centred in the box and extends 19
    // pixels to both sides.
    const double cx = w / 2 - 4;
    switch (v) {
    case kRobot:  // a pole on a wheel
        roundedRect(cr, cx - 6, 4, 12, h * 0.66, 5);
        shade(cr, kSteel, L);
        for (double y : {h * 0.2, h * 0.45}) {
            roundedRect(cr, cx - 9, y, 18, 6, 3);
            shade(cr, k.accent, 1.5);
        }
        // Wheels and feet are measured up from the bottom edge in pixels, so they keep touching
        // the ground in a box of another height. This wheel ends at h - 17 + 15 = h - 2, and the
        // yeti's foot also ends at h - 2, which leaves a little room for the outline.
        ellipsePath(cr, cx + 2, h - 17, 15, 15);
        shade(cr, hex(0x4A4E69), L);
        ellipsePath(cr, cx + 2, h - 17, 6, 6);
        shade(cr, k.accent, 2);
        break;
    case kYeti:  // a furry leg with a big foot
        furPath(cr, cx, h * 0.38, 11, h * 0.36);
        shade(cr, k.body, L);
        ellipsePath(cr, cx + 4, h - 13, 19, 11);
        shade(cr, k.body, L);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, cx - 4 + i * 8, h - 9, 3, 3);
            setColour(cr, k.belly);
            cairo_fill(cr);
        }
        break;
    case kPlant:  // a root leg ending in wiggly toes
        cairo_move_to(cr, cx, 4);
        cairo_curve_to(cr, cx - 8, h * 0.3, cx + 8, h * 0.6, cx, h * 0.8);
        tube(cr, hex(0xB07A4A), 10, 16);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx, h * 0.8);
            // The toes end at cx - 12, cx + 4 and cx + 20. As cx is 4 left of the middle, that is
            // 16 to the left, the middle itself, and 16 to the right.
            cairo_curve_to(cr, cx + i * 8, h * 0.9, cx + i * 14, h * 0.86, cx + i * 16 + 4, h - 5);
            tube(cr, hex(0xB07A4A), 4, 7);
        }
        break;
    default:  // a space boot with a little jet
        roundedRect(cr, cx - 7, 4, 14, h * 0.6, 6);
        shade(cr, k.body, L);
        roundedRect(cr, cx - 12, h * 0.56, 26, h * 0.3, 9);
        shade(cr, pal::white, L);
        roundedRect(cr, cx - 12, h * 0.62, 26, 6, 3);
        shade(cr, k.accent, 1.5);
        // The flame's tip lies at 0.84 h - 1 and the boot ends at 0.86 h, so the two overlap
        // slightly and the jet seems to come out of the sole.
        flame(cr, cx + 1, h - 1, 18, h * 0.16);
        break;
    }
}

void horn(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // Horns stand on the bottom edge of the box: their lowest points are near h - 3, and that end
    // meets the head.
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a lightning-bolt antenna
        cairo_move_to(cr, cx - 2, h - 3);
        cairo_line_to(cr, cx - 2, h * 0.6);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 4, 4);
        cairo_line_to(cr, cx - 10, h * 0.4);
        cairo_line_to(cr, cx, h * 0.4);
        cairo_line_to(cr, cx - 6, h * 0.66);
        cairo_line_to(cr, cx + 12, h * 0.3);
        cairo_line_to(cr, cx + 2, h * 0.3);
        cairo_close_path(cr);
        shade(cr, pal::sun, 2.5);
        break;
    case kDragon:  // a pointed horn with rings
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12, h - 3);
        cairo_curve_to(cr, cx - 10, h * 0.5, cx + 4, h * 0.2, cx + 12, 4);
        cairo_curve_to(cr, cx + 10, h * 0.4, cx + 12, h * 0.7, cx + 12, h - 3);
        cairo_close_path(cr);
        shade(cr, pal::cream, L);
        setColour(cr, darker(pal::cream, 0.35));
        cairo_set_line_width(cr, 2);
        for (int i = 1; i <= 3; ++i) {
            const double y = h - i * h * 0.2;
            // The rings lie at 0.8, 0.6 and 0.4 of the height. The left ends move in by 2.5 pixels
            // per ring because the horn's left side leans to the right, while the right side is
            // nearly upright and its ends stay at cx + 11.
            cairo_move_to(cr, cx - 10 + i * 2.5, y);
            cairo_line_to(cr, cx + 11, y - 2);
            cairo_stroke(cr);
        }
        break;
    case kPlant:  // a little sprout with two leaves
        cairo_move_to(cr, cx, h - 3);
        cairo_curve_to(cr, cx - 4, h * 0.7, cx + 4, h * 0.5, cx, h * 0.36);
        tube(cr, hex(0x4CAF50), 4, 8);
        leaf(cr, cx, h * 0.38, cx - w * 0.42, h * 0.12, 8, pal::leaf);
        leaf(cr, cx, h * 0.38, cx + w * 0.42, h * 0.2, 8, lighter(pal::leaf, 0.2));
        break;
    case kPlant + 1:  // a spotty toadstool
        roundedRect(cr, cx - 6, h * 0.45, 12, h * 0.52, 5);
        shade(cr, pal::cream, L * 0.8);
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to two pi pass over the top, so this is the
        // upper half of a circle, and closing the path adds the flat underside. The cap's base at
        // 0.5 h covers the stalk, which starts at 0.45 h.
        cairo_arc(cr, cx, h * 0.5, w * 0.44, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(cr, pal::red, L);
        // Here x is an offset from the middle as a share of w, and y is a share of h counted from
        // the top of the box.
        for (const Pt &p : {Pt{-0.2, 0.34}, Pt{0.16, 0.24}, Pt{0.06, 0.42}})
            ellipsePath(cr, cx + p.x * w, h * p.y, 3.5, 3), setColour(cr, pal::white), cairo_fill(cr);
        break;
    default:  // a bug's feeler ending in a star
        cairo_move_to(cr, cx - 6, h - 3);
        cairo_curve_to(cr, cx - 8, h * 0.5, cx + 10, h * 0.5, cx + 4, h * 0.26);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The star is centred just above the end of the feeler and is drawn after it, so the end
        // of the line disappears under the star.
        starPath(cr, cx + 4, h * 0.22, 11, 5, 5, -0.3);
        shade(cr, k.accent, 2.5);
        break;
    }
}

// --- hats, tails, accessories -------------------------------------------------------

void hat(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // Hats sit on the bottom edge, and their widths are fixed pixels instead of shares of w. The
    // widest, the mushroom cap, spans 80 pixels plus its outline, so a narrower box would cut it
    // off.
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a funnel hat with a little light
        cairo_move_to(cr, cx - 8, 12);
        cairo_line_to(cr, cx + 8, 12);
        cairo_line_to(cr, cx + 30, h - 8);
        cairo_line_to(cr, cx - 30, h - 8);
        cairo_close_path(cr);
        shade(cr, kSteel, L);
        ellipsePath(cr, cx, 10, 7, 7);
        shade(cr, pal::red, 2);
        roundedRect(cr, cx - 34, h - 14, 68, 9, 4);
        shade(cr, k.accent, 2);
        break;
    case kYeti:  // a woolly hat with a bobble
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 12, 32, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.accent);
        for (int i = 0; i < 3; ++i) {
            // The stripes span the whole box and the clip cuts them to the dome. They lie 24, 34
            // and 44 pixels above the bottom; the dome's top is also at h - 44, so the third one
            // colours the crown.
            cairo_rectangle(cr, 0, h - 24 - i * 10, w, 4);
            setColour(cr, pal::white, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 12, 32, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        setColour(cr, outlineOf(k.accent));
        cairo_set_line_width(cr, L);
        cairo_stroke(cr);
        roundedRect(cr, cx - 36, h - 16, 72, 12, 6);
        shade(cr, pal::white, L * 0.8);
        // The bobble is fixed to the top of the box and the dome to the bottom. The bobble ends
        // near y = 21 and the dome starts at h - 44, so they meet as long as h is not much above
        // 65.
        blobPath(cr, cx, 11, 10, 10, 0.15, 7);
        shade(cr, pal::white, L * 0.8);
        break;
    case kYeti + 1:  // earmuffs
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 14, 30, M_PI * 1.05, M_PI * 1.95);
        setColour(cr, outlineOf(k.extra));
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setColour(cr, k.extra);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The muffs come after the band and cover its ends, which lie almost 30 pixels to either
        // side of the middle.
        for (int s = -1; s <= 1; s += 2) {
            blobPath(cr, cx + s * 32, h - 16, 12, 13, 0.12, 8);
            shade(cr, k.accent, L);
        }
        break;
    case kDragon:  // a knight's helmet with a plume
        // The plume is drawn first so that the helmet's dome stands in front of it.
        cairo_move_to(cr, cx - 4, h * 0.3);
        cairo_curve_to(cr, cx - 10, 4, cx + 20, 0, cx + 30, 10);
        cairo_curve_to(cr, cx + 16, 10, cx + 8, 16, cx + 6, h * 0.3);
        cairo_close_path(cr);
        shade(cr, k.extra, L * 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 6, 28, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(cr, kSteel, L);
        roundedRect(cr, cx - 30, h - 14, 60, 9, 3);
        shade(cr, pal::gold, 2);
        break;
    case kPlant:  // a crown of petals
        for (int i = 0; i < 7; ++i) {
            // Seven petals fan over the upper half circle. The added half step centres them: the
            // first is at about 193 degrees, the fourth straight up at 270 and the last at about
            // 347. Each runs from 8 to 34 pixels out, and the disc drawn afterwards covers the
            // inner ends.
            const double a = M_PI + (i + 0.5) * M_PI / 7;
            const double px = cx + std::cos(a) * 26, py = h - 10 + std::sin(a) * 26;
            leafPath(cr, cx + std::cos(a) * 8, h - 10 + std::sin(a) * 8, px + std::cos(a) * 8, py + std::sin(a) * 8, 9);
            shade(cr, i % 2 ? k.accent : lighter(k.accent, 0.4), 2.5);
        }
        ellipsePath(cr, cx, h - 10, 14, 8);
        shade(cr, k.belly, L);
        break;
    case kPlant + 1:  // a mushroom cap
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 40, h - 8);
        cairo_curve_to(cr, cx - 36, 4, cx + 36, 4, cx + 40, h - 8);
        cairo_close_path(cr);
        shade(cr, k.extra, L);
        // These spots are in pixels, unlike the toadstool's shares: x from the middle and y from
        // the top of the box. The lowest reaches y = 43 and the cap's edge is at h - 8, so the box
        // should be more than 51 high.
        for (const Pt &p : {Pt{-20, 26}, Pt{4, 16}, Pt{22, 30}, Pt{-4, 38}})
            ellipsePath(cr, cx + p.x, p.y, 6, 5), setColour(cr, pal::white), cairo_fill(cr);
        break;
    default:  // a bubble space helmet's dome with a ring
        ellipsePath(cr, cx, h * 0.56, 34, h * 0.44);
        // The glass is filled at 0.45 opacity, so what has been drawn beneath shows through. The
        // fill preserves the path so that the rim can follow the same ellipse.
        setColour(cr, lighter(kGlow, 0.6), 0.45);
        cairo_fill_preserve(cr);
        setColour(cr, outlineOf(kGlow));
        cairo_set_line_width(cr, L);
        cairo_stroke(cr);
        gloss(cr, cx - 24, h * 0.22, 18, 12, 0.9);
        roundedRect(cr, cx - 38, h - 12, 76, 10, 5);
        shade(cr, k.accent, 2);
        break;
    }
}

void tail(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a cable ending in a plug
        // Tails grow upwards: the end that joins the body is at the bottom, near h - 4, and the
        // tip is near the top.
        cairo_move_to(cr, cx - 6, h - 4);
        cairo_curve_to(cr, cx + 18, h * 0.7, cx - 18, h * 0.45, cx, h * 0.26);
        tube(cr, hex(0x4A4E69), 5, 9);
        roundedRect(cr, cx - 9, h * 0.1, 18, 16, 4);
        shade(cr, k.accent, L);
        for (int s = -1; s <= 1; s += 2) {
            // The prongs are centred 4 pixels to either side, hence the 1.5 taken off for half
            // their width. They start at y = 2 and are 0.1 h long, so they reach 2 pixels into the
            // plug, whose top is at 0.1 h.
            roundedRect(cr, cx + s * 4 - 1.5, 2, 3, h * 0.1, 1);
            flatOutlined(cr, pal::sun, pal::ink, 1);
        }
        break;
    case kPlant:  // a vine with leaves
        cairo_move_to(cr, cx - 4, h - 4);
        cairo_curve_to(cr, cx + 16, h * 0.6, cx - 16, h * 0.3, cx + 4, h * 0.08);
        tube(cr, hex(0x4CAF50), 6, 10);
        for (int i = 0; i < 3; ++i) {
            // Leaves sprout at 0.75, 0.51 and 0.27 of the height: right, left, then right again.
            const double y = h * (0.75 - i * 0.24), s = i % 2 ? -1 : 1;
            leaf(cr, cx, y, cx + s * 18, y - 10, 6, lighter(k.body, 0.2));
        }
        break;
    default:  // a bug's stinger with bands
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 14, h - 4);
        cairo_curve_to(cr, cx - 16, h * 0.5, cx - 2, h * 0.2, cx + 4, 4);
        cairo_curve_to(cr, cx + 8, h * 0.3, cx + 16, h * 0.6, cx + 14, h - 4);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.accent);
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, 0, h * (0.4 + i * 0.15), w, h * 0.06);
            setColour(cr, pal::ink, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        // This repeats the path above point for point, because filling the bands used it up. The
        // two copies have to stay equal, or the outline parts from the coloured shape.
        cairo_move_to(cr, cx - 14, h - 4);
        cairo_curve_to(cr, cx - 16, h * 0.5, cx - 2, h * 0.2, cx + 4, 4);
        cairo_curve_to(cr, cx + 8, h * 0.3, cx + 16, h * 0.6, cx + 14, h - 4);
        cairo_close_path(cr);
        setColour(cr, outlineOf(k.accent));
        cairo_set_line_width(cr, L);
        cairo_stroke(cr);
        break;
    }
}

void accessory(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a cog
        gearPath(cr, cx, cy, h * 0.46, 8);
        shade(cr, k.accent, L * 0.8);
        ellipsePath(cr, cx, cy, h * 0.16, h * 0.16);
        flatOutlined(cr, pal::white, outlineOf(k.accent), 2);
        break;
    case kRobot + 1:  // a spanner
        cairo_move_to(cr, cx - w * 0.3, cy);
        cairo_line_to(cr, cx + w * 0.26, cy);
        tube(cr, kSteel, 8, 13);
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.32;
            ellipsePath(cr, ex, cy, h * 0.3, h * 0.3);
            shade(cr, kSteel, L * 0.8);
            // The slot opens outwards: on the left head it runs from the centre to the left, on
            // the right head from the centre to the right. Its length of 0.34 h is more than the
            // head's radius of 0.3 h, so it cuts through the rim as well.
            roundedRect(cr, ex + (s < 0 ? -h * 0.34 : 0), cy - h * 0.1, h * 0.34, h * 0.2, 1);
            // Clearing makes the pixels transparent, and that includes whatever was on the surface
            // before the spanner. The operator is set back straight after the fill; left in place,
            // it would make later drawing erase too.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        break;
    case kRobot + 2:  // a battery
        roundedRect(cr, cx - w * 0.32, cy - h * 0.3, w * 0.6, h * 0.6, 5);
        shade(cr, k.extra, L * 0.8);
        roundedRect(cr, cx + w * 0.28, cy - h * 0.12, w * 0.06, h * 0.24, 2);
        shade(cr, kSteel, 1.5);
        cairo_move_to(cr, cx - 2, cy - h * 0.2);
        cairo_line_to(cr, cx - 8, cy + 2);
        cairo_line_to(cr, cx + 2, cy - 1);
        cairo_line_to(cr, cx - 3, cy + h * 0.2);
        setColour(cr, pal::sun);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case kYeti:  // a striped scarf
        cairo_move_to(cr, w * 0.08, cy - 2);
        cairo_curve_to(cr, w * 0.35, cy + 6, w * 0.65, cy + 6, w * 0.92, cy - 2);
        // The dashed stroke below sets no path of its own, so it depends on this call, with true
        // as its last argument, leaving the curve in place.
        tube(cr, k.accent, h * 0.34, h * 0.34 + 5, true);
        setColour(cr, pal::white);
        {
            const double dashes[] = {6, 8};
            cairo_set_dash(cr, dashes, 2, 0);
            // Flat ends keep the stripes 6 long and the gaps 8. Round ends would add half the line
            // width at both ends of a dash, 0.3 h in all, and close the gaps once h is about 27.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_set_line_width(cr, h * 0.3);
            cairo_stroke(cr);
            // No save and restore surrounds this case, so the dash pattern and the line ends are
            // put back by hand. Otherwise the next line drawn with this context would be dashed
            // and flat-ended.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        }
        roundedRect(cr, w * 0.62, cy, w * 0.12, h * 0.46, 3);
        shade(cr, k.accent, 2);
        break;
    case kYeti + 1:  // a snowflake
        setColour(cr, k.extra);
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3, r = h * 0.44;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            const double bx = cx + r * 0.6 * std::cos(a), by = cy + r * 0.6 * std::sin(a);
            // Each arm carries two barbs that branch off at 60 percent of its length, 0.8 radians
            // to either side. All the pieces are gathered into one path and stroked together after
            // the loop.
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + r * 0.3 * std::cos(a + s * 0.8), by + r * 0.3 * std::sin(a + s * 0.8));
            }
        }
        cairo_stroke(cr);
        break;
    case kDragon:  // a sparkling gem
        cairo_new_path(cr);
        cairo_move_to(cr, cx - h * 0.5, cy - h * 0.12);
        cairo_line_to(cr, cx - h * 0.26, cy - h * 0.4);
        cairo_line_to(cr, cx + h * 0.26, cy - h * 0.4);
        cairo_line_to(cr, cx + h * 0.5, cy - h * 0.12);
        cairo_line_to(cr, cx, cy + h * 0.44);
        cairo_close_path(cr);
        shade(cr, k.extra, L * 0.8);
        // The sparkle lies outside the gem, 0.62 h from the middle, so this style needs a box
        // clearly wider than it is high.
        twinkleStar(cr, cx + h * 0.62, cy - h * 0.3, 5, pal::white);
        break;
    case kDragon + 1:  // a gold coin
        ellipsePath(cr, cx, cy, h * 0.42, h * 0.42);
        shade(cr, pal::gold, L * 0.8);
        starPath(cr, cx, cy, h * 0.2, h * 0.09, 5, -M_PI / 2);
        shadeNoOutline(cr, pal::sun);
        break;
    case kDragon + 2:  // a little flame
        flame(cr, cx, h - 2, h * 0.7, h - 4);
        break;
    case kPlant:  // a ladybird
        // The head goes first and is partly covered by the body: it reaches from 0.18 h to 0.54 h
        // to the right, while the body ends at 0.4 h. The ladybird therefore faces right.
        ellipsePath(cr, cx + h * 0.36, cy, h * 0.18, h * 0.18);
        shade(cr, pal::ink, 1.5);
        ellipsePath(cr, cx, cy, h * 0.4, h * 0.36);
        shade(cr, pal::red, L * 0.8);
        cairo_move_to(cr, cx - h * 0.4, cy);
        cairo_line_to(cr, cx + h * 0.4, cy);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The spots set no colour of their own and rely on the ink set for the line across the
        // back still being current. A colour change in between would repaint them.
        for (const Pt &p : {Pt{-0.18, -0.16}, Pt{0.12, -0.18}, Pt{-0.1, 0.18}, Pt{0.16, 0.16}})
            ellipsePath(cr, cx + p.x * h, cy + p.y * h, h * 0.07, h * 0.07), cairo_fill(cr);
        break;
    case kPlant + 1:  // a bee
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, cx + s * h * 0.14, cy - h * 0.26, h * 0.14, h * 0.2);
            flatOutlined(cr, lighter(kGlow, 0.7), pal::ink, 1.5);
        }
        ellipsePath(cr, cx, cy + 2, h * 0.42, h * 0.28);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, pal::sun);
        for (int i = -1; i <= 1; i += 2) {
            // The stripes are 5 wide, centred 0.12 h to either side of the middle, and as high as
            // the box. The clip rounds them off to the shape of the bee's body.
            cairo_rectangle(cr, cx + i * h * 0.12 - 2.5, 0, 5, h);
            setColour(cr, pal::ink);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        ellipsePath(cr, cx, cy + 2, h * 0.42, h * 0.28);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case kPlant + 2:  // a watering can
        roundedRect(cr, cx - h * 0.4, cy - h * 0.26, h * 0.6, h * 0.6, 4);
        shade(cr, k.extra, L * 0.8);
        cairo_move_to(cr, cx + h * 0.18, cy + h * 0.2);
        cairo_line_to(cr, cx + h * 0.64, cy - h * 0.3);
        tube(cr, k.extra, 3, 6);
        // The new path makes the handle stand alone, since cairo_arc draws a line from the current
        // point when there is one. The handle is centred over the can, whose middle is at cx - 0.1
        // h.
        cairo_new_path(cr);
        cairo_arc(cr, cx - h * 0.1, cy - h * 0.26, h * 0.2, M_PI, 2 * M_PI);
        setColour(cr, outlineOf(k.extra));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kBug:  // a ringed planet
        ellipsePath(cr, cx, cy, h * 0.3, h * 0.3);
        shade(cr, k.extra, L * 0.8);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 1, 0.28);
        cairo_arc(cr, 0, 0, h * 0.56, 0, 2 * M_PI);
        // The ring's points were already converted when the arc was added, so the flattened,
        // tilted ellipse survives the restore. Stroking after it gives an even line of 3; under
        // the scale of 0.28 the line would thin to less than 1 pixel in places.
        cairo_restore(cr);
        setColour(cr, k.accent);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case kBug + 1:  // a little rocket
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The rocket is described standing upright with its nose at -0.9 h, and the quarter turn
        // makes it fly to the right. Its length therefore lies along the width of the box, and the
        // nose needs w to be at least 1.8 h.
        cairo_rotate(cr, M_PI / 2);
        // The flame is drawn before the hull. Its tip at 0.44 h lies just inside the hull's end at
        // 0.46 h, so the hull covers the join.
        flame(cr, 0, h * 0.8, h * 0.3, h * 0.36);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -h * 0.9);
        cairo_curve_to(cr, h * 0.28, -h * 0.5, h * 0.24, h * 0.1, h * 0.18, h * 0.46);
        cairo_line_to(cr, -h * 0.18, h * 0.46);
        cairo_curve_to(cr, -h * 0.24, h * 0.1, -h * 0.28, -h * 0.5, 0, -h * 0.9);
        cairo_close_path(cr);
        shade(cr, pal::white, L * 0.7);
        ellipsePath(cr, 0, -h * 0.2, h * 0.1, h * 0.1);
        shade(cr, kGlow, 1.5);
        cairo_restore(cr);
        break;
    default:  // a shooting star
        cairo_move_to(cr, w * 0.1, cy + h * 0.2);
        cairo_line_to(cr, cx, cy);
        tube(cr, k.accent, 4, 4);
        starPath(cr, cx + h * 0.2, cy - h * 0.06, h * 0.42, h * 0.18, 5, -0.2);
        shade(cr, pal::sun, L * 0.8);
        break;
    }
}

}  // namespace

// Hands the box on to the function for the given kind, which picks the style; a kind not listed
// draws nothing. Many styles begin with a plain move and no new path, so the context must arrive
// without a current path, or the leftovers are drawn as well. Colour and line width are left as
// the last step set them, so a caller that needs its own has to save them.
void drawThemedPart(cairo_t *cr, PartKind kind, int variant, const MonsterLook &look, double w, double h) {
    switch (kind) {
    case PartKind::Body: body(cr, variant, look, w, h); break;
    case PartKind::Eyes: eyes(cr, variant, look, w, h); break;
    case PartKind::Mouth: mouth(cr, variant, look, w, h); break;
    case PartKind::Nose: nose(cr, variant, look, w, h); break;
    case PartKind::Arm: arm(cr, variant, look, w, h); break;
    case PartKind::Leg: leg(cr, variant, look, w, h); break;
    case PartKind::Horn: horn(cr, variant, look, w, h); break;
    case PartKind::Hat: hat(cr, variant, look, w, h); break;
    case PartKind::Tail: tail(cr, variant, look, w, h); break;
    case PartKind::Accessory: accessory(cr, variant, look, w, h); break;
    }
}
