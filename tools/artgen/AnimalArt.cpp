// The children's animals: sixteen friendly faces, each its own colour and its own shape
// (ears, beak, trunk, shell, fins), so a child who cannot read finds theirs at a glance.
// animals.tga holds them at 128 x 128 in four rows of four, on a round plate of their own
// colour's pale tint; the order is the order of the game's animal numbers.
#include "Artgen.h"
#include "Canvas.h"
#include "Draw.h"
#include "ImageFiles.h"

#include <cmath>

namespace {

// The animals are drawn with fixed coordinates around (64, 64), so changing this size alone would
// move the cells but not rescale the drawings in them.
constexpr int kCell = 128;
constexpr int kColumns = 4;

const Rgb kBlack = hex(0x2B2233);

void disc(cairo_t *cr, double x, double y, double r, Rgb colour, double outline = 3) {
    ellipsePath(cr, x, y, r, r);
    shade(cr, colour, outline);
}

void oval(cairo_t *cr, double x, double y, double rx, double ry, Rgb colour, double outline = 3) {
    ellipsePath(cr, x, y, rx, ry);
    shade(cr, colour, outline);
}

void flat(cairo_t *cr, double x, double y, double rx, double ry, Rgb colour) {
    ellipsePath(cr, x, y, rx, ry);
    setColour(cr, colour);
    cairo_fill(cr);
}

// Two friendly eyes with a shine, spread apart around x = 64.
void eyes(cairo_t *cr, double y, double apart, double r = 7) {
    // side takes -1 and then 1, which mirrors a feature about x = 64. The shine, though, moves up
    // and left on both eyes, so the light seems to come from one place; with r = 7 it sits 2.45
    // left of and 2.8 above the pupil's centre.
    for (int side = -1; side <= 1; side += 2) {
        flat(cr, 64 + side * apart, y, r, r * 1.15, kBlack);
        flat(cr, 64 + side * apart - r * 0.35, y - r * 0.4, r * 0.38, r * 0.38, pal::white);
    }
}

// The arc's centre lies above y and only the bottom quarter of the circle is drawn. With y = 84
// and width = 7 the centre is at 79.8 and the lowest point at 86.8. width is the radius, so the
// mouth spans about 1.4 times that, and it is fixed to x = 64.
void smile(cairo_t *cr, double y, double width) {
    // cairo_arc joins its start to any current point with a straight line, so a leftover path has
    // to be dropped first.
    cairo_new_path(cr);
    cairo_arc(cr, 64, y - width * 0.6, width, M_PI * 0.25, M_PI * 0.75);
    // The round cap stays set on the context after the return; cat() strokes its whiskers with it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void cheeks(cairo_t *cr, double y, double apart) {
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, 64 + side * apart, y, 7, 4.5);
        // Partly transparent, so the skin shows through; that is why the cheeks go on after the
        // face they tint.
        setColour(cr, hex(0xFF7A9A), 0.45);
        cairo_fill(cr);
    }
}

// side is -1 or 1 and mirrors the ear about x = 64. It has to be drawn before the head, so that
// the inner lower corner at y = 46 disappears under it.
void triangleEar(cairo_t *cr, double side, Rgb colour, Rgb inner) {
    cairo_move_to(cr, 64 + side * 16, 46);
    cairo_line_to(cr, 64 + side * 40, 14);
    cairo_line_to(cr, 64 + side * 44, 56);
    cairo_close_path(cr);
    shade(cr, colour, 3);
    cairo_move_to(cr, 64 + side * 24, 46);
    cairo_line_to(cr, 64 + side * 38, 24);
    cairo_line_to(cr, 64 + side * 40, 50);
    cairo_close_path(cr);
    setColour(cr, inner);
    cairo_fill(cr);
}

void cat(cairo_t *cr) {
    const Rgb fur = pal::orange;
    triangleEar(cr, -1, fur, pal::pink);
    triangleEar(cr, 1, fur, pal::pink);
    oval(cr, 64, 70, 42, 38, fur);
    eyes(cr, 64, 15);
    flat(cr, 64, 78, 5, 3.5, pal::pink);
    smile(cr, 84, 7);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 2);
    // Six whiskers gathered in one path and stroked once. Each side's three start 4 px apart (y =
    // 76, 80, 84) and end 9 px apart (68, 77, 86), which makes them fan out.
    for (int side = -1; side <= 1; side += 2)
        for (int w = -1; w <= 1; w++) {
            cairo_move_to(cr, 64 + side * 14, 80 + w * 4);
            cairo_line_to(cr, 64 + side * 38, 77 + w * 9);
        }
    cairo_stroke(cr);
}

void dog(cairo_t *cr) {
    const Rgb fur = hex(0xB07A4A), ears = hex(0x6E4526);
    oval(cr, 64, 68, 38, 40, fur);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Moving the origin to the ear's middle first makes the rotation turn the ear in place.
        // The sign of side mirrors the tilt of about 20 degrees, and the restore gives the other
        // ear untouched coordinates.
        cairo_translate(cr, 64 + side * 38, 62);
        cairo_rotate(cr, side * 0.35);
        ellipsePath(cr, 0, 0, 12, 28);
        shade(cr, ears, 3);
        cairo_restore(cr);
    }
    oval(cr, 64, 86, 20, 15, hex(0xF1D9B5), 2);
    eyes(cr, 60, 14);
    flat(cr, 64, 80, 8, 6, kBlack);
    // A tongue.
    oval(cr, 64, 97, 6, 7, pal::coral, 2);
}

void rabbit(cairo_t *cr) {
    const Rgb fur = hex(0xF7F3F0);
    for (int side = -1; side <= 1; side += 2) {
        // Each ear runs from y = 2 to 58 while the head starts at 42, so the head, drawn
        // afterwards, hides the ear roots.
        oval(cr, 64 + side * 16, 30, 10, 28, fur);
        flat(cr, 64 + side * 16, 32, 5, 20, pal::pink);
    }
    oval(cr, 64, 76, 36, 34, fur);
    eyes(cr, 70, 13);
    flat(cr, 64, 84, 5, 4, pal::pink);
    cheeks(cr, 88, 24);
    // Two front teeth.
    cairo_rectangle(cr, 59, 92, 10, 8);
    flatOutlined(cr, pal::white, kBlack, 1.5);
}

void panda(cairo_t *cr) {
    disc(cr, 30, 36, 15, kBlack);
    disc(cr, 98, 36, 15, kBlack);
    oval(cr, 64, 70, 42, 38, pal::white);
    // eyes() would not show here because its pupils are kBlack, like the patches; small white
    // ovals take their place. The patches turn the opposite way to the dog's ears, so their lower
    // ends droop outwards.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 64 + side * 16, 66);
        cairo_rotate(cr, side * -0.5);
        flat(cr, 0, 0, 10, 14, kBlack);
        cairo_restore(cr);
        flat(cr, 64 + side * 16, 65, 4, 4.5, pal::white);
    }
    flat(cr, 64, 82, 7, 5, kBlack);
    smile(cr, 90, 6);
}

void frog(cairo_t *cr) {
    const Rgb skin = pal::leaf;
    oval(cr, 64, 76, 46, 34, skin);
    for (int side = -1; side <= 1; side += 2) {
        disc(cr, 64 + side * 24, 42, 17, skin);
        disc(cr, 64 + side * 24, 42, 10, pal::white, 2);
        flat(cr, 64 + side * 24, 43, 6, 6, kBlack);
    }
    cairo_new_path(cr);
    // A wider grin than smile() gives: radius 30 around y = 66 puts the corners near y = 84, level
    // with the cheeks.
    cairo_arc(cr, 64, 66, 30, M_PI * 0.2, M_PI * 0.8);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cheeks(cr, 84, 32);
}

void pig(cairo_t *cr) {
    const Rgb skin = pal::pink;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 64 + side * 18, 40);
        cairo_line_to(cr, 64 + side * 42, 22);
        cairo_line_to(cr, 64 + side * 40, 52);
        cairo_close_path(cr);
        shade(cr, mix(skin, hex(0xD0457F), 0.4), 3);
    }
    oval(cr, 64, 70, 42, 37, skin);
    eyes(cr, 58, 17, 6);
    oval(cr, 64, 82, 16, 12, mix(skin, hex(0xD0457F), 0.3), 3);
    flat(cr, 58, 82, 3, 4.5, hex(0x8A2A55));
    flat(cr, 70, 82, 3, 4.5, hex(0x8A2A55));
}

// The mane is the back layer and the face sits on it. Unlike the panda's, the ears are drawn after
// the face and lie in front of its edge.
void lion(cairo_t *cr) {
    blobPath(cr, 64, 66, 52, 50, 0.1, 12);
    shade(cr, hex(0xC8621E), 3);
    oval(cr, 64, 68, 36, 34, pal::gold);
    disc(cr, 38, 42, 8, pal::gold, 2);
    disc(cr, 90, 42, 8, pal::gold, 2);
    eyes(cr, 62, 13, 6);
    oval(cr, 64, 80, 12, 9, pal::cream, 2);
    flat(cr, 64, 76, 6, 4, hex(0x7A3D1A));
    smile(cr, 88, 6);
}

void mouse(cairo_t *cr) {
    const Rgb fur = hex(0xA7A9B4);
    disc(cr, 30, 38, 22, fur);
    disc(cr, 98, 38, 22, fur);
    flat(cr, 30, 38, 13, 13, pal::pink);
    flat(cr, 98, 38, 13, 13, pal::pink);
    blobPath(cr, 64, 76, 32, 30, 0, 1);
    shade(cr, fur, 3);
    eyes(cr, 70, 12, 6);
    flat(cr, 64, 86, 6, 5, pal::pink);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 1.8);
    for (int side = -1; side <= 1; side += 2)
        for (int w = -1; w <= 1; w += 2) {
            cairo_move_to(cr, 64 + side * 8, 87);
            cairo_line_to(cr, 64 + side * 34, 84 + w * 7);
        }
    cairo_stroke(cr);
}

void owl(cairo_t *cr) {
    const Rgb feathers = pal::grape;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 64 + side * 18, 34);
        cairo_line_to(cr, 64 + side * 38, 10);
        cairo_line_to(cr, 64 + side * 42, 44);
        cairo_close_path(cr);
        shade(cr, feathers, 3);
    }
    oval(cr, 64, 70, 42, 44, feathers);
    oval(cr, 64, 90, 24, 20, pal::lilac, 2);
    for (int side = -1; side <= 1; side += 2) {
        disc(cr, 64 + side * 18, 56, 15, pal::white, 2.5);
        flat(cr, 64 + side * 18, 57, 8, 8, kBlack);
        flat(cr, 64 + side * 18 - 3, 54, 3, 3, pal::white);
    }
    cairo_move_to(cr, 57, 68);
    cairo_line_to(cr, 71, 68);
    cairo_line_to(cr, 64, 82);
    cairo_close_path(cr);
    shade(cr, pal::gold, 2);
}

// A side view facing left, so nothing is mirrored here. Tail and back fin are drawn before the
// body, which then covers the tail's point at x = 96 and the middle of the fin's base.
void fish(cairo_t *cr) {
    const Rgb scales = pal::teal;
    cairo_move_to(cr, 96, 64);
    cairo_line_to(cr, 122, 38);
    cairo_line_to(cr, 122, 90);
    cairo_close_path(cr);
    shade(cr, mix(scales, hex(0x0A6E66), 0.4), 3);
    cairo_move_to(cr, 50, 34);
    cairo_curve_to(cr, 60, 14, 82, 18, 86, 40);
    cairo_close_path(cr);
    shade(cr, mix(scales, hex(0x0A6E66), 0.4), 3);
    oval(cr, 60, 66, 44, 32, scales);
    for (int stripe = 0; stripe < 2; stripe++) {
        cairo_new_path(cr);
        cairo_arc(cr, 52 + stripe * 18, 66, 28, -0.7, 0.7);
        setColour(cr, pal::white, 0.55);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    flat(cr, 36, 60, 8, 8.5, kBlack);
    flat(cr, 33, 57, 3, 3, pal::white);
    smile(cr, 80, 6);
}

void ladybird(cairo_t *cr) {
    disc(cr, 64, 36, 20, kBlack);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 64 + side * 8, 20);
        cairo_curve_to(cr, 64 + side * 10, 8, 64 + side * 20, 6, 64 + side * 24, 8);
        setColour(cr, kBlack);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        flat(cr, 64 + side * 24, 8, 4, 4, kBlack);
    }
    oval(cr, 64, 76, 46, 42, pal::red);
    cairo_move_to(cr, 64, 36);
    cairo_line_to(cr, 64, 118);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // x, y and radius, in pairs mirrored about the seam: 44 and 84 both lie 20 from x = 64.
    const double spots[][3] = {{44, 62, 8}, {84, 62, 8}, {38, 90, 7}, {90, 90, 7}, {54, 104, 5}, {74, 104, 5}};
    for (const auto &spot : spots) flat(cr, spot[0], spot[1], spot[2], spot[2], kBlack);
    eyes(cr, 34, 8, 4);
}

void elephant(cairo_t *cr) {
    const Rgb skin = hex(0x7FA7D9);
    // The ears reach x = 0 and 128, the full width of the box; the scaling in drawAnimalArt()
    // keeps them on the plate.
    for (int side = -1; side <= 1; side += 2) oval(cr, 64 + side * 40, 62, 24, 32, skin);
    for (int side = -1; side <= 1; side += 2) flat(cr, 64 + side * 40, 62, 14, 21, pal::pink);
    oval(cr, 64, 60, 32, 32, skin);
    cairo_move_to(cr, 56, 74);
    cairo_curve_to(cr, 54, 100, 60, 112, 76, 114);
    cairo_line_to(cr, 78, 102);
    cairo_curve_to(cr, 70, 100, 72, 90, 72, 74);
    cairo_close_path(cr);
    shade(cr, skin, 3);
    eyes(cr, 54, 13, 5.5);
    cheeks(cr, 70, 22);
}

void bee(cairo_t *cr) {
    // Two see-through wings over a striped body, turned a little as if flying.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 64 + side * 22, 36);
        cairo_rotate(cr, side * 0.5);
        ellipsePath(cr, 0, 0, 16, 24);
        setColour(cr, hex(0xE8F6FF), 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x7FB3D9));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The clip cuts the stripes, bars from y = 30 to 130, to the body's oval. The restore lifts it
    // again; without that the face, feelers and sting would be cut as well.
    cairo_save(cr);
    oval(cr, 64, 76, 46, 34, pal::sun);
    ellipsePath(cr, 64, 76, 46, 34);
    cairo_clip(cr);
    for (int stripe = 0; stripe < 3; stripe++) {
        cairo_rectangle(cr, 42 + stripe * 22, 30, 10, 100);
        setColour(cr, kBlack);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The stripes have painted over the inner half of the body's outline, so it is drawn again.
    ellipsePath(cr, 64, 76, 46, 34);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The face peeks out at the front, with two feelers.
    disc(cr, 28, 72, 20, pal::sun);
    for (int side = -1; side <= 1; side += 2) {
        // Both feelers lean left, the way the bee faces: their feet are at x = 18 and 30, their
        // tips at 0 and 24.
        cairo_move_to(cr, 24 + side * 6, 54);
        cairo_curve_to(cr, 22 + side * 8, 42, 14 + side * 10, 38, 12 + side * 12, 40);
        setColour(cr, kBlack);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    flat(cr, 22, 70, 4, 4.6, kBlack);
    flat(cr, 34, 70, 4, 4.6, kBlack);
    cairo_new_path(cr);
    cairo_arc(cr, 28, 76, 6, M_PI * 0.2, M_PI * 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A little sting.
    cairo_move_to(cr, 108, 72);
    cairo_line_to(cr, 122, 76);
    cairo_line_to(cr, 108, 82);
    cairo_close_path(cr);
    setColour(cr, kBlack);
    cairo_fill(cr);
}

void turtle(cairo_t *cr) {
    const Rgb skin = hex(0x9ED46A), shell = hex(0x2F7D3A);
    disc(cr, 64, 24, 15, skin);
    eyes(cr, 22, 6, 3.5);
    const double feet[][2] = {{28, 60}, {100, 60}, {30, 104}, {98, 104}};
    for (const auto &foot : feet) oval(cr, foot[0], foot[1], 12, 10, skin);
    oval(cr, 64, 80, 40, 38, shell);
    // A honeycomb of plates on the shell.
    for (int plate = 0; plate < 7; plate++) {
        // Plates 0 to 5 stand 60 degrees apart on a ring of radius 22; plate 6 is the middle one,
        // where the angle no longer matters. Neighbours are 22 apart and each hexagon reaches 8.66
        // towards the next, leaving about 4.7 of shell between them.
        double angle = plate * M_PI / 3, d = plate == 6 ? 0 : 22;
        double px = 64 + d * std::cos(angle), py = 80 + d * std::sin(angle);
        cairo_new_path(cr);
        // The first cairo_line_to after a new path acts as a move, so no corner needs special
        // handling. The extra 30 degrees turns flat sides, not corners, towards the neighbours.
        for (int k = 0; k < 6; k++)
            cairo_line_to(cr, px + 10 * std::cos(k * M_PI / 3 + M_PI / 6), py + 10 * std::sin(k * M_PI / 3 + M_PI / 6));
        cairo_close_path(cr);
        setColour(cr, mix(shell, skin, 0.55));
        cairo_fill(cr);
    }
}

void penguin(cairo_t *cr) {
    const Rgb coat = hex(0x2A4BD7);
    oval(cr, 64, 66, 42, 50, coat);
    oval(cr, 64, 78, 28, 36, pal::white, 2);
    // Outline 0 lets the white face run into the belly, whose outlined top edge at y = 42 it
    // covers.
    oval(cr, 64, 46, 30, 22, pal::white, 0);
    eyes(cr, 46, 12, 6);
    cairo_move_to(cr, 56, 56);
    cairo_line_to(cr, 72, 56);
    cairo_line_to(cr, 64, 68);
    cairo_close_path(cr);
    shade(cr, pal::orange, 2);
    oval(cr, 50, 118, 10, 5, pal::orange, 2);
    oval(cr, 78, 118, 10, 5, pal::orange, 2);
}

void octopus(cairo_t *cr) {
    const Rgb skin = hex(0xE040A0);
    // Five arms, 18 apart from x = 28 to 100. They begin at y = 70, above the head's lower edge at
    // 92, so the head drawn next hides most of their upper ends.
    for (int leg = 0; leg < 5; leg++) {
        double x = 28 + leg * 18;
        cairo_move_to(cr, x - 7, 70);
        cairo_curve_to(cr, x - 9, 96, x + 6, 104, x - 2, 120);
        cairo_curve_to(cr, x + 12, 110, x + 10, 92, x + 8, 70);
        cairo_close_path(cr);
        shade(cr, skin, 3);
    }
    blobPath(cr, 64, 52, 40, 40, 0, 1);
    shade(cr, skin, 3);
    eyes(cr, 56, 13, 7);
    smile(cr, 74, 7);
    cheeks(cr, 66, 26);
}

// Index i picks the animal here and its backing colour in kPlates, so both tables have to change
// together. The rabbit and the panda, whose coats are nearly white, get a sky and a grey plate
// instead of their own colour.
void (*const kAnimals[16])(cairo_t *) = {cat,  dog,  rabbit,   panda,    frog,  pig,    lion,    mouse,
                                         owl,  fish, ladybird, elephant, bee,   turtle, penguin, octopus};
// The pale plate behind each animal: its own colour, faded, so the cell reads at a glance.
const Rgb kPlates[16] = {pal::orange,  hex(0xB07A4A), pal::sky,       hex(0x9A9A9A), pal::leaf,    pal::pink,
                         pal::gold,    hex(0xA7A9B4), pal::grape,     pal::teal,     pal::red,     hex(0x7FA7D9),
                         pal::sun,     hex(0x2F7D3A), hex(0x2A4BD7), hex(0xE040A0)};

}  // namespace

void drawAnimalArt(const std::string &dir) {
    Canvas sheet(kCell * kColumns, kCell * 4);
    for (int i = 0; i < 16; i++) {
        // A fresh canvas per animal, so line caps, widths and colours left behind by one drawing
        // do not reach the next.
        Canvas c(kCell, kCell);
        cairo_t *cr = c.cr();
        ellipsePath(cr, 64, 64, 62, 62);
        setColour(cr, mix(kPlates[i], pal::white, 0.72));
        cairo_fill_preserve(cr);
        setColour(cr, mix(kPlates[i], pal::ink, 0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_save(cr);
        // Every animal is drawn in the 128 box; a little smaller keeps it off the ring.
        cairo_translate(cr, 64, 66);
        // Together with the moves around it, this shrinks the drawing about (64, 64) and sets it 2
        // px lower: x = 0 lands at 8.96 and y = 64 at 66.
        cairo_scale(cr, 0.86, 0.86);
        cairo_translate(cr, -64, -64);
        kAnimals[i](cr);
        cairo_restore(cr);
        // Column from the remainder, row from the quotient: i = 6, the lion, goes to (256, 128).
        sheet.paint(c, (i % kColumns) * kCell, (i / kColumns) * kCell);
    }
    writeTga(sheet, dir + "/animals.tga");
}
