// The second five monsters' hats and the little things they hold or wear.
#include "ThemedParts.h"

#include "Scenery.h"
#include "ThemedDraw.h"

#include <cmath>

// Paints one hat or one small accessory into a w by h box whose top left corner is the origin,
// with v choosing the drawing and k supplying the monster's colours. Both functions are a single
// switch in which later shapes paint over earlier ones, and the default takes whatever v has no
// case of its own. Hats are mostly placed up from the bottom edge, as h minus a few units, while
// accessories are built around the middle of the box and sized mainly from h. Nothing is kept
// between calls except the state left on cr, so a clip, transform or operator set in a case is
// undone there.
void themedHat(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2;
    switch (v) {
    case kRobot:  // a funnel hat with a little light
        cairo_move_to(cr, cx - 8, 12);
        cairo_line_to(cr, cx + 8, 12);
        cairo_line_to(cr, cx + 30, h - 8);
        cairo_line_to(cr, cx - 30, h - 8);
        cairo_close_path(cr);
        shade(cr, kSteel, kPartOutline);
        ellipsePath(cr, cx, 10, 7, 7);
        shade(cr, pal::red, 2);
        roundedRect(cr, cx - 34, h - 14, 68, 9, 4);
        shade(cr, k.accent, 2);
        break;
    case kYeti:  // a woolly hat with a bobble
        cairo_new_path(cr);
        // Angles grow clockwise on screen because y points down, so going from M_PI to 2 * M_PI
        // passes over the top. Closing the path then adds the flat brim line at h - 12.
        cairo_arc(cr, cx, h - 12, 32, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, k.accent);
        for (int i = 0; i < 3; ++i) {
            // The stripes start at h - 24, h - 34 and h - 44 and run the full width of the box;
            // the clip trims them to the dome, which spans h - 44 to h - 12.
            cairo_rectangle(cr, 0, h - 24 - i * 10, w, 4);
            setColour(cr, pal::white, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // The stripes used up the path, and cairo_restore brings back the clip but not a path, so
        // the dome is built again. Stroking it after the restore keeps the outer half of the
        // outline, which the clip would have cut off.
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 12, 32, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        setColour(cr, outlineOf(k.accent));
        cairo_set_line_width(cr, kPartOutline);
        cairo_stroke(cr);
        roundedRect(cr, cx - 36, h - 16, 72, 12, 6);
        shade(cr, pal::white, kPartOutline * 0.8);
        blobPath(cr, cx, 11, 10, 10, 0.15, 7);
        shade(cr, pal::white, kPartOutline * 0.8);
        break;
    case kYeti + 1:  // earmuffs
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 14, 30, M_PI * 1.05, M_PI * 1.95);
        setColour(cr, outlineOf(k.extra));
        cairo_set_line_width(cr, 9);
        // The band is stroked twice along one arc, 9 wide in the dark colour and then 5 wide on
        // top, which leaves an edge of 2 on either side. Preserving the path is what lets the
        // second stroke follow it.
        cairo_stroke_preserve(cr);
        setColour(cr, k.extra);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        for (int s = -1; s <= 1; s += 2) {
            blobPath(cr, cx + s * 32, h - 16, 12, 13, 0.12, 8);
            shade(cr, k.accent, kPartOutline);
        }
        break;
    case kDragon:  // a knight's helmet with a plume
        cairo_move_to(cr, cx - 4, h * 0.3);
        cairo_curve_to(cr, cx - 10, 4, cx + 20, 0, cx + 30, 10);
        cairo_curve_to(cr, cx + 16, 10, cx + 8, 16, cx + 6, h * 0.3);
        cairo_close_path(cr);
        shade(cr, k.extra, kPartOutline * 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, cx, h - 6, 28, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(cr, kSteel, kPartOutline);
        roundedRect(cr, cx - 30, h - 14, 60, 9, 3);
        shade(cr, pal::gold, 2);
        break;
    case kPlant:  // a crown of petals
        for (int i = 0; i < 7; ++i) {
            // The half-step centres the seven petals in equal slices of the upper half circle: i =
            // 0 lies at about 193 degrees, i = 3 points straight up at 270 and i = 6 lies at about
            // 347.
            const double a = M_PI + (i + 0.5) * M_PI / 7;
            const double px = cx + std::cos(a) * 26, py = h - 10 + std::sin(a) * 26;
            // Each petal runs from radius 8 out to radius 34, which is 26 + 8. The inner ends fall
            // within the 14 by 8 ellipse painted last, so it hides where they meet.
            leafPath(cr, cx + std::cos(a) * 8, h - 10 + std::sin(a) * 8, px + std::cos(a) * 8, py + std::sin(a) * 8, 9);
            shade(cr, i % 2 ? k.accent : lighter(k.accent, 0.4), 2.5);
        }
        ellipsePath(cr, cx, h - 10, 14, 8);
        shade(cr, k.belly, kPartOutline);
        break;
    case kPlant + 1:  // a mushroom cap
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 40, h - 8);
        // A curve does not reach its control points: with both at y = 4 the cap peaks at h / 4 +
        // 1, which is y = 13 for h = 48.
        cairo_curve_to(cr, cx - 36, 4, cx + 36, 4, cx + 40, h - 8);
        cairo_close_path(cr);
        shade(cr, k.extra, kPartOutline);
        // Here x is an offset from the middle but y counts down from the top of the box in fixed
        // units, so the spots stay put when h changes.
        for (const Pt &p : {Pt{-20, 26}, Pt{4, 16}, Pt{22, 30}, Pt{-4, 38}})
            ellipsePath(cr, cx + p.x, p.y, 6, 5), setColour(cr, pal::white), cairo_fill(cr);
        break;
    default:  // a bubble space helmet's dome with a ring
        ellipsePath(cr, cx, h * 0.56, 34, h * 0.44);
        // The fill is partly transparent, so whatever was painted behind the dome still shows
        // through. The path is preserved for the outline.
        setColour(cr, lighter(kGlow, 0.6), 0.45);
        cairo_fill_preserve(cr);
        setColour(cr, outlineOf(kGlow));
        cairo_set_line_width(cr, kPartOutline);
        cairo_stroke(cr);
        gloss(cr, cx - 24, h * 0.22, 18, 12, 0.9);
        roundedRect(cr, cx - 38, h - 12, 76, 10, 5);
        shade(cr, k.accent, 2);
        break;
    }
}

void themedAccessory(cairo_t *cr, int v, const MonsterLook &k, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    switch (v) {
    case kRobot:  // a cog
        gearPath(cr, cx, cy, h * 0.46, 8);
        shade(cr, k.accent, kPartOutline * 0.8);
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
            shade(cr, kSteel, kPartOutline * 0.8);
            // The slot starts at the centre of the round end and runs 0.34 h outwards, just past
            // its radius of 0.3 h, so the jaw is open at the rim. On the left it has to start 0.34
            // h further left to point the other way.
            roundedRect(cr, ex + (s < 0 ? -h * 0.34 : 0), cy - h * 0.1, h * 0.34, h * 0.2, 1);
            // Clearing erases everything already on the target inside the slot, not just the
            // steel, so the spanner needs a surface with nothing else beneath it. The operator
            // goes back to OVER at once, or the next shape would erase too.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        break;
    case kRobot + 2:  // a battery
        roundedRect(cr, cx - w * 0.32, cy - h * 0.3, w * 0.6, h * 0.6, 5);
        shade(cr, k.extra, kPartOutline * 0.8);
        // The body ends at cx + 0.28 w, exactly where the terminal begins.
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
        // The dashed stroke below adds no points of its own, so it depends on the curve still
        // being the current path after this call.
        tube(cr, k.accent, h * 0.34, h * 0.34 + 5, true);
        setColour(cr, pal::white);
        {
            const double dashes[] = {6, 8};
            cairo_set_dash(cr, dashes, 2, 0);
            // Butt caps keep each dash 6 long with a gap of 8. Round caps would add half the line
            // width at both ends: at h = 60 the line is 18 wide, so a dash would grow to 24 and
            // close the gaps.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_set_line_width(cr, h * 0.3);
            cairo_stroke(cr);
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
            // Arms and barbs are gathered into one path and stroked once, so the crossing at the
            // centre is painted a single time. The barbs leave each arm at 60% of its length,
            // turned 0.8 radians to either side.
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            const double bx = cx + r * 0.6 * std::cos(a), by = cy + r * 0.6 * std::sin(a);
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
        shade(cr, k.extra, kPartOutline * 0.8);
        twinkleStar(cr, cx + h * 0.62, cy - h * 0.3, 5, pal::white);
        break;
    case kDragon + 1:  // a gold coin
        ellipsePath(cr, cx, cy, h * 0.42, h * 0.42);
        shade(cr, pal::gold, kPartOutline * 0.8);
        starPath(cr, cx, cy, h * 0.2, h * 0.09, 5, -M_PI / 2);
        shadeNoOutline(cr, pal::sun);
        break;
    case kDragon + 2:  // a little flame
        flame(cr, cx, h - 2, h * 0.7, h - 4);
        break;
    case kPlant:  // a ladybird
        // The head goes first so that the body covers its inner part: it reaches 0.54 h from the
        // middle and the body 0.4 h, leaving 0.14 h showing, or 7 units at h = 50.
        ellipsePath(cr, cx + h * 0.36, cy, h * 0.18, h * 0.18);
        shade(cr, pal::ink, 1.5);
        ellipsePath(cr, cx, cy, h * 0.4, h * 0.36);
        shade(cr, pal::red, kPartOutline * 0.8);
        cairo_move_to(cr, cx - h * 0.4, cy);
        cairo_line_to(cr, cx + h * 0.4, cy);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The spots are fractions of h from the middle, and they are filled with the ink colour
        // still set from the wing line.
        for (const Pt &p : {Pt{-0.18, -0.16}, Pt{0.12, -0.18}, Pt{-0.1, 0.18}, Pt{0.16, 0.16}})
            ellipsePath(cr, cx + p.x * h, cy + p.y * h, h * 0.07, h * 0.07), cairo_fill(cr);
        break;
    case kPlant + 1:  // a bee
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, cx + s * h * 0.14, cy - h * 0.26, h * 0.14, h * 0.2);
            flatOutlined(cr, lighter(kGlow, 0.7), pal::ink, 1.5);
        }
        ellipsePath(cr, cx, cy + 2, h * 0.42, h * 0.28);
        // The clip keeps the two full-height stripes inside the body. It has to be lifted before
        // the outline, and the ellipse is built anew because the stripes consumed the path.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        shadeNoOutline(cr, pal::sun);
        for (int i = -1; i <= 1; i += 2) {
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
        shade(cr, k.extra, kPartOutline * 0.8);
        cairo_move_to(cr, cx + h * 0.18, cy + h * 0.2);
        cairo_line_to(cr, cx + h * 0.64, cy - h * 0.3);
        tube(cr, k.extra, 3, 6);
        cairo_new_path(cr);
        cairo_arc(cr, cx - h * 0.1, cy - h * 0.26, h * 0.2, M_PI, 2 * M_PI);
        setColour(cr, outlineOf(k.extra));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kBug:  // a ringed planet
        ellipsePath(cr, cx, cy, h * 0.3, h * 0.3);
        shade(cr, k.extra, kPartOutline * 0.8);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 1, 0.28);
        cairo_arc(cr, 0, 0, h * 0.56, 0, 2 * M_PI);
        // The squashed, tilted transform is dropped before the stroke, since cairo keeps the
        // points already placed but shapes the pen by the transform in force when stroking.
        // Stroked under the scale, the 3 wide ring would thin to 0.84 at its front and back.
        cairo_restore(cr);
        setColour(cr, k.accent);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case kBug + 1:  // a little rocket
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The rocket is drawn standing up and turned a quarter clockwise, so its nose at -0.9 h
        // ends up pointing right. With the flame's end at 0.8 h it is 1.7 h long, which the box
        // width has to hold.
        cairo_rotate(cr, M_PI / 2);
        // The flame spans 0.44 h to 0.8 h, and the hull painted after it ends at 0.46 h, so the
        // two overlap slightly and leave no gap.
        flame(cr, 0, h * 0.8, h * 0.3, h * 0.36);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -h * 0.9);
        cairo_curve_to(cr, h * 0.28, -h * 0.5, h * 0.24, h * 0.1, h * 0.18, h * 0.46);
        cairo_line_to(cr, -h * 0.18, h * 0.46);
        cairo_curve_to(cr, -h * 0.24, h * 0.1, -h * 0.28, -h * 0.5, 0, -h * 0.9);
        cairo_close_path(cr);
        shade(cr, pal::white, kPartOutline * 0.7);
        ellipsePath(cr, 0, -h * 0.2, h * 0.1, h * 0.1);
        shade(cr, kGlow, 1.5);
        cairo_restore(cr);
        break;
    default:  // a shooting star
        cairo_move_to(cr, w * 0.1, cy + h * 0.2);
        cairo_line_to(cr, cx, cy);
        tube(cr, k.accent, 4, 4);
        starPath(cr, cx + h * 0.2, cy - h * 0.06, h * 0.42, h * 0.18, 5, -0.2);
        shade(cr, pal::sun, kPartOutline * 0.8);
        break;
    }
}
