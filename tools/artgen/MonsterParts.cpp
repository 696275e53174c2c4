/*
 * Draws one part of a monster into a box of w by h on a Cairo context, where y grows downward.
 * Control enters at drawPart, which saves the context, flips it if asked and looks up a drawer by
 * kind, from the table here for low style numbers or from the themed one for high numbers. Each
 * drawer here switches on the style number, and its default takes whatever no case claims. Within
 * a style, paint goes on from back to front, so the order of the steps decides what hides what.
 * Sizes mix fractions of the box with plain pixels, so a picture changes its proportions, not just
 * its scale, when the box changes.
 */
#include "MonsterParts.h"

#include "Scenery.h"
#include "ThemedParts.h"

#include <cmath>

namespace {

constexpr double L = kPartOutline;
// Mouth and tongue colours are fixed here instead of coming from MonsterLook, so they stay the
// same whatever the monster's palette.
const Rgb kMouth = hex(0x7A1F3D);
const Rgb kTongue = hex(0xFF7A8A);

}  // namespace

// The pupil's centre moves by 0.35 r along the look, and it is 0.48 r wide to each side. With r =
// 20 and lookX = 1 it sits 7 to the right and its edge reaches 16.6, still inside the white.
// Values beyond -1 to 1 would push it over the rim. Positive lookY looks down.
void eyeBall(cairo_t *cr, double cx, double cy, double r, double lookX, double lookY) {
    ellipsePath(cr, cx, cy, r, r * 1.05);
    flatOutlined(cr, pal::white, pal::ink, L * 0.9);
    ellipsePath(cr, cx + lookX * r * 0.35, cy + lookY * r * 0.35, r * 0.48, r * 0.52);
    setColour(cr, pal::ink);
    cairo_fill(cr);
    // The highlight is offset from the pupil, not from the eyeball, so it travels with the look
    // but keeps to the pupil's upper left.
    ellipsePath(cr, cx + lookX * r * 0.35 - r * 0.16, cy + lookY * r * 0.35 - r * 0.2, r * 0.16, r * 0.16);
    setColour(cr, pal::white);
    cairo_fill(cr);
}

namespace {

// --- bodies -------------------------------------------------------------------------

void spots(cairo_t *cr, double w, double h, Rgb colour, unsigned seed) {
    // Centres stay in the middle of the box, at x from 50 to 150 when w is 200, but the radius is
    // 5 to 10 pixels whatever the box size. Nothing here stops a spot from crossing the body's
    // edge, so the caller has to set a clip first.
    Dice dice(seed);
    for (int i = 0; i < 6; ++i) {
        const double r = dice.range(5, 10);
        ellipsePath(cr, dice.range(0.25, 0.75) * w, dice.range(0.3, 0.8) * h, r, r * 0.85);
        setColour(cr, colour, 0.75);
        cairo_fill(cr);
    }
}

// Styles 0 to 3 have cases of their own, and 4 to 9 all end up as the gumdrop, since drawPart
// sends 10 and above elsewhere. Patches, spots and stripes take k.belly; the rest of the body
// takes k.body.
void body(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case 0:  // round and bouncy, with a belly
        blobPath(cr, cx, h * 0.52, w * 0.45, h * 0.45, 0.035, 6, 0.4);
        shade(cr, k.body, L);
        ellipsePath(cr, cx, h * 0.62, w * 0.26, h * 0.26);
        shade(cr, k.belly, L * 0.7);
        break;
    case 1:  // a tall egg with spots
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.04);
        // The control points lie level with the end points, so the two halves meet smoothly at top
        // and bottom. They also lie well outside the curve: halfway along, the side is at 0.815 w,
        // although the controls stand at 0.86 w and 0.98 w.
        cairo_curve_to(cr, w * 0.86, h * 0.04, w * 0.98, h * 0.96, cx, h * 0.96);
        cairo_curve_to(cr, w * 0.02, h * 0.96, w * 0.14, h * 0.04, cx, h * 0.04);
        cairo_close_path(cr);
        cairo_save(cr);
        // The clip keeps the spots inside the egg, and the preserving form leaves the path in
        // place for the shading that follows. The save around it matters because a Cairo clip can
        // only be narrowed, so the restore is what lifts it again.
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.body);
        spots(cr, w, h, k.belly, 5);
        cairo_restore(cr);
        // The egg is traced a second time because painting the spots used up the first path, and
        // cairo_restore does not bring a path back. The outline waits until the clip is gone;
        // under the clip, the half of the stroke that lies outside the edge would be cut off. Keep
        // both tracings identical.
        cairo_move_to(cr, cx, h * 0.04);
        cairo_curve_to(cr, w * 0.86, h * 0.04, w * 0.98, h * 0.96, cx, h * 0.96);
        cairo_curve_to(cr, w * 0.02, h * 0.96, w * 0.14, h * 0.04, cx, h * 0.04);
        cairo_close_path(cr);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, L);
        cairo_stroke(cr);
        break;
    case 2:  // a soft box with stripes
        roundedRect(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.86, 26);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.body);
        // Stripes start at 0.26, 0.44, 0.62 and 0.80 of the height, and the last ends at 0.87,
        // above the box's lower edge at 0.94. They run the full width and rely on the clip to trim
        // them to the rounded sides.
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, 0, h * (0.26 + i * 0.18), w, h * 0.07);
            setColour(cr, k.belly, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        roundedRect(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.86, 26);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, L);
        cairo_stroke(cr);
        break;
    case 3: {  // a fluffy bean with a tuft of hair
        // The tuft goes on before the body so that the blob covers the roots: the strands start at
        // 0.2 h, while the top of the blob is near 0.17 h.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * 10, h * 0.2);
            cairo_curve_to(cr, cx + i * 12, h * 0.06, cx + i * 22, h * 0.02, cx + i * 26 + 4, h * 0.05);
            tube(cr, k.body, 3.5, 7);
        }
        blobPath(cr, cx, h * 0.57, w * 0.44, h * 0.4, 0.07, 11, 0.0);
        shade(cr, k.body, L);
        ellipsePath(cr, cx, h * 0.66, w * 0.22, h * 0.2);
        shade(cr, k.belly, L * 0.7);
        break;
    }
    default: {  // a gumdrop: narrow on top, wide at the bottom
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.05);
        cairo_curve_to(cr, w * 0.72, h * 0.05, w * 0.96, h * 0.7, w * 0.94, h * 0.86);
        cairo_curve_to(cr, w * 0.92, h * 0.98, w * 0.08, h * 0.98, w * 0.06, h * 0.86);
        cairo_curve_to(cr, w * 0.04, h * 0.7, w * 0.28, h * 0.05, cx, h * 0.05);
        cairo_close_path(cr);
        shade(cr, k.body, L);
        ellipsePath(cr, cx, h * 0.7, w * 0.3, h * 0.18);
        shade(cr, k.belly, L * 0.7);
        break;
    }
    }
    // One highlight at the upper left serves all the body styles, so a new style should have some
    // body there for it to fall on.
    gloss(cr, w * 0.18, h * 0.14, w * 0.32, h * 0.14, 0.45);
}

// --- eyes ---------------------------------------------------------------------------

void eyes(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // With y pointing down, a positive last argument to eyeBall looks downward. In the first style
    // the left eye, at (0.8, 0.5), looks right and down while the other looks left and up.
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case 0:  // two googly eyes, looking two ways
        eyeBall(cr, cx - w * 0.22, cy, h * 0.4, 0.8, 0.5);
        eyeBall(cr, cx + w * 0.24, cy + 2, h * 0.34, -0.6, -0.7);
        break;
    case 1:  // one big eye with lashes
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 3);
        // An angle of -pi/2 points straight up, and the five lashes fan out from it in steps of
        // 0.38 radians, so the outermost lean about 44 degrees to each side. The eye is painted
        // afterwards, over anything that reaches into it.
        for (int i = -2; i <= 2; ++i) {
            const double a = -M_PI / 2 + i * 0.38;
            cairo_move_to(cr, cx + h * 0.4 * std::cos(a), cy + h * 0.4 * std::sin(a));
            cairo_line_to(cr, cx + h * 0.55 * std::cos(a), cy + h * 0.55 * std::sin(a) + 1);
            cairo_stroke(cr);
        }
        ellipsePath(cr, cx, cy + 3, w * 0.34, h * 0.38);
        flatOutlined(cr, pal::white, pal::ink, L);
        ellipsePath(cr, cx + 3, cy + 5, h * 0.24, h * 0.24);
        shade(cr, k.accent, 2);
        ellipsePath(cr, cx + 3, cy + 5, h * 0.12, h * 0.12);
        setColour(cr, pal::ink);
        cairo_fill(cr);
        ellipsePath(cr, cx - 1, cy + 1, 3, 3);
        setColour(cr, pal::white);
        cairo_fill(cr);
        break;
    case 2:  // three little eyes in a row
        // The middle eye sits 4 higher and the outer two 3 lower, which makes an arch. With i *
        // 0.5 as the sideways look, the outer eyes turn outward and the middle one looks straight
        // down.
        for (int i = -1; i <= 1; ++i) eyeBall(cr, cx + i * w * 0.3, cy + (i == 0 ? -4 : 3), h * 0.27, i * 0.5, 0.6);
        break;
    case 3:  // two eyes on wobbly stalks
        // Stepping by 2 visits just -1 and 1, the left and right side. Each stalk is drawn before
        // its eyeball, which hides the end: for h = 100 the stalk stops at y = 38, within a ball
        // centred at 30 with a radius of 26. The minus sign in the look turns both eyes inward.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * 6, h - 3);
            cairo_curve_to(cr, cx + s * 8, h * 0.6, cx + s * w * 0.3, h * 0.7, cx + s * w * 0.28, h * 0.38);
            tube(cr, k.body, 4, 8);
            eyeBall(cr, cx + s * w * 0.28, h * 0.3, h * 0.26, -s * 0.5, -0.3);
        }
        break;
    case 4:  // sleepy, happy half-closed eyes
        for (int s = -1; s <= 1; s += 2) {
            const double ex = cx + s * w * 0.24;
            ellipsePath(cr, ex, cy, h * 0.34, h * 0.34);
            flatOutlined(cr, pal::white, pal::ink, L * 0.9);
            ellipsePath(cr, ex, cy + 4, h * 0.18, h * 0.18);
            setColour(cr, pal::ink);
            cairo_fill(cr);
            // The droopy lid.
            cairo_new_path(cr);
            // From pi to 2 pi is the upper half of the circle, as y points down, and closing the
            // path gives the lid its straight lower edge. The lid must follow the pupil, because
            // it covers the pupil's top. Clearing the path beforehand matters too: cairo_arc draws
            // a line from any current point to its start.
            cairo_arc(cr, ex, cy, h * 0.34, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            flatOutlined(cr, k.body, outlineOf(k.body), L * 0.9);
            cairo_move_to(cr, ex - h * 0.3, cy + 1);
            cairo_line_to(cr, ex + h * 0.3, cy + 1);
            setColour(cr, pal::ink);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        break;
    default:  // heart-shaped glasses
        for (int s = -1; s <= 1; s += 2) {
            heartPath(cr, cx + s * w * 0.24, cy + 4, h * 0.62);
            shade(cr, k.extra, L);
            gloss(cr, cx + s * w * 0.24 - 10, cy - 8, 10, 6, 0.8);
        }
        cairo_move_to(cr, cx - 8, cy - 2);
        cairo_curve_to(cr, cx - 3, cy - 6, cx + 3, cy - 6, cx + 8, cy - 2);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    }
}

// --- mouths -------------------------------------------------------------------------

void mouthShape(cairo_t *cr, double x0, double x1, double top, double bottom) {
    // The lower lip never gets as far as `bottom`, since a cubic with both controls at that height
    // covers three quarters of the way. The big grin passes 0.2 h and 1.15 h, so its deepest point
    // is 0.2 + 0.75 * 0.95 = 0.9125 of the height, inside the box. By the same rule the upper lip
    // sags by 3, not 4.
    const double w = x1 - x0;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    cairo_curve_to(cr, x0 + w * 0.2, top + 4, x1 - w * 0.2, top + 4, x1, top);
    cairo_curve_to(cr, x1 - w * 0.05, bottom, x0 + w * 0.05, bottom, x0, top);
    cairo_close_path(cr);
}

// The look is unnamed because no mouth uses it, but the parameter has to stay: drawPart's table
// needs the same signature for all its drawers.
void mouth(cairo_t *cr, int v, const MonsterLook &, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case 0:  // a big grin with two teeth
        mouthShape(cr, 4, w - 4, h * 0.2, h * 1.15);
        flatOutlined(cr, kMouth, pal::ink, L);
        // Both teeth are gathered into one path, so a single call fills and outlines the pair.
        roundedRect(cr, cx - 13, h * 0.24, 11, 11, 3);
        roundedRect(cr, cx + 2, h * 0.24, 11, 11, 3);
        flatOutlined(cr, pal::white, pal::ink, 2);
        break;
    case 1:  // laughing, with a tongue
        ellipsePath(cr, cx, h / 2, w * 0.34, h * 0.42);
        flatOutlined(cr, kMouth, pal::ink, L);
        cairo_save(cr);
        // The tongue reaches down to 1.1 h, far past the mouth, so it is clipped. The clip ellipse
        // is 2 smaller than the mouth because the outline takes up 1.75 on the inside of the edge,
        // and the tongue must not paint over it.
        ellipsePath(cr, cx, h / 2, w * 0.34 - 2, h * 0.42 - 2);
        cairo_clip(cr);
        ellipsePath(cr, cx, h * 0.86, w * 0.22, h * 0.24);
        shade(cr, kTongue, 2);
        cairo_restore(cr);
        break;
    case 2:  // a smile with the tongue sticking out
        // Tongue and crease come first and the smile last, so the line of the mouth lies over the
        // tongue.
        cairo_move_to(cr, cx + 4, h * 0.45);
        cairo_curve_to(cr, cx + 4, h * 0.95, cx + 22, h * 0.95, cx + 22, h * 0.45);
        cairo_close_path(cr);
        shade(cr, kTongue, L * 0.8);
        cairo_move_to(cr, cx + 13, h * 0.5);
        cairo_line_to(cr, cx + 13, h * 0.72);
        setColour(cr, darker(kTongue, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        smile(cr, cx, h * 0.35, w * 0.8, h * 0.3, 5, pal::ink);
        break;
    case 3:  // a wavy, silly mouth with one tooth
        cairo_move_to(cr, 6, h * 0.45);
        // Each pass adds one quarter of the wave, with its controls about a third and two thirds
        // of the way along. For w = 92 a quarter is 20 wide, so the first has controls at x = 12.8
        // and 19.4 and ends at 26. Odd quarters arch up to about 0.26 h, even ones dip to about
        // 0.64 h. The second ends exactly at cx, where the tooth hangs.
        for (int i = 1; i <= 4; ++i)
            cairo_curve_to(cr, 6 + (i - 0.66) * (w - 12) / 4, h * (i % 2 ? 0.2 : 0.7),
                           6 + (i - 0.33) * (w - 12) / 4, h * (i % 2 ? 0.2 : 0.7), 6 + i * (w - 12) / 4,
                           h * 0.45);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 5, h * 0.47);
        cairo_line_to(cr, cx + 5, h * 0.47);
        cairo_line_to(cr, cx, h * 0.78);
        cairo_close_path(cr);
        flatOutlined(cr, pal::white, pal::ink, 2);
        break;
    case 4:  // an "oh!" of surprise
        ellipsePath(cr, cx, h / 2, h * 0.3, h * 0.38);
        flatOutlined(cr, kMouth, pal::ink, L);
        ellipsePath(cr, cx, h * 0.62, h * 0.15, h * 0.12);
        setColour(cr, kTongue);
        cairo_fill(cr);
        break;
    default:  // buck teeth
        smile(cr, cx, h * 0.25, w * 0.84, h * 0.35, 5, pal::ink);
        roundedRect(cr, cx - 12, h * 0.38, 11, 18, 3);
        roundedRect(cr, cx + 1, h * 0.38, 11, 18, 3);
        flatOutlined(cr, pal::white, pal::ink, 2.2);
        break;
    }
}

// --- noses --------------------------------------------------------------------------

void nose(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case 0:  // a shiny clown nose
        ellipsePath(cr, cx, cy, h * 0.42, h * 0.42);
        shade(cr, pal::red, L);
        gloss(cr, cx - 8, cy - 9, 9, 6, 0.9);
        break;
    case 1:  // a piggy snout
        ellipsePath(cr, cx, cy, w * 0.3, h * 0.42);
        shade(cr, lighter(k.body, 0.3), L);
        ellipsePath(cr, cx - 6, cy, 3, 5);
        ellipsePath(cr, cx + 6, cy, 3, 5);
        setColour(cr, outlineOf(k.body));
        cairo_fill(cr);
        break;
    case 2:  // a long bendy nose with a round tip
        cairo_move_to(cr, 8, cy + 2);
        cairo_curve_to(cr, w * 0.35, cy - 8, w * 0.55, cy + 8, w - 16, cy - 1);
        tube(cr, k.accent, 11, 17);
        // The ball covers the end of the nose, which stops at w - 16. Its own right edge is at w -
        // 3, leaving room for half an outline before the box ends.
        ellipsePath(cr, w - 13, cy - 1, 10, 10);
        shade(cr, k.accent, L);
        gloss(cr, w - 20, cy - 9, 8, 5, 0.8);
        break;
    case 3:  // a small round triangle
        cairo_move_to(cr, cx, 4);
        cairo_line_to(cr, cx + 14, h - 6);
        cairo_line_to(cr, cx - 14, h - 6);
        cairo_close_path(cr);
        // This stroke reaches 3 beyond the path on each side and so makes the small triangle
        // plumper. The preserving form keeps the path, which shade then fills and outlines.
        cairo_set_line_width(cr, 6);
        setColour(cr, darker(k.body, 0.15));
        cairo_stroke_preserve(cr);
        shade(cr, darker(k.body, 0.15), L);
        break;
    default:  // a heart
        heartPath(cr, cx, cy + 2, h * 0.8);
        shade(cr, pal::pink, L);
        break;
    }
}

// --- arms, legs, horns (drawn as the right-hand one; the caller mirrors) -------------

void arm(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // The shoulder is near the left edge and the hand points right in each style, so flipping the
    // box gives the other arm. A new style has to keep to that, or one of the pair will be
    // attached by its hand.
    switch (v) {
    case 0:  // a noodle arm with a mitten, waving
        cairo_move_to(cr, 6, h * 0.7);
        cairo_curve_to(cr, w * 0.35, h * 0.9, w * 0.55, h * 0.55, w * 0.7, h * 0.35);
        tube(cr, k.body, 10, 17);
        ellipsePath(cr, w * 0.76, h * 0.26, 13, 12);
        shade(cr, k.accent, L);
        ellipsePath(cr, w * 0.64, h * 0.2, 5, 7);
        shade(cr, k.accent, L * 0.8);
        break;
    case 1: {  // a curly tentacle with suckers
        std::vector<Pt> spine;
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0;
            spine.push_back({6 + t * (w - 20), h * 0.6 - std::sin(t * 3.2) * h * 0.28});
        }
        // The spine is laid down twice because a stroke uses up its path. The first stroke is 18
        // wide in the outline colour and the second 11 wide in the body colour, which leaves a
        // border of (18 - 11) / 2 = 3.5 on each side, the same as L. Change the two widths
        // together.
        for (size_t i = 0; i < spine.size(); ++i)
            i ? cairo_line_to(cr, spine[i].x, spine[i].y) : cairo_move_to(cr, spine[i].x, spine[i].y);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
        for (size_t i = 0; i < spine.size(); ++i)
            i ? cairo_line_to(cr, spine[i].x, spine[i].y) : cairo_move_to(cr, spine[i].x, spine[i].y);
        setColour(cr, k.body);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
        ellipsePath(cr, spine.back().x + 2, spine.back().y, 8, 8);
        shade(cr, k.body, L * 0.8);
        // Suckers land on points 2, 5, 8 and 11 of the 13, set 3 below the centre line so that
        // they show on the underside.
        for (size_t i = 2; i < spine.size(); i += 3) {
            ellipsePath(cr, spine[i].x, spine[i].y + 3, 3, 2.5);
            setColour(cr, k.belly);
            cairo_fill(cr);
        }
        break;
    }
    default:  // a furry arm with a three-fingered hand
        roundedRect(cr, 4, h * 0.42, w * 0.62, 20, 10);
        shade(cr, k.body, L);
        // Each finger is drawn along the x axis from the palm and turned by -0.55, 0 or 0.55
        // radians, about 31 degrees. Saving and restoring inside the loop keeps one finger's turn
        // from adding to the next. The palm comes last and hides the finger roots.
        for (int i = -1; i <= 1; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w * 0.7, h * 0.42 + 10);
            cairo_rotate(cr, i * 0.55);
            roundedRect(cr, 0, -5, 20, 10, 5);
            shade(cr, k.accent, L * 0.8);
            cairo_restore(cr);
        }
        ellipsePath(cr, w * 0.68, h * 0.42 + 10, 11, 11);
        shade(cr, k.accent, L);
        break;
    }
}

// The leg stands 4 left of the middle because the feet point to the right and need the room.
// Flipped, that makes a left foot.
void leg(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2 - 4;
    switch (v) {
    case 0:  // a stubby leg in a sneaker
        roundedRect(cr, cx - 9, 4, 18, h * 0.7, 9);
        shade(cr, k.body, L);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 14, h * 0.68);
        cairo_curve_to(cr, cx - 14, h * 0.58, cx + 10, h * 0.58, cx + 12, h * 0.7);
        cairo_curve_to(cr, w - 2, h * 0.72, w - 2, h - 4, w - 10, h - 4);
        cairo_line_to(cr, cx - 12, h - 4);
        cairo_curve_to(cr, cx - 16, h - 4, cx - 16, h * 0.75, cx - 14, h * 0.68);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        // Starting at cx - 15 with a width of w - cx + 4, the sole ends at w - 11 whatever cx is,
        // just short of the shoe's lower corner at w - 10.
        roundedRect(cr, cx - 15, h - 12, w - cx + 4, 8, 4);
        flatOutlined(cr, pal::white, outlineOf(k.accent), 2);
        break;
    case 1:  // a leg with a big three-toed foot
        roundedRect(cr, cx - 10, 4, 20, h * 0.72, 10);
        shade(cr, k.body, L);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, cx - 6 + i * 10, h - 12, 9, 9);
            shade(cr, k.body, L);
        }
        // The toes are 10 apart with a radius of 9, so each overlaps the one before. The nails get
        // a loop of their own for that reason: drawn along with its toe, a nail could be touched
        // by the next toe's outline.
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, cx - 6 + i * 10, h - 6, 3, 2.5);
            setColour(cr, pal::white);
            cairo_fill(cr);
        }
        break;
    default:  // a striped sock and a round shoe
        roundedRect(cr, cx - 9, 4, 18, h * 0.74, 8);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, pal::white);
        // Bands 6 high every 12 pixels make stripes and gaps equal. Their positions are fixed,
        // from y = 10 down to 64, and do not stretch with h. The clip trims them to the sock,
        // which is then traced again for its outline.
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, 0, 10 + i * 12, w, 6);
            setColour(cr, k.extra);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        roundedRect(cr, cx - 9, 4, 18, h * 0.74, 8);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, L * 0.8);
        cairo_stroke(cr);
        ellipsePath(cr, cx + 6, h - 13, 18, 10);
        shade(cr, k.accent, L);
        gloss(cr, cx - 6, h - 22, 12, 6, 0.7);
        break;
    }
}

void horn(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case 0:  // a curly horn
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12, h - 3);
        cairo_curve_to(cr, cx - 14, h * 0.4, cx + 4, h * 0.05, cx + 16, h * 0.1);
        cairo_curve_to(cr, cx + 8, h * 0.3, cx + 4, h * 0.6, cx + 10, h - 3);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        setColour(cr, outlineOf(k.accent), 0.6);
        cairo_set_line_width(cr, 2);
        // The ridges climb from the base in fixed steps and shorten with the horn: from 17 across
        // at i = 1 to 14 and then 11. The right end rises 1 more per step than the left, so the
        // tilt grows toward the tip.
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, cx - 12 + i * 2, h - i * 10);
            cairo_line_to(cr, cx + 8 - i * 1, h - i * 11);
            cairo_stroke(cr);
        }
        break;
    case 1:  // an antenna with a bobble
        cairo_move_to(cr, cx - 4, h - 3);
        cairo_curve_to(cr, cx - 6, h * 0.6, cx + 8, h * 0.5, cx + 4, h * 0.32);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        ellipsePath(cr, cx + 4, h * 0.22, 9, 9);
        shade(cr, k.extra, L);
        gloss(cr, cx - 3, h * 0.1, 6, 4, 0.9);
        break;
    case 2:  // a round ear
        ellipsePath(cr, cx, h * 0.55, w * 0.42, h * 0.42);
        shade(cr, k.body, L);
        ellipsePath(cr, cx, h * 0.58, w * 0.24, h * 0.24);
        shade(cr, k.belly, L * 0.6);
        break;
    default:  // a spiral unicorn horn
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 3);
        cairo_curve_to(cr, cx + 4, h * 0.4, cx + 12, h * 0.8, cx + 12, h - 3);
        cairo_line_to(cr, cx - 12, h - 3);
        cairo_curve_to(cr, cx - 12, h * 0.8, cx - 4, h * 0.4, cx, 3);
        cairo_close_path(cr);
        shade(cr, k.extra, L);
        setColour(cr, lighter(k.extra, 0.7));
        cairo_set_line_width(cr, 2.5);
        // Stripes at a quarter, half and three quarters of the height reach 5.5, 8 and 10.5 to
        // each side, widening with the horn. The right end is 5 higher than the left, which makes
        // straight lines read as a spiral.
        for (int i = 1; i < 4; ++i) {
            const double y = h * (0.25 * i);
            cairo_move_to(cr, cx - 3 - i * 2.5, y + 4);
            cairo_line_to(cr, cx + 3 + i * 2.5, y - 1);
            cairo_stroke(cr);
        }
        break;
    }
}

// --- hats, tails, accessories -------------------------------------------------------

void hat(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case 0:  // a party hat with dots and a pompom
        cairo_move_to(cr, cx, 8);
        cairo_line_to(cr, cx + 26, h - 6);
        cairo_curve_to(cr, cx + 10, h, cx - 10, h, cx - 26, h - 6);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        for (int i = 0; i < 3; ++i) {
            // The dots run down the slope at (cx - 8, 26), (cx, 40) and (cx + 8, 46); the i % 2
            // term pushes the middle one 4 further down.
            ellipsePath(cr, cx - 8 + i * 8, 26 + i * 10 + (i % 2) * 4, 3.5, 3.5);
            setColour(cr, k.extra);
            cairo_fill(cr);
        }
        blobPath(cr, cx, 9, 8, 8, 0.15, 6);
        shade(cr, pal::white, L * 0.8);
        break;
    case 1:  // a golden crown
        cairo_move_to(cr, cx - 32, h - 8);
        cairo_line_to(cr, cx - 34, 16);
        cairo_line_to(cr, cx - 17, 32);
        cairo_line_to(cr, cx, 8);
        cairo_line_to(cr, cx + 17, 32);
        cairo_line_to(cr, cx + 34, 16);
        cairo_line_to(cr, cx + 32, h - 8);
        cairo_close_path(cr);
        // The gold stroke reaches 3 beyond the path, so it still shows as a rim outside the
        // narrower outline that shade adds. It has to come first, or it would cover that outline.
        cairo_set_line_width(cr, 6);
        setColour(cr, pal::gold);
        cairo_stroke_preserve(cr);
        shade(cr, pal::sun, L);
        for (int i = -1; i <= 1; ++i) {
            ellipsePath(cr, cx + i * 18, h - 20, 5, 5);
            shade(cr, i ? k.extra : k.accent, 2);
        }
        break;
    case 2:  // a tall top hat with a band
        roundedRect(cr, cx - 20, 6, 40, h - 18, 6);
        shade(cr, hex(0x4A3A6A), L);
        // Band and brim are measured from the bottom of the box, so a taller box lengthens only
        // the crown. The crown ends at h - 12 and the brim starts at h - 16, hiding its lower
        // edge.
        roundedRect(cr, cx - 20, h - 28, 40, 9, 2);
        shade(cr, k.accent, 2);
        roundedRect(cr, cx - 36, h - 16, 72, 11, 5);
        shade(cr, hex(0x4A3A6A), L);
        break;
    case 3:  // a beanie with a propeller
        cairo_new_path(cr);
        // The dome has its centre at h - 8 and a radius of 30, so its top is at h - 38, which is
        // where the propeller's stick starts. Change the radius and the stick's start together.
        cairo_arc(cr, cx, h - 8, 30, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        cairo_move_to(cr, cx, h - 38);
        cairo_line_to(cr, cx, 16);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipsePath(cr, cx - 14, 14, 14, 5);
        shade(cr, k.extra, 2.5);
        ellipsePath(cr, cx + 14, 14, 14, 5);
        shade(cr, pal::sun, 2.5);
        ellipsePath(cr, cx, 14, 4, 4);
        shade(cr, pal::red, 2);
        break;
    default:  // a big bow
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx, h / 2);
            cairo_curve_to(cr, cx + s * 20, 2, cx + s * 40, 6, cx + s * 38, h / 2);
            cairo_curve_to(cr, cx + s * 40, h - 6, cx + s * 20, h - 2, cx, h / 2);
            cairo_close_path(cr);
            shade(cr, k.accent, L);
        }
        ellipsePath(cr, cx, h / 2, 9, 10);
        shade(cr, k.extra, L);
        break;
    }
}

void tail(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case 0: {  // a springy curly tail
        cairo_move_to(cr, cx - 10, h - 4);
        cairo_curve_to(cr, cx - 10, h * 0.6, cx + 16, h * 0.7, cx + 12, h * 0.5);
        cairo_curve_to(cr, cx + 8, h * 0.3, cx - 16, h * 0.4, cx - 12, h * 0.22);
        cairo_curve_to(cr, cx - 8, h * 0.05, cx + 14, h * 0.06, cx + 10, h * 0.18);
        tube(cr, k.body, 7, 13);
        break;
    }
    case 1:  // a fluffy pompom tail
        // Both radii are taken from the width so that the pompom stays round in a tall box.
        blobPath(cr, cx, h * 0.55, w * 0.42, w * 0.42, 0.12, 9);
        shade(cr, k.belly, L);
        blobPath(cr, cx - 3, h * 0.5, w * 0.22, w * 0.22, 0.12, 7, 1);
        shadeNoOutline(cr, lighter(k.belly, 0.4));
        break;
    case 2: {  // a dragon tail with soft spikes along its back
        const Pt p0 = {cx - 8, h - 4}, p1 = {cx + 18, h * 0.7}, p2 = {cx - 16, h * 0.35}, p3 = {cx + 6, h * 0.1};
        // This is the cubic Bezier formula, giving the same curve that cairo_curve_to draws from
        // these four points below, so the spikes sit right on the tail. At t = 0.2 the weights are
        // 0.512, 0.384, 0.096 and 0.008, which puts x at about cx + 1.3.
        auto at = [&](double t) {
            const double u = 1 - t;
            return Pt{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
        };
        // Spikes are centred at t = 0.2, 0.4, 0.6 and 0.8, with bases 0.08 to either side. They
        // are painted before the tail so that it covers the bases and leaves the points sticking
        // out.
        for (int i = 1; i <= 4; ++i) {
            const double t = i / 5.0;
            const Pt a = at(t - 0.08), b = at(t + 0.08), m = at(t);
            // The line from a to b turned by a quarter gives the direction of the spike. The tail
            // climbs steadily in a box taller than about 14, so a is below b there, nx is positive
            // and the spikes all lean to the right. It also means len cannot be zero in the
            // division below. The reach shrinks from 17.5 to 13 toward the tip.
            const double nx = -(b.y - a.y), ny = b.x - a.x, len = std::hypot(nx, ny);
            const double side = 19 - 1.5 * i;
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, m.x + nx / len * side, m.y + ny / len * side);
            cairo_line_to(cr, b.x, b.y);
            cairo_close_path(cr);
            shade(cr, k.accent, 2.5);
        }
        cairo_move_to(cr, p0.x, p0.y);
        cairo_curve_to(cr, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        tube(cr, k.body, 10, 16);
        // An arrow-shaped tip.
        cairo_move_to(cr, p3.x - 9, p3.y + 4);
        cairo_line_to(cr, p3.x + 2, p3.y - 8);
        cairo_line_to(cr, p3.x + 11, p3.y + 4);
        cairo_line_to(cr, p3.x + 1, p3.y);
        cairo_close_path(cr);
        shade(cr, k.accent, 2.5);
        break;
    }
    case 3:  // a mermaid's tail: a tapering body and a wide fin
        cairo_move_to(cr, cx - 12, h - 2);
        cairo_curve_to(cr, cx - 14, h * 0.7, cx - 6, h * 0.5, cx - 2, h * 0.36);
        cairo_line_to(cr, cx + 2, h * 0.36);
        cairo_curve_to(cr, cx + 6, h * 0.5, cx + 14, h * 0.7, cx + 12, h - 2);
        cairo_close_path(cr);
        shade(cr, k.body, L);
        cairo_move_to(cr, cx, h * 0.4);
        cairo_curve_to(cr, cx - 12, h * 0.3, cx - 22, h * 0.2, cx - 20, 4);
        cairo_curve_to(cr, cx - 10, h * 0.12, cx - 4, h * 0.16, cx, h * 0.22);
        cairo_curve_to(cr, cx + 4, h * 0.16, cx + 10, h * 0.12, cx + 20, 4);
        cairo_curve_to(cr, cx + 22, h * 0.2, cx + 12, h * 0.3, cx, h * 0.4);
        cairo_close_path(cr);
        shade(cr, k.accent, L);
        for (int i = 0; i < 3; ++i) {
            // These angles take the lower part of a circle, so each scale mark curves like a
            // smile. The stroke at the end of each pass empties the path, which keeps cairo_arc
            // from joining one mark to the next.
            cairo_arc(cr, cx, h * (0.55 + i * 0.12), 6 - i, 0.2 * M_PI, 0.8 * M_PI);
            setColour(cr, k.belly);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    default:  // a striped tail
        cairo_move_to(cr, cx - 6, h - 4);
        cairo_curve_to(cr, cx + 16, h * 0.6, cx - 16, h * 0.3, cx + 2, h * 0.08);
        // The last argument has tube leave its path in place: the dashed stroke below lays down no
        // path of its own and follows the same curve. It sets no line width either and uses the
        // one in force after this call.
        tube(cr, k.body, 13, 20, true);
        setColour(cr, k.belly);
        const double dashes[] = {7, 7};
        cairo_set_dash(cr, dashes, 2, 0);
        // Round caps would lengthen each dash at both ends by half the line width and close up the
        // 7 pixel gaps. Dash and cap belong to the context and outlast the stroke, so both are set
        // again afterwards.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        break;
    }
}

void accessory(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case 0:  // a bow tie
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + s * 30, cy - h * 0.38);
            cairo_curve_to(cr, cx + s * 36, cy - 4, cx + s * 36, cy + 4, cx + s * 30, cy + h * 0.38);
            cairo_close_path(cr);
            shade(cr, k.extra, L);
        }
        ellipsePath(cr, cx, cy, 7, 8);
        shade(cr, k.accent, L);
        break;
    case 1:  // a flower to hold
        cairo_move_to(cr, cx - 30, h - 6);
        cairo_curve_to(cr, cx - 10, h - 10, cx + 4, cy + 8, cx + 12, cy - 6);
        setColour(cr, darker(pal::leaf, 0.2));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipsePath(cr, cx - 8, h - 14, 9, 5);
        shade(cr, pal::leaf, 2.5);
        flower(cr, cx + 14, cy - 10, 17, k.extra);
        break;
    case 2:  // a swirly lollipop
        roundedRect(cr, cx - 3, cy, 6, h / 2 - 3, 3);
        flatOutlined(cr, pal::white, pal::ink, 2);
        ellipsePath(cr, cx, cy - 8, 20, 20);
        shade(cr, pal::white, L);
        setColour(cr, k.extra);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, cx, cy - 8);
        // The spiral is made of short straight lines, each 0.4 radians further round and 0.45
        // further out. The last point, i = 39, is about two and a half turns on at a radius of
        // 17.55, within the sweet's 20.
        for (int i = 0; i < 40; ++i) {
            const double a = i * 0.4, r = i * 0.45;
            cairo_line_to(cr, cx + r * std::cos(a), cy - 8 + r * std::sin(a));
        }
        cairo_stroke(cr);
        gloss(cr, cx - 14, cy - 24, 12, 7, 0.8);
        break;
    case 3:  // a balloon on a string
        // The string starts at cy + 12 and the balloon's lower end is at cy + 13, so the balloon,
        // painted second, covers where they join.
        cairo_move_to(cr, cx, cy + 12);
        cairo_curve_to(cr, cx - 10, cy + 20, cx + 10, cy + 24, cx - 2, h - 2);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy - 8, 17, 21);
        shade(cr, k.extra, L);
        gloss(cr, cx - 11, cy - 24, 10, 8, 0.9);
        break;
    case 4:  // a star wand
        cairo_move_to(cr, cx - 28, h - 6);
        cairo_line_to(cr, cx + 6, cy - 4);
        tube(cr, k.extra, 4, 8);
        starPath(cr, cx + 10, cy - 8, 22, 10, 5, 0.2);
        shade(cr, pal::sun, L);
        twinkleStar(cr, cx - 26, cy - 18, 6, pal::white);
        break;
    default:  // a bushy moustache
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx, cy - 4);
            cairo_curve_to(cr, cx + s * 12, cy - 14, cx + s * 30, cy - 10, cx + s * 38, cy - 2);
            cairo_curve_to(cr, cx + s * 32, cy + 10, cx + s * 14, cy + 12, cx, cy + 4);
            cairo_close_path(cr);
            shade(cr, hex(0x8A5A3C), L);
        }
        break;
    }
}

}  // namespace

// The drawers may change colour, line width, clip and transform freely, as the save and restore
// here put them back for the caller. The current path is not part of what Cairo saves, so a drawer
// must use up the paths it builds.
void drawPart(cairo_t *cr, PartKind kind, int variant, bool mirrored, const MonsterLook &look, double w, double h) {
    cairo_save(cr);
    if (mirrored) {
        // Together these two calls send x to w - x: in a box 100 wide, an arm's shoulder at 6
        // moves to 94. The translation has to come first; after the flip it would move the drawing
        // the wrong way, out of the box.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    using Drawer = void (*)(cairo_t *, int, const MonsterLook &, double, double);
    // In PartKind's order.
    static const Drawer firstStyles[kPartKinds] = {body, eyes, mouth, nose, arm, leg, horn, hat, tail, accessory};
    // Both tables are indexed by the value of PartKind, so a kind added or moved there needs the
    // same change in each of them. Nothing but the matching order ties a function to its kind.
    static const Drawer themedStyles[kPartKinds] = {themedBody, themedEyes, themedMouth, themedNose, themedArm,
                                                    themedLeg,  themedHorn, themedHat,   themedTail, themedAccessory};
    const Drawer *styles = variant >= kThemedStyles ? themedStyles : firstStyles;
    // The style number is passed on as it is, so themedBody gets 14 and not 4. The index is not
    // checked: kind has to be one of the kPartKinds real kinds.
    styles[static_cast<int>(kind)](cr, variant, look, w, h);
    cairo_restore(cr);
}
