// The second five monsters' bodies, arms, legs, horns and tails: a tin box and a can, a
// shaggy snowball, a dragon's pear, a flower pot and a cactus, a beetle; arms, legs and
// horns are drawn as the right-hand one, and the caller mirrors them.
#include "ThemedParts.h"

#include "Scenery.h"
#include "ThemedDraw.h"

#include <cmath>

// Paints one part of a monster per call into a w by h box with its top left corner at the origin,
// v choosing the shape and k giving the colours. Every function is a switch whose default serves
// the styles not listed, so a new style without a case silently takes that fallback shape. Depth
// comes from paint order alone: what lies behind is drawn first, and joints are hidden by the
// piece drawn after them. Only the body has a step shared by its styles after the switch. The
// functions keep nothing between calls, though the last colour and line width stay set on cr.
void themedBody(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a tin box with rivets and a panel of lights and a dial
        roundedRect(cr, w * 0.08, h * 0.06, w * 0.84, h * 0.88, 12);
        shade(cr, k.body, kPartOutline);
        for (double x : {w * 0.15, w * 0.85})
            for (double y : {h * 0.13, h * 0.87}) rivet(cr, x, y);
        roundedRect(cr, w * 0.22, h * 0.3, w * 0.56, h * 0.44, 8);
        shade(cr, k.belly, kPartOutline * 0.7);
        for (int i = 0; i < 3; ++i) {
            // The lights sit at 0.33, 0.5 and 0.67 of the width, evenly inside the panel that
            // spans 0.22 to 0.78.
            ellipsePath(cr, w * (0.33 + i * 0.17), h * 0.4, 5, 5);
            shade(cr, i == 0 ? pal::red : i == 1 ? pal::sun : pal::leaf, 1.5);
        }
        ellipsePath(cr, cx, h * 0.6, 11, 11);
        flatOutlined(cr, pal::white, outlineOf(k.body), 2.5);
        cairo_move_to(cr, cx, h * 0.6);
        cairo_line_to(cr, cx + 7, h * 0.6 - 5);
        setColour(cr, pal::red);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kRobot + 1:  // a round can with bands and a heart in a window
        // The corner radius of 0.3 w takes up most of the 0.72 w width, leaving only 0.12 w of
        // straight edge at top and bottom, which is what makes the can look round.
        roundedRect(cr, w * 0.14, h * 0.08, w * 0.72, h * 0.86, w * 0.3);
        shade(cr, k.body, kPartOutline);
        for (double y : {h * 0.28, h * 0.76}) {
            roundedRect(cr, w * 0.14, y - 4, w * 0.72, 8, 4);
            shade(cr, k.accent, 2);
        }
        // Both radii come from w, so the window stays a circle whatever the height of the body.
        ellipsePath(cr, cx, h * 0.52, w * 0.2, w * 0.2);
        flatOutlined(cr, lighter(kGlow, 0.5), outlineOf(k.body), 2.5);
        heartPath(cr, cx, h * 0.53, w * 0.22);
        shade(cr, pal::red, 1.5);
        break;
    case kYeti:  // a big shaggy snowball of fur with a round tummy
        furPath(cr, cx, h * 0.54, w * 0.43, h * 0.42);
        shade(cr, k.body, kPartOutline);
        furPath(cr, cx, h * 0.64, w * 0.24, h * 0.22);
        shade(cr, k.belly, kPartOutline * 0.6);
        break;
    case kDragon:  // a pear with a scaly tummy of bands and spikes down its back
        // The spikes come before the body so that it covers their bases. They start at 0.12, 0.3,
        // 0.48 and 0.66 of the height and are 0.13 tall, and each base moves 3 further right to
        // follow the pear as it widens.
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
        cairo_curve_to(cr, w * 0.8, h * 0.05, w * 0.96, h * 0.9, w * 0.84, h * 0.95);
        cairo_line_to(cr, w * 0.16, h * 0.95);
        // The left side mirrors the right one with its points in reverse order: 0.04 answers 0.96,
        // 0.2 answers 0.8 and 0.16 answers 0.84. A change to one side has to be made on the other
        // as well.
        cairo_curve_to(cr, w * 0.04, h * 0.9, w * 0.2, h * 0.05, cx, h * 0.05);
        cairo_close_path(cr);
        shade(cr, k.body, kPartOutline);
        ellipsePath(cr, cx, h * 0.64, w * 0.24, h * 0.28);
        cairo_save(cr);
        // The clip lets the band lines run across the whole box and still end at the tummy's edge.
        // They lie at 0.46, 0.56, 0.66 and 0.76 of the height, within the ellipse's 0.36 to 0.92.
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
        // The band lines replaced the ellipse as the path, so it is built once more. Its outline
        // is stroked after the clip is lifted, or only the inner half of the line would show.
        ellipsePath(cr, cx, h * 0.64, w * 0.24, h * 0.28);
        setColour(cr, outlineOf(k.belly));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kPlant:  // a round bud sitting in a flower pot
        // The bud reaches down to about 0.78 h, well below the pot's rim at 0.62 h, so the pot
        // painted later covers its lower end and the bud seems to sit inside.
        blobPath(cr, cx, h * 0.42, w * 0.4, h * 0.36, 0.04, 5, 0.3);
        shade(cr, k.body, kPartOutline);
        leaf(cr, cx - 4, h * 0.3, cx - w * 0.28, h * 0.14, 7, lighter(k.body, 0.25));
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.2, h * 0.66);
        cairo_line_to(cr, w * 0.8, h * 0.66);
        cairo_line_to(cr, w * 0.72, h * 0.96);
        cairo_line_to(cr, w * 0.28, h * 0.96);
        cairo_close_path(cr);
        shade(cr, hex(0xE07A4A), kPartOutline);
        // The rim spans 0.62 h to 0.72 h and goes on after the pot, hiding the pot's top edge at
        // 0.66 h and standing out 0.06 w beyond it on both sides.
        roundedRect(cr, w * 0.14, h * 0.62, w * 0.72, h * 0.1, 4);
        shade(cr, hex(0xF08C5A), kPartOutline);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, w * (0.38 + i * 0.12), h * 0.83, 3.5, 3.5);
            setColour(cr, k.belly);
            cairo_fill(cr);
        }
        break;
    case kPlant + 1:  // a tall cactus with little spines and a flower on top
        // The corner radius is exactly half of the 0.52 w width, so top and bottom become full
        // half circles.
        roundedRect(cr, w * 0.24, h * 0.14, w * 0.52, h * 0.82, w * 0.26);
        shade(cr, k.body, kPartOutline);
        setColour(cr, darker(k.body, 0.3));
        cairo_set_line_width(cr, 2);
        for (double x : {w * 0.38, cx, w * 0.62}) {
            cairo_move_to(cr, x, h * 0.24);
            cairo_line_to(cr, x, h * 0.9);
            cairo_stroke(cr);
        }
        {
            Dice dice(9);
            setColour(cr, pal::cream);
            cairo_set_line_width(cr, 1.5);
            for (int i = 0; i < 14; ++i) {
                // The range keeps the centres inside the trunk, which spans 0.24 w to 0.76 w, with
                // room for the arms of 3. Taking x before y is part of the pattern: swapping them
                // would hand the drawn numbers to the other axis and move every spine.
                const double x = dice.range(w * 0.3, w * 0.7), y = dice.range(h * 0.25, h * 0.88);
                cairo_move_to(cr, x - 3, y - 3);
                cairo_line_to(cr, x + 3, y + 3);
                cairo_move_to(cr, x + 3, y - 3);
                cairo_line_to(cr, x - 3, y + 3);
                cairo_stroke(cr);
            }
        }
        flower(cr, cx, h * 0.13, 11, k.accent);
        break;
    default:  // a shiny beetle shell with its two wing cases, its head peeping out on top
        // The head goes down to 0.37 h while the shell starts at 0.19 h, so the shell painted next
        // covers the lower half and the head peeps out from behind.
        ellipsePath(cr, cx, h * 0.2, w * 0.24, h * 0.17);
        shade(cr, darker(k.body, 0.35), kPartOutline);
        ellipsePath(cr, cx, h * 0.58, w * 0.42, h * 0.39);
        shade(cr, k.body, kPartOutline);
        // The seam stops just short of the shell's top at 0.19 h and bottom at 0.97 h, so it does
        // not stick out beyond the outline.
        cairo_move_to(cr, cx, h * 0.22);
        cairo_line_to(cr, cx, h * 0.96);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        {
            Dice dice(3);
            for (int i = 0; i < 6; ++i) {
                // Even i goes left and odd i right, giving three spots on each wing case. The
                // smallest distance of 0.12 w keeps them off the seam: at w = 120 that is 14.4,
                // and a spot's radius is 7.
                const double side = i % 2 ? 1 : -1;
                ellipsePath(cr, cx + side * dice.range(w * 0.12, w * 0.28), dice.range(h * 0.38, h * 0.82), 7, 7);
                shade(cr, k.belly, 1.5);
            }
        }
        break;
    }
    // Every case breaks to this point, so all the styles get the same highlight over their
    // finished paint. A return inside a case would skip it.
    gloss(cr, w * 0.2, h * 0.14, w * 0.28, h * 0.12, 0.45);
}

// Every style begins close to the left edge, which is the shoulder, and reaches right towards the
// hand. Moving that first point inwards shortens the arm at the end where it joins the body.
void themedArm(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    switch (v) {
    case kRobot:  // a jointed metal arm with a pincer hand
        cairo_move_to(cr, 6, h * 0.62);
        cairo_line_to(cr, w * 0.4, h * 0.62);
        cairo_line_to(cr, w * 0.62, h * 0.36);
        tube(cr, kSteel, 9, 15);
        // This disc is painted over the tube's bend at the same point, so it reads as an elbow
        // joint.
        ellipsePath(cr, w * 0.4, h * 0.62, 7, 7);
        shade(cr, k.accent, 2);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, w * 0.62, h * 0.36);
            // The two claws leave the wrist together, bow 12 above and below it and close again to
            // 8 apart at their tips. The wrist disc is drawn after them and hides the shared
            // start.
            cairo_curve_to(cr, w * 0.72, h * 0.36 + s * 12, w * 0.86, h * 0.36 + s * 12, w * 0.92,
                           h * 0.3 + s * 4);
            tube(cr, k.accent, 5, 9);
        }
        ellipsePath(cr, w * 0.62, h * 0.36, 8, 8);
        shade(cr, kSteel, 2);
        break;
    case kRobot + 1:  // a springy arm with a round hand
        cairo_move_to(cr, 6, h * 0.55);
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // The sine goes through three full waves over 24 steps, so there are 8 steps to a wave
            // and the points hit the crests exactly: i = 2 gives t = 1/12 and a full swing of 7.
            // Another step count could miss the crests and flatten the spring.
            cairo_line_to(cr, 6 + t * w * 0.6, h * 0.55 - t * h * 0.2 + std::sin(t * 6 * M_PI) * 7);
        }
        setColour(cr, darker(kSteel, 0.3));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The spring ends at 6 + 0.6 w, and the hand has to overlap that point: at w = 100 the end
        // is at 66 and the hand covers 64 to 88.
        ellipsePath(cr, w * 0.76, h * 0.33, 12, 12);
        shade(cr, k.accent, kPartOutline);
        break;
    case kYeti:  // a shaggy arm with a cosy mitten
        furPath(cr, w * 0.36, h * 0.56, w * 0.32, h * 0.2);
        shade(cr, k.body, kPartOutline);
        blobPath(cr, w * 0.78, h * 0.48, 13, 14, 0.04, 4);
        shade(cr, k.accent, kPartOutline);
        ellipsePath(cr, w * 0.72, h * 0.3, 5, 7);
        // The thumb and then the cuff come after the mitten, so the cuff lies across the seam
        // between mitten and fur.
        shade(cr, k.accent, kPartOutline * 0.8);
        roundedRect(cr, w * 0.62, h * 0.5, 8, 18, 3);
        shade(cr, pal::white, 2);
        break;
    case kDragon:  // a bat wing
        cairo_new_path(cr);
        cairo_move_to(cr, 6, h * 0.8);
        cairo_line_to(cr, w * 0.5, h * 0.08);
        cairo_line_to(cr, w * 0.96, h * 0.2);
        // Each of the next three curves ends at one of the wing's lower points, and its control
        // points lie further in than a straight edge would, which gives the hollow scallops of a
        // bat wing.
        cairo_curve_to(cr, w * 0.86, h * 0.38, w * 0.9, h * 0.5, w * 0.9, h * 0.6);
        cairo_curve_to(cr, w * 0.78, h * 0.56, w * 0.7, h * 0.62, w * 0.66, h * 0.78);
        cairo_curve_to(cr, w * 0.54, h * 0.7, w * 0.44, h * 0.74, w * 0.4, h * 0.92);
        cairo_curve_to(cr, w * 0.3, h * 0.8, w * 0.18, h * 0.84, 6, h * 0.8);
        cairo_close_path(cr);
        shade(cr, k.accent, kPartOutline);
        setColour(cr, outlineOf(k.accent), 0.7);
        cairo_set_line_width(cr, 2);
        // These three points repeat the ends of the scallop curves above, so the ribs run from the
        // top joint at 0.5 w, 0.08 h exactly to the wing's tips. Moving a tip means changing it in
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
        // The leaf starts at 0.34 w, a little before the stalk's end at 0.36 w, so it covers the
        // join.
        leaf(cr, w * 0.34, h * 0.48, w * 0.96, h * 0.18, 15, lighter(k.body, 0.15));
        break;
    case kPlant + 1:  // a curly vine with a little flower
        cairo_move_to(cr, 4, h * 0.6);
        cairo_curve_to(cr, w * 0.4, h * 0.9, w * 0.7, h * 0.6, w * 0.62, h * 0.36);
        cairo_curve_to(cr, w * 0.58, h * 0.2, w * 0.8, h * 0.12, w * 0.86, h * 0.3);
        tube(cr, hex(0x4CAF50), 5, 9);
        leaf(cr, w * 0.3, h * 0.72, w * 0.34, h * 0.96, 6, pal::leaf);
        // The flower is centred within a few units of the vine's end and painted last, so it caps
        // the open tip.
        flower(cr, w * 0.84, h * 0.32, 8, k.accent);
        break;
    default:  // a thin bug arm with a two-fingered glove
        cairo_move_to(cr, 6, h * 0.7);
        cairo_line_to(cr, w * 0.4, h * 0.46);
        cairo_line_to(cr, w * 0.68, h * 0.54);
        tube(cr, k.body, 5, 10);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, w * 0.7, h * 0.54);
            // The fingers start at 0.7 w, just past the arm's end at 0.68 w, and spread to 9 above
            // and below the hand's middle. The thicker glove strokes close that small step.
            cairo_line_to(cr, w * 0.88, h * 0.5 + s * 9);
            tube(cr, k.accent, 6, 11);
        }
        break;
    }
}

void themedLeg(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    // The leg stands 4 left of the middle, and the feet make up for it with their own offsets: the
    // yeti's foot at cx + 4 is back in the middle of the box, 19 to either side.
    const double cx = w / 2 - 4;
    switch (v) {
    case kRobot:  // a pole on a wheel
        roundedRect(cr, cx - 6, 4, 12, h * 0.66, 5);
        shade(cr, kSteel, kPartOutline);
        for (double y : {h * 0.2, h * 0.45}) {
            roundedRect(cr, cx - 9, y, 18, 6, 3);
            shade(cr, k.accent, 1.5);
        }
        // The wheel's centre at h - 17 with a radius of 15 leaves 2 below it for the outline. It
        // is painted over the pole's lower end: at h = 90 the pole goes down to 63.4 and the wheel
        // starts at 58.
        ellipsePath(cr, cx + 2, h - 17, 15, 15);
        shade(cr, hex(0x4A4E69), kPartOutline);
        ellipsePath(cr, cx + 2, h - 17, 6, 6);
        shade(cr, k.accent, 2);
        break;
    case kYeti:  // a furry leg with a big foot
        furPath(cr, cx, h * 0.38, 11, h * 0.36);
        shade(cr, k.body, kPartOutline);
        ellipsePath(cr, cx + 4, h - 13, 19, 11);
        shade(cr, k.body, kPartOutline);
        for (int i = 0; i < 3; ++i) {
            // The toes are at cx - 4, cx + 4 and cx + 12, evenly about the foot's own middle at cx
            // + 4.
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
            // All three toes leave the end of the root and finish at cx - 12, cx + 4 and cx + 20,
            // so they fan out around a point 4 to the right, which is the middle of the box.
            cairo_curve_to(cr, cx + i * 8, h * 0.9, cx + i * 14, h * 0.86, cx + i * 16 + 4, h - 5);
            tube(cr, hex(0xB07A4A), 4, 7);
        }
        break;
    default:  // a space boot with a little jet
        roundedRect(cr, cx - 7, 4, 14, h * 0.6, 6);
        shade(cr, k.body, kPartOutline);
        // The boot begins at 0.56 h, above the leg's end at 4 + 0.6 h, and so covers it.
        roundedRect(cr, cx - 12, h * 0.56, 26, h * 0.3, 9);
        shade(cr, pal::white, kPartOutline);
        roundedRect(cr, cx - 12, h * 0.62, 26, 6, 3);
        shade(cr, k.accent, 1.5);
        // The jet stands 1 above the bottom edge and is 0.16 h tall, so its tip just overlaps the
        // sole: at h = 100 it rises to 83 and the boot ends at 86.
        flame(cr, cx + 1, h - 1, 18, h * 0.16);
        break;
    }
}

// Horns grow from a foot near the bottom edge, 3 above it in most styles, up towards the top of
// the box. Keeping the foot there is what keeps a horn attached at its lower end.
void themedHorn(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a lightning-bolt antenna
        cairo_move_to(cr, cx - 2, h - 3);
        cairo_line_to(cr, cx - 2, h * 0.6);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The bolt is a shape of its own, so the path starts afresh after the stalk. Its six
        // corners zigzag down the left side and back up the right, and their order makes the two
        // notches.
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
        shade(cr, pal::cream, kPartOutline);
        setColour(cr, darker(pal::cream, 0.35));
        cairo_set_line_width(cr, 2);
        for (int i = 1; i <= 3; ++i) {
            const double y = h - i * h * 0.2;
            // The rings lie at 0.8, 0.6 and 0.4 of the height. Their left ends move in by 2.5 each
            // time, from cx - 7.5 to cx - 2.5, to follow the edge that leans right as the horn
            // narrows.
            cairo_move_to(cr, cx - 10 + i * 2.5, y);
            cairo_line_to(cr, cx + 11, y - 2);
            cairo_stroke(cr);
        }
        break;
    case kPlant:  // a little sprout with two leaves
        cairo_move_to(cr, cx, h - 3);
        cairo_curve_to(cr, cx - 4, h * 0.7, cx + 4, h * 0.5, cx, h * 0.36);
        tube(cr, hex(0x4CAF50), 4, 8);
        // Both leaves start at 0.38 h, slightly below the stem's tip at 0.36 h, so they cover it
        // where they meet. The right one ends lower and is lighter, which keeps the sprout from
        // looking stiff.
        leaf(cr, cx, h * 0.38, cx - w * 0.42, h * 0.12, 8, pal::leaf);
        leaf(cr, cx, h * 0.38, cx + w * 0.42, h * 0.2, 8, lighter(pal::leaf, 0.2));
        break;
    case kPlant + 1:  // a spotty toadstool
        roundedRect(cr, cx - 6, h * 0.45, 12, h * 0.52, 5);
        shade(cr, pal::cream, kPartOutline * 0.8);
        cairo_new_path(cr);
        // This upper half circle has its flat side at 0.5 h, below the stalk's top at 0.45 h, so
        // the cap painted second sits over the stalk without a gap.
        cairo_arc(cr, cx, h * 0.5, w * 0.44, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(cr, pal::red, kPartOutline);
        // The x values are fractions of the width from the middle, while the y values are
        // fractions of the height from the top of the box.
        for (const Pt &p : {Pt{-0.2, 0.34}, Pt{0.16, 0.24}, Pt{0.06, 0.42}})
            ellipsePath(cr, cx + p.x * w, h * p.y, 3.5, 3), setColour(cr, pal::white), cairo_fill(cr);
        break;
    default:  // a bug's feeler ending in a star
        cairo_move_to(cr, cx - 6, h - 3);
        cairo_curve_to(cr, cx - 8, h * 0.5, cx + 10, h * 0.5, cx + 4, h * 0.26);
        setColour(cr, outlineOf(k.body));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The star, of radius 11, is centred just above the feeler's end at 0.26 h and painted
        // over it.
        starPath(cr, cx + 4, h * 0.22, 11, 5, 5, -0.3);
        shade(cr, k.accent, 2.5);
        break;
    }
}

// Tails stand upright with the root 4 above the bottom edge and the tip near the top. A v without
// a case gets the striped stinger.
void themedTail(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a cable ending in a plug
        cairo_move_to(cr, cx - 6, h - 4);
        cairo_curve_to(cr, cx + 18, h * 0.7, cx - 18, h * 0.45, cx, h * 0.26);
        tube(cr, hex(0x4A4E69), 5, 9);
        // At h = 100 the plug spans 10 to 26, and the cable ends at 26, so the two just meet. The
        // plug's height is a fixed 16 while the rest scales with h, so a much taller box would
        // open a gap.
        roundedRect(cr, cx - 9, h * 0.1, 18, 16, 4);
        shade(cr, k.accent, kPartOutline);
        for (int s = -1; s <= 1; s += 2) {
            // The prongs stand 4 either side of the middle and run from 2 to 2 + 0.1 h, which laps
            // 2 units onto the plug's top edge and joins them to it.
            roundedRect(cr, cx + s * 4 - 1.5, 2, 3, h * 0.1, 1);
            flatOutlined(cr, pal::sun, pal::ink, 1);
        }
        break;
    case kPlant:  // a vine with leaves
        cairo_move_to(cr, cx - 4, h - 4);
        cairo_curve_to(cr, cx + 16, h * 0.6, cx - 16, h * 0.3, cx + 4, h * 0.08);
        tube(cr, hex(0x4CAF50), 6, 10);
        for (int i = 0; i < 3; ++i) {
            // The leaves start at 0.75, 0.51 and 0.27 of the height and point right, left and
            // right again, each tip 18 to the side and 10 higher than its root.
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
        // The bands are plain bars across the whole box, at 0.4, 0.55, 0.7 and 0.85 of the height,
        // and the clip shapes them to the stinger.
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.accent);
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, 0, h * (0.4 + i * 0.15), w, h * 0.06);
            setColour(cr, pal::ink, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        // The bands consumed the path, so the same outline is traced again for the stroke. Its
        // points have to match the first tracing, or the line would part from the fill.
        cairo_move_to(cr, cx - 14, h - 4);
        cairo_curve_to(cr, cx - 16, h * 0.5, cx - 2, h * 0.2, cx + 4, 4);
        cairo_curve_to(cr, cx + 8, h * 0.3, cx + 16, h * 0.6, cx + 14, h - 4);
        cairo_close_path(cr);
        setColour(cr, outlineOf(k.accent));
        cairo_set_line_width(cr, kPartOutline);
        cairo_stroke(cr);
        break;
    }
}
