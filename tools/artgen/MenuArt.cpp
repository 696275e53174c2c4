// The menu: its background with the title, the settings sign and the exit door, the
// pieces of the same background without the sign or the door (for a computer where a
// grown-up turned them off), and the two big picture buttons (normal and lit).
#include "Artgen.h"
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>
#include <functional>

namespace {

// Where the game puts things on the menu.
constexpr int kButtonW = 235, kButtonH = 280;
// Corners in pixels of the 640 x 480 background. The sign and door are drawn from these, so moving
// them means moving the kNoSign and kNoDoor rectangles too.
constexpr double kSettingsX0 = 200, kSettingsX1 = 429, kSettingsY0 = 403, kSettingsY1 = 479;
constexpr double kExitX0 = 559, kExitX1 = 639, kExitY0 = 422, kExitY1 = 479;

// Measures by laying the letter out with Pango, without drawing it. The layout belongs to this
// function and is released before returning.
double letterWidth(cairo_t *cr, const char *letter, const char *font) {
    PangoLayout *layout = textLayout(cr, letter, font);
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

// The game's name in bouncy letters of many colours.
void title(Canvas &canvas, const char *text, const char *font, double cx, double cy) {
    const Rgb colours[] = {pal::coral, pal::sun, pal::leaf, pal::skyDeep, pal::grape, pal::orange};
    // Counts bytes and treats each as a letter, so the text has to be plain ASCII.
    const int n = int(std::string(text).size());
    std::vector<double> widths;
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const std::string letter(1, text[i]);
        widths.push_back(letterWidth(canvas.cr(), letter.c_str(), font) + 2);
        total += widths.back();
    }
    // Two passes are needed because the total width must be known before the first letter is
    // placed. Widths 30 and 20 around cx 320 start at 295 and put the letter middles at 310 and
    // 335.
    double x = cx - total / 2;
    for (int i = 0; i < n; ++i) {
        const std::string letter(1, text[i]);
        // Even letters sit 3 pixels above the line and odd ones 4 below, since y grows downwards.
        bubbleText(canvas, letter.c_str(), font, x + widths[i] / 2, cy + (i % 2 ? 4 : -3),
                   colours[i % 6], 3.5);
        x += widths[i];
    }
}

void settingsSign(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    // Inset from the sign's area: x 212, y 409, 205 wide and 68 high, which leaves a margin for
    // the outline and shadow.
    const double x = kSettingsX0 + 12, y = kSettingsY0 + 6, w = kSettingsX1 - kSettingsX0 - 24,
                 h = kSettingsY1 - kSettingsY0 - 8;
    auto plank = [&](cairo_t *c) { roundedRect(c, x, y, w, h, 18); };
    // The shadow goes down first so the plank covers its middle; both use the same outline from
    // the lambda.
    softShadow(canvas, plank, 0, 5, 4, 0.4);
    plank(cr);
    shade(cr, pal::wood, 5);
    setColour(cr, darker(pal::wood, 0.15), 0.5);
    cairo_set_line_width(cr, 2);
    // Two grain lines, at one and two thirds of the height. Their control points lie 4 pixels
    // above and then 4 below the line, which gives a gentle wave.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x + 16, y + i * h / 3);
        cairo_curve_to(cr, x + w / 3, y + i * h / 3 - 4, x + 2 * w / 3, y + i * h / 3 + 4, x + w - 16, y + i * h / 3);
        cairo_stroke(cr);
    }
    gloss(cr, x + 10, y + 4, w * 0.4, 16, 0.35);
    // The three icons share the height y 443, with centres at x 250, 314.5 and 379, so the 58
    // pixel gear keeps clear of its 40 pixel neighbours.
    iconSpeaker(cr, x + 38, y + h / 2, 40);
    iconGear(cr, x + w / 2, y + h / 2, 58, pal::skyDeep);
    iconMusicNotes(cr, x + w - 38, y + h / 2, 40);
}

void exitDoor(Canvas &canvas) {
    cairo_t *cr = canvas.cr();
    // The bottom is 480, the canvas edge, so the doorway stands on the picture's lower border.
    const double cx = (kExitX0 + kExitX1) / 2, bottom = kExitY1 + 1, top = kExitY0 + 2;
    const double w = 60;
    // Lays the path of a round-topped doorway, shrunk by `inset` at the sides and top but not at
    // the bottom. The half circle's radius is half the width: inset 0 gives radius 30 and inset 7
    // gives 23, both centred at y 454, so the frame left between them is evenly thick.
    auto arch = [&](cairo_t *c, double inset) {
        const double l = cx - w / 2 + inset, r = cx + w / 2 - inset, t = top + inset;
        cairo_new_sub_path(c);
        cairo_move_to(c, l, bottom);
        cairo_line_to(c, l, t + (r - l) / 2);
        // With y pointing down, the arc from pi to 2 pi runs over the top from left to right.
        cairo_arc(c, (l + r) / 2, t + (r - l) / 2, (r - l) / 2, M_PI, 2 * M_PI);
        cairo_line_to(c, r, bottom);
        cairo_close_path(c);
    };
    softShadow(canvas, [&](cairo_t *c) { arch(c, 0); }, 3, 3, 3, 0.4);
    arch(cr, 0);
    shade(cr, hex(0xB9A6D9), 4);
    // Warm light behind the open door.
    arch(cr, 7);
    // The glow is centred low and right of the middle, where the leaf leaves the doorway open.
    // Beyond radius 40 the last colour simply carries on.
    cairo_pattern_t *p = cairo_pattern_create_radial(cx + 8, bottom - 20, 2, cx + 8, bottom - 20, 40);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.98, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.8, 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until another source is set, so this only
    // gives up ours.
    cairo_pattern_destroy(p);
    // The door leaf, swung half open on its left hinge.
    const double l = cx - w / 2 + 7, t = top + 7, dw = (w - 14) * 0.5;
    // The leaf spans x 576 to 599, half of the 46 pixel opening. Its free edge starts higher and
    // ends lower than the hinge edge, so it seems to swing towards the viewer; the part below 480
    // falls off the canvas.
    cairo_new_path(cr);
    cairo_move_to(cr, l, bottom);
    cairo_line_to(cr, l, t + 14);
    cairo_curve_to(cr, l, t + 2, l + dw * 0.6, t - 2, l + dw, t + 8);
    cairo_line_to(cr, l + dw, bottom + 4);
    cairo_close_path(cr);
    shade(cr, pal::red, 3.5);
    // The knob, 6 pixels in from the free edge.
    ellipsePath(cr, l + dw - 6, t + 30, 3, 3);
    shade(cr, pal::sun, 1.5);
    // An arrow heading out through the light.
    iconArrow(cr, cx + 13, bottom - 22, 20, 22, 1, pal::leaf);
}

// The bare pieces reach a little past the sign and the door, so their shadows go too.
constexpr int kNoSignX = 180, kNoSignY = 383, kNoSignW = 270, kNoSignH = 480 - kNoSignY;
// The pieces come out as 270 x 97 and 110 x 80 pixels. The sign's ends at x 450 and the door's
// starts at 530, so they do not overlap and either can be used without the other.
constexpr int kNoDoorX = 530, kNoDoorY = 400, kNoDoorW = 640 - kNoDoorX, kNoDoorH = 480 - kNoDoorY;

// Draws the whole picture shifted so that (x, y) lands on the piece's corner; the small canvas
// cuts off the rest.
void writePiece(const Canvas &whole, int x, int y, int w, int h, const std::string &path) {
    Canvas piece(w, h);
    piece.paint(whole, -x, -y);
    writeBmp(piece, path);
}

// Sky, hills, flowers and title: everything but the sign and the door.
void drawScenery(Canvas &canvas) {
    // Painted from back to front. drawBackground runs this on two canvases, and the bare pieces
    // match the full picture only if both runs paint the same, so nothing here may vary between
    // calls.
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0x66C4FF), hex(0xDDF5FF));
    // Soft rays from the sun in the corner.
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 600, 36);
        // Nine rays fan down and to the left, from about 99 to 159 degrees. Each is 0.06 radians
        // wide in steps of 0.13, which leaves sky between them, and the length of 900 reaches past
        // the far corner, some 746 pixels away.
        const double a = M_PI * 0.55 + i * 0.13;
        cairo_line_to(cr, 600 + 900 * std::cos(a - 0.03), 36 + 900 * std::sin(a - 0.03));
        cairo_line_to(cr, 600 + 900 * std::cos(a + 0.03), 36 + 900 * std::sin(a + 0.03));
        cairo_close_path(cr);
        setColour(cr, pal::white, 0.08);
        cairo_fill(cr);
    }
    // Drawn after the rays so it hides the point where they meet.
    smilingSun(canvas, 600, 36, 22);
    fluffyCloud(canvas, 70, 34, 26);
    fluffyCloud(canvas, 470, 28, 22);
    fluffyCloud(canvas, 318, 200, 24, 0.95);
    fluffyCloud(canvas, 330, 120, 14, 0.85);
    // Farthest hill first, as each nearer one is painted over the one behind.
    hill(cr, -10, 660, 330, 480, 46, 1.6, 0.8, hex(0xA6E27C));
    hill(cr, -10, 660, 388, 480, 34, 1.2, 2.2, pal::grass);
    hill(cr, -10, 660, 440, 480, 16, 2.5, 0.3, pal::leaf);
    grassTufts(cr, 0, 640, 452, pal::leaf, 3);
    const struct { double x, y, r; Rgb c; } flowers[] = {
        {30, 418, 8, pal::pink}, {84, 452, 9, pal::sun}, {150, 430, 7, pal::lilac}, {176, 466, 8, pal::coral},
        {452, 440, 8, pal::pink}, {500, 466, 9, pal::lilac}, {532, 426, 7, pal::sun}, {110, 388, 6, pal::white},
        {470, 392, 6, pal::white}};
    // The stem starts at the flower's centre and is drawn first, so the head covers its upper end.
    for (const auto &f : flowers) {
        cairo_move_to(cr, f.x, f.y);
        cairo_line_to(cr, f.x, f.y + 14);
        setColour(cr, darker(pal::leaf, 0.2));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        flower(cr, f.x, f.y, f.r, f.c);
    }
    title(canvas, "Zimzam", "DejaVu Sans Bold 38", 320, 34);
}

void drawBackground(const std::string &dir) {
    // The pieces are cut from a canvas that never gets the sign or the door; the full background
    // is then drawn on a fresh one.
    Canvas bare(640, 480);
    drawScenery(bare);
    writePiece(bare, kNoSignX, kNoSignY, kNoSignW, kNoSignH, dir + "/menunosign.bmp");
    writePiece(bare, kNoDoorX, kNoDoorY, kNoDoorW, kNoDoorH, dir + "/menunodoor.bmp");
    Canvas canvas(640, 480);
    drawScenery(canvas);
    settingsSign(canvas);
    exitDoor(canvas);
    writeBmp(canvas, dir + "/zimzam.bmp");
}

// The card every menu button sits on: a rounded frame holding a picture window.
struct Card {
    // Inside the 235 x 280 button the card is 211 x 254, with 12 pixels free at each side, 8 above
    // and 18 below. The margin holds the shadow or glow, with more room underneath for the shadow.
    double x = 12, y = 8, w = kButtonW - 24, h = kButtonH - 26, r = 30, frame = 12;
};

// Draws one card: its frame (golden and glowing when lit), the picture clipped to its
// window, and the window's edge; the picture is drawn by `picture`.
void cardButton(const std::string &path, Rgb frameColour, bool lit,
                const std::function<void(Canvas &, const Card &)> &picture) {
    Canvas canvas(kButtonW, kButtonH);
    const Card c;
    auto shape = [&](cairo_t *cr) { roundedRect(cr, c.x, c.y, c.w, c.h, c.r); };
    // Glow or shadow comes before the card, so that only what reaches past its outline remains
    // visible.
    if (lit) {
        glowAround(canvas, shape, pal::white, 8, 1.0);
        glowAround(canvas, shape, pal::gold, 6, 1.0);
    } else {
        softShadow(canvas, shape, 0, 8, 5, 0.45);
    }
    cairo_t *cr = canvas.cr();
    const Rgb frame = lit ? pal::sun : frameColour;
    shape(cr);
    shade(cr, frame, 5);
    gloss(cr, c.x + 8, c.y + 2, c.w * 0.5, 18, 0.5);
    // The window is 187 x 230 at (24, 20). Taking the frame's width off the corner radius, 30 - 12
    // = 18, keeps the inner and outer corners concentric.
    auto window = [&] {
        roundedRect(cr, c.x + c.frame, c.y + c.frame, c.w - 2 * c.frame, c.h - 2 * c.frame, c.r - c.frame);
    };
    // The clip also binds `picture`, because it draws through this same canvas. It must be undone
    // before the edge and the stars, which reach outside the window.
    cairo_save(cr);
    window();
    cairo_clip(cr);
    picture(canvas, c);
    cairo_restore(cr);
    // cairo_clip used up the path, so it is laid again. Half of the 4 pixel line falls on each
    // side and covers the seam between picture and frame.
    window();
    setColour(cr, outlineOf(frame));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (lit) {
        twinkleStar(cr, c.x + 14, c.y + 16, 11, pal::sun);
        twinkleStar(cr, c.x + c.w - 12, c.y + c.h - 20, 13, pal::sun);
        twinkleStar(cr, c.x + c.w - 18, c.y + 10, 8, pal::white);
    }
    writeTga(canvas, path);
}

// A peg picture: a rainbow over a heart, as a child might plant it.
const char *kPegPicture[] = {
    "............",
    "...000000...",
    "..01111110..",
    ".0122222210.",
    ".1233333321.",
    ".23......32.",
    ".23......32.",
    "............",
    "...88..88...",
    "..88888888..",
    "..88888888..",
    "...888888...",
    "....8888....",
    ".....88.....",
};

// Turns each character of kPegPicture into one hole or peg: a dot is an empty hole and a digit
// picks the pen colour of that index. The loop bounds are the picture's 14 rows and 12 columns, so
// changing its size means changing them too.
void pegBoardPicture(Canvas &canvas, const Card &card, bool lit) {
    cairo_t *cr = canvas.cr();
    skyGradient(cr, card.x, card.y, card.w, card.h, hex(0x2E2760), pal::night);
    // Peg centres run from x 38 to 203 and from y 36 to 237.5, inside the window's 24 to 211 and
    // 20 to 250.
    const double ox = card.x + card.frame + 6, oy = card.y + card.frame + 8;
    for (int r = 0; r < 14; ++r)
        for (int col = 0; col < 12; ++col) {
            const double cx = ox + 8 + col * 15, cy = oy + 8 + r * 15.5;
            const char v = kPegPicture[r][col];
            if (v == '.') {
                ellipsePath(cr, cx, cy, 2.6, 2.6);
                setColour(cr, hex(0x14102A));
                cairo_fill(cr);
                // A faint lighter spot, slightly lower than the dark hole, reads as light on its
                // rim.
                ellipsePath(cr, cx + 0.5, cy + 1.2, 2, 1.4);
                setColour(cr, hex(0x5A4F96), 0.6);
                cairo_fill(cr);
            } else {
                glowPeg(cr, cx, cy, 6.2, kPenColour[v - '0'], lit ? 1.0 : 0.65);
            }
        }
}

void monsterPicture(Canvas &canvas, const Card &card, bool lit) {
    cairo_t *cr = canvas.cr();
    skyGradient(cr, card.x, card.y, card.w, card.h, hex(0x7FD3FF), hex(0xE4F7FF));
    fluffyCloud(canvas, card.x + 50, card.y + 44, 16);
    fluffyCloud(canvas, card.x + card.w - 40, card.y + 70, 12);
    hill(cr, card.x - 10, card.w + 20, card.y + card.h - 60, card.y + card.h, 18, 1.2, 1.0, pal::grass);
    // The middle of the card lowered by 6: (117.5, 141).
    const double cx = card.x + card.w / 2, cy = card.y + card.h / 2 + 6;
    // Feet and arms behind the body; lit, the arms go up in a cheer.
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, cx + s * 30, cy + 90, 24, 13);
        shade(cr, pal::leaf, 4.5);
        cairo_save(cr);
        // Moves the origin to the shoulder, so the arm can be drawn upright and then tilted
        // outwards; `s` mirrors it for the other side. The lit tilt of 0.5 radians is about 29
        // degrees from upright, against 54 for 0.95.
        cairo_translate(cr, cx + s * 62, cy + 18);
        cairo_rotate(cr, s * (lit ? 0.5 : 0.95));
        roundedRect(cr, -9, -50, 18, 56, 9);
        shade(cr, pal::leaf, 4.5);
        ellipsePath(cr, 0, -52, 14, 13);
        shade(cr, pal::leaf, 4.5);
        // Drops the shoulder's shift and turn, which would otherwise carry over into the next side
        // and the face.
        cairo_restore(cr);
    }
    // Drawn last so it covers the inner ends of the arms and the tops of the feet.
    iconMonsterFace(cr, cx, cy + 6, 160, lit);
    if (lit) {
        heartPath(cr, card.x + card.w - 34, card.y + 40, 20);
        shade(cr, pal::pink, 3);
    }
}

}  // namespace

// Writes three BMPs and four TGAs into `dir`, overwriting earlier ones. The folder must already
// exist, because opening a file for writing does not create it.
void drawMenuArt(const std::string &dir) {
    drawBackground(dir);
    for (bool lit : {false, true}) {
        // The picture function takes `lit` by value and is called before cardButton returns; the
        // same flag picks the file name, so name and look stay in step.
        cardButton(dir + (lit ? "/bttwinklaon.tga" : "/bttwinkla.tga"), pal::grape, lit,
                   [lit](Canvas &c, const Card &card) { pegBoardPicture(c, card, lit); });
        cardButton(dir + (lit ? "/btmonsteron.tga" : "/btmonster.tga"), pal::orange, lit,
                   [lit](Canvas &c, const Card &card) { monsterPicture(c, card, lit); });
    }
}
