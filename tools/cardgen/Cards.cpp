/*
 * Draws the picture cards as patterns of coloured pegs and lists them in one table. A drawing
 * function takes a grid and lays shapes on it from back to front, so a later shape covers an
 * earlier one and the order of the calls is part of the picture. None of them empties the grid
 * first, so each counts on being handed a blank one. The pictures are laid out on columns 0 to 31
 * and rows 0 to 20, with row 0 at the top. cardDesigns() ties each function to its level and its
 * names, and a caller reaches the drawings through that table.
 */
#include "Cards.h"

#include <cmath>

namespace cardgen {

namespace {

// Level 1: one big shape, two or three colours.

void heart(PegGrid &g) {
    g.heart(16, 10, 8.6, red);
    g.heart(16, 9.5, 4.2, pink);
}

void ball(PegGrid &g) {
    g.disc(16, 10.5, 9.5, blue);
    // The stripe shares the ball's centre and its 9.5 half-width, so it runs from rim to rim
    // without sticking out.
    g.ellipse(16, 10.5, 9.5, 3, yellow);
    g.disc(12.5, 6.5, 1.6, white);
}

void star(PegGrid &g) {
    g.star(16, 11.2, 10.8, 4.6, 5, yellow);
    g.star(16, 11.2, 5, 2.2, 5, orange);
}

void sun(PegGrid &g) {
    for (int i = 0; i < 8; i++) {
        double a = i * M_PI / 4;
        // Peg positions are whole numbers and int() drops the fraction, which here pulls points
        // left and up. Ray 0 runs from (22, 10) to (26, 10). Ray 1, at 45 degrees, starts at
        // 20.24, 14.74 and so at peg (20, 14), while its mirror image, ray 3, starts at column 11.
        g.line(int(16 + 6 * std::cos(a)), int(10.5 + 6 * std::sin(a)), int(16 + 10 * std::cos(a)),
               int(10.5 + 9.8 * std::sin(a)), orange);
    }
    // The face comes after the rays and has the radius they start at, 6, so it tidies their inner
    // ends.
    g.disc(16, 10.5, 6, yellow);
    g.peg(14, 9, blue);
    g.peg(17, 9, blue);
    g.line(14, 12, 17, 12, red);
}

void moon(PegGrid &g) {
    g.disc(15, 10.5, 9.5, yellow);
    // Cutting a disc out of the moon's right side leaves the crescent. The cut has to come before
    // the stars: the peg at (26, 4) is about 7.5 from the cut's centre, inside its radius of 8,
    // and would be removed with it.
    g.clearDisc(20, 8.5, 8);
    g.star(25, 15, 3, 1.3, 5, white);
    g.peg(26, 4, white);
}

void smiley(PegGrid &g) {
    g.disc(16, 10.5, 10, yellow);
    g.ellipse(12.5, 7.5, 1.4, 2, blue);
    g.ellipse(19.5, 7.5, 1.4, 2, blue);
    g.line(10, 12, 13, 15, red);
    g.line(13, 15, 18, 15, red);
    g.line(18, 15, 21, 12, red);
    // The cheeks are centred on or beside the ends of the mouth, (10, 12) and (21, 12), and go on
    // last so that they cover those corners.
    g.disc(10, 12, 1.2, pink);
    g.disc(22, 12, 1.2, pink);
}

void rainbow(PegGrid &g) {
    const Colour bands[] = {red, orange, yellow, green, blue, purple};
    // Each band is 1.5 thick and steps in by 1.5, so its outer radius is the inner radius of the
    // band before: red spans 12.5 to 14, orange 11 to 12.5, and purple ends at 5 to 6.5. With the
    // centre at row 19.5 only the upper half of the rings is in the picture.
    for (int i = 0; i < 6; i++) g.ring(16, 19.5, 12.5 - 1.5 * i, 14 - 1.5 * i, bands[i]);
    // Both corners of a rect are included, so this is one full row of 32 pegs. It covers the feet
    // of the rainbow.
    g.rect(0, 20, 31, 20, green);
}

void diamond(PegGrid &g) {
    g.polygon({{16, 0}, {27, 10.5}, {16, 21}, {5, 10.5}}, cyan);
    g.polygon({{16, 4}, {22.5, 10.5}, {16, 17}, {9.5, 10.5}}, blue);
    g.polygon({{16, 8}, {18.5, 10.5}, {16, 13}, {13.5, 10.5}}, white);
}

void squares(PegGrid &g) {
    g.rect(6, 1, 25, 19, purple);
    g.rect(9, 4, 22, 16, pink);
    g.rect(12, 7, 19, 13, white);
}

void balloon(PegGrid &g) {
    g.ellipse(16, 8, 7, 7.8, red);
    g.disc(13.5, 5, 1.5, pink);
    g.polygon({{14.5, 15.5}, {17.5, 15.5}, {16, 17.2}}, red);
    // The two short strokes lean opposite ways, which makes the string wavy: columns 16, 15, 15,
    // 16 on rows 17 to 20.
    g.line(16, 17, 15, 18, white);
    g.line(15, 19, 16, 20, white);
}

// Level 2: things a child knows, four or five colours.

void house(PegGrid &g) {
    g.rect(3, 20, 28, 20, green);
    g.polygon({{5, 10}, {16, 1}, {27, 10}}, red);
    g.rect(7, 10, 24, 19, yellow);
    g.rect(14, 14, 17, 19, orange);
    g.rect(9, 12, 12, 14, cyan);
    g.rect(19, 12, 22, 14, cyan);
    g.rect(21, 2, 23, 6, purple);
}

void fish(PegGrid &g) {
    g.ellipse(14, 10.5, 10, 6.5, orange);
    g.polygon({{22, 10.5}, {30, 4}, {30, 17}}, orange);
    // Stripes at columns 10, 14 and 18. At the outer two the body reaches about 6 rows either side
    // of 10.5, so rows 5 to 16 stay within its outline.
    for (int x = 10; x <= 18; x += 4) g.line(x, 5, x, 16, yellow);
    g.disc(8.5, 9, 1.2, blue);
    g.peg(5, 12, red);
    g.peg(4, 4, cyan);
    g.peg(2, 2, cyan);
}

void rocket(PegGrid &g) {
    g.ellipse(16, 9.5, 4.6, 9, white);
    g.polygon({{11.5, 10}, {7, 17}, {11.5, 16}}, red);
    g.polygon({{20.5, 10}, {25, 17}, {20.5, 16}}, red);
    g.polygon({{16, 0}, {13, 4}, {19, 4}}, red);
    g.disc(16, 8, 1.9, cyan);
    g.rect(14, 18, 17, 18, orange);
    g.rect(15, 19, 16, 20, yellow);
    g.peg(4, 3, yellow);
    g.peg(27, 6, yellow);
    g.peg(6, 12, white);
}

void flower(PegGrid &g) {
    g.line(16, 11, 16, 20, green);
    g.ellipse(12, 16, 3, 1.4, lime);
    g.ellipse(20, 17, 3, 1.4, lime);
    // Six petals, 60 degrees apart. Their centres lie 4.2 from the middle and so 4.2 from each
    // other, less than two radii of 2.6, which makes neighbours overlap into a closed ring over
    // the top of the stem.
    for (int i = 0; i < 6; i++) {
        double a = i * M_PI / 3;
        g.disc(16 + 4.2 * std::cos(a), 7 + 4.2 * std::sin(a), 2.6, pink);
    }
    g.disc(16, 7, 2.4, yellow);
}

void tree(PegGrid &g) {
    g.rect(14, 13, 17, 20, orange);
    g.disc(16, 8, 7.5, green);
    g.disc(11, 10, 4.5, green);
    g.disc(21, 10, 4.5, green);
    // The apples sit at whole-number points, so the casts that peg() needs lose nothing.
    for (const Point &p : {Point{13, 6}, Point{19, 8}, Point{11, 11}, Point{21, 11}, Point{16, 3}})
        g.peg(int(p.x), int(p.y), red);
}

void boat(PegGrid &g) {
    g.rect(0, 18, 31, 20, blue);
    g.polygon({{4, 14}, {28, 14}, {24, 18}, {8, 18}}, red);
    g.line(16, 2, 16, 13, orange);
    // The sails start at columns 17 and 15, which leaves the mast in column 16 showing between
    // them.
    g.polygon({{17, 2}, {26, 12}, {17, 12}}, white);
    g.polygon({{15, 4}, {15, 12}, {8, 12}}, yellow);
    g.disc(27, 3, 2, yellow);
}

void car(PegGrid &g) {
    g.rect(3, 10, 28, 15, blue);
    g.polygon({{8, 10}, {11, 5}, {21, 5}, {24, 10}}, blue);
    g.polygon({{10, 9.5}, {12, 6}, {15.5, 6}, {15.5, 9.5}}, cyan);
    // This window starts at 16.5 and the other ends at 15.5, so column 16 stays blue as the door
    // pillar.
    g.polygon({{16.5, 9.5}, {16.5, 6}, {20, 6}, {22, 9.5}}, cyan);
    g.disc(9, 16, 2.6, purple);
    g.disc(23, 16, 2.6, purple);
    g.peg(9, 15, white);
    g.peg(23, 15, white);
    g.peg(28, 11, yellow);
    g.peg(3, 11, red);
    g.rect(0, 19, 31, 19, white);
}

void butterfly(PegGrid &g) {
    g.ellipse(10.5, 6.5, 5.5, 5, purple);
    g.ellipse(21.5, 6.5, 5.5, 5, purple);
    g.ellipse(11.5, 14.5, 4, 4, pink);
    g.ellipse(20.5, 14.5, 4, 4, pink);
    g.disc(10, 6, 2, yellow);
    g.disc(22, 6, 2, yellow);
    // The upper wings meet at column 16, so the body goes over them to cover the join.
    g.rect(15, 4, 16, 18, orange);
    g.line(15, 3, 12, 0, white);
    g.line(16, 3, 19, 0, white);
}

void mushroom(PegGrid &g) {
    g.rect(13, 11, 18, 19, white);
    g.ellipse(16, 10, 12, 8, red);
    g.rect(3, 11, 29, 12, white);
    // The cap's ellipse reaches down to row 18 and paints over the stem, so the stem is laid again
    // on top of it.
    g.rect(13, 11, 18, 19, white);
    for (const Point &p : {Point{10, 5}, Point{16, 4}, Point{22, 6}, Point{7, 9}, Point{25, 9}})
        g.disc(p.x, p.y, 1.3, white);
    g.rect(0, 20, 31, 20, green);
}

void iceCream(PegGrid &g) {
    g.polygon({{10, 10}, {22, 10}, {16, 21}}, orange);
    g.disc(16, 7.5, 5, pink);
    g.disc(12, 8.5, 3.2, white);
    g.disc(20, 8.5, 3.2, lime);
    g.disc(16, 2.5, 1.5, red);
    // Whole-number division narrows the stripes with the cone: row 11 runs from 11 to 21, row 14
    // from 13 to 19 and row 17 from 14 to 18.
    for (int r = 11; r <= 17; r += 3) g.line(11 + (r - 10) / 2, r, 21 - (r - 10) / 2, r, yellow);
}

void snail(PegGrid &g) {
    g.rect(3, 17, 28, 18, lime);
    g.ellipse(7, 15, 4, 2.5, lime);
    g.disc(17, 10, 7.5, orange);
    g.ring(17, 10, 3.5, 5, yellow);
    g.disc(17, 10, 1.5, yellow);
    g.line(5, 12, 4, 8, lime);
    g.line(8, 12, 9, 8, lime);
    g.peg(4, 7, purple);
    g.peg(9, 7, purple);
}

void cat(PegGrid &g) {
    g.polygon({{7, 1}, {13, 6}, {7, 9}}, orange);
    g.polygon({{25, 1}, {19, 6}, {25, 9}}, orange);
    g.ellipse(16, 11.5, 10, 8.5, orange);
    g.ellipse(12, 9.5, 1.6, 2.2, green);
    g.ellipse(20, 9.5, 1.6, 2.2, green);
    g.peg(16, 13, pink);
    g.line(4, 12, 10, 13, white);
    g.line(4, 15, 10, 14, white);
    g.line(22, 13, 28, 12, white);
    g.line(22, 14, 28, 15, white);
    g.line(14, 16, 18, 16, red);
}

// Level 3: scenes with many parts and colours.

void garden(PegGrid &g) {
    g.rect(0, 17, 31, 20, green);
    g.disc(27, 3, 2.6, yellow);
    const Colour petals[] = {red, pink, purple, orange};
    for (int i = 0; i < 4; i++) {
        // Flowers stand at columns 4, 12, 20 and 28, with their heads at rows 8 and 11 in turn.
        int x = 4 + 8 * i, top = 8 + (i % 2) * 3;
        g.line(x, top, x, 17, lime);
        g.disc(x, top, 1.6, petals[i]);
        g.peg(x, top, yellow);
    }
    g.ellipse(13, 4, 2, 1.6, cyan);
    g.ellipse(16, 4, 2, 1.6, cyan);
    g.peg(14, 4, white);
    g.peg(15, 4, white);
    for (int x = 1; x < 32; x += 3) g.peg(x, 16, lime);
}

void sea(PegGrid &g) {
    g.rect(0, 9, 31, 20, blue);
    for (int x = 0; x < 32; x += 2) g.peg(x, 9, cyan);
    // The hull stops at 8.9, just short of row 9, so it leaves the wave crests alone.
    g.polygon({{3, 6}, {15, 6}, {13, 8.9}, {5, 8.9}}, red);
    g.line(9, 0, 9, 5, orange);
    g.polygon({{10, 0}, {14, 5}, {10, 5}}, white);
    g.ellipse(20, 14, 3.5, 2, orange);
    g.polygon({{23, 14}, {26, 12}, {26, 16}}, orange);
    g.peg(18, 13, white);
    g.ellipse(8, 17, 2.5, 1.5, yellow);
    g.polygon({{10, 17}, {12, 16}, {12, 18}}, yellow);
    g.line(28, 20, 27, 15, green);
    g.line(30, 20, 30, 16, green);
    g.peg(22, 11, white);
    g.peg(23, 10, white);
    g.disc(27, 3, 2.3, yellow);
}

void nightSky(PegGrid &g) {
    g.disc(6, 5, 4, yellow);
    g.clearDisc(8, 4, 3.4);
    g.ellipse(22, 10, 2.2, 5, white);
    g.polygon({{22, 3}, {20, 6}, {24, 6}}, red);
    g.polygon({{19.8, 12}, {18, 16}, {20.2, 15}}, red);
    g.polygon({{24.2, 12}, {26, 16}, {23.8, 15}}, red);
    g.peg(22, 9, cyan);
    g.rect(21, 16, 23, 16, orange);
    g.rect(22, 17, 22, 18, yellow);
    for (const Point &p : {Point{13, 2}, Point{28, 2}, Point{3, 14}, Point{12, 9}, Point{29, 13}, Point{16, 16},
                           Point{8, 19}, Point{27, 19}, Point{15, 5}})
        g.peg(int(p.x), int(p.y), white);
    g.star(11, 15, 2.5, 1, 5, yellow);
}

void farm(PegGrid &g) {
    g.rect(0, 16, 31, 20, green);
    g.polygon({{2, 9}, {9, 3}, {16, 9}}, red);
    g.rect(3, 9, 15, 16, red);
    g.rect(7, 11, 11, 16, white);
    g.line(7, 11, 11, 16, white);
    g.disc(26, 4, 2.8, yellow);
    g.rect(22, 11, 23, 16, orange);
    g.disc(22.5, 8, 3.5, green);
    // Posts on every second column from 17 to 31, joined by the rail on row 15. They follow the
    // tree so that the fence stands in front of its trunk.
    for (int x = 17; x < 32; x += 2) g.rect(x, 14, x, 16, white);
    g.rect(17, 15, 31, 15, white);
    g.ellipse(19, 19, 2, 1.2, white);
    g.peg(17, 18, white);
}

void castle(PegGrid &g) {
    g.rect(0, 19, 31, 20, green);
    g.rect(6, 8, 25, 18, purple);
    g.rect(3, 5, 8, 18, purple);
    g.rect(23, 5, 28, 18, purple);
    for (int x = 3; x <= 28; x += 2) g.peg(x, 4, purple);
    g.polygon({{2.5, 5}, {5.5, 0}, {8.5, 5}}, blue);
    g.polygon({{22.5, 5}, {25.5, 0}, {28.5, 5}}, blue);
    g.ellipse(16, 16, 2.5, 3.5, orange);
    g.rect(13, 17, 18, 18, orange);
    g.rect(5, 9, 5, 10, yellow);
    g.rect(26, 9, 26, 10, yellow);
    g.rect(11, 10, 12, 11, yellow);
    g.rect(19, 10, 20, 11, yellow);
    g.line(16, 3, 16, 7, white);
    g.polygon({{16.5, 3}, {20, 4}, {16.5, 5}}, red);
}

void train(PegGrid &g) {
    g.rect(0, 19, 31, 19, orange);
    g.rect(2, 9, 11, 16, red);
    g.rect(4, 5, 9, 9, red);
    g.rect(5, 6, 8, 8, cyan);
    g.rect(12, 11, 20, 16, blue);
    g.rect(22, 11, 30, 16, green);
    g.rect(11, 15, 11, 15, white);
    g.rect(21, 15, 21, 15, white);
    // The wheels go in pairs, two under each of the red, blue and green blocks. The added 0.5 sets
    // a hub midway between two columns.
    for (int x : {4, 9, 14, 18, 24, 28}) g.disc(x + 0.5, 17.5, 1.6, purple);
    g.rect(2, 4, 3, 8, orange);
    g.disc(3, 2, 1.3, white);
    g.disc(6, 1, 1.2, white);
    g.rect(14, 12, 18, 13, yellow);
    g.rect(24, 12, 28, 13, yellow);
}

void underwater(PegGrid &g) {
    g.rect(0, 19, 31, 20, yellow);
    g.ellipse(9, 7, 4, 2.6, red);
    g.polygon({{12.5, 7}, {15.5, 4.5}, {15.5, 9.5}}, red);
    g.peg(7, 6, white);
    g.ellipse(22, 13, 4, 2.6, pink);
    g.polygon({{18.5, 13}, {15.5, 10.5}, {15.5, 15.5}}, pink);
    g.peg(24, 12, white);
    // Two zigzag strands of weed: the left one swaps between columns 3 and 4 from row 12 to 19,
    // the right one between 29 and 28 from row 10 to 17.
    for (int y = 12; y <= 18; y += 2) {
        g.peg(3, y, green);
        g.peg(4, y + 1, green);
        g.peg(29, y - 2, green);
        g.peg(28, y - 1, green);
    }
    g.ring(6, 1, 0.2, 1, white);
    g.peg(17, 3, white);
    g.peg(18, 1, white);
    g.star(12, 17, 2.4, 1, 5, orange);
}

void city(PegGrid &g) {
    g.rect(1, 8, 7, 20, purple);
    g.rect(9, 4, 14, 20, blue);
    g.rect(16, 10, 22, 20, purple);
    g.rect(24, 6, 30, 20, blue);
    // Lit windows on rows 10, 13 and 16. The second purple tower has its roof at row 10, so its
    // windows sit one row lower, at 11, 14 and 17.
    for (int y = 10; y <= 18; y += 3) {
        g.peg(3, y, yellow);
        g.peg(5, y, yellow);
        g.peg(18, y + 1, yellow);
        g.peg(20, y + 1, yellow);
    }
    for (int y = 6; y <= 18; y += 3) {
        g.peg(11, y, yellow);
        g.peg(12, y, white);
        g.peg(26, y + 2, white);
        g.peg(28, y + 2, yellow);
    }
    g.disc(19, 3, 2.4, yellow);
    // The cut spans about columns 18 to 22 and rows 0 to 4, clear of the towers. A moon moved
    // closer to them would take pegs out of a roof.
    g.clearDisc(20.2, 2.3, 2);
    g.peg(3, 2, white);
    g.peg(29, 1, white);
    g.peg(7, 5, white);
}

void balloons(PegGrid &g) {
    g.rect(0, 20, 31, 20, green);
    const struct {
        double x, y;
        Colour colour;
    } lots[] = {{5, 6, red}, {12, 4, yellow}, {19, 7, blue}, {26, 5, pink}, {9, 11, purple}, {23, 12, orange}};
    for (const auto &b : lots) {
        g.ellipse(b.x, b.y, 2.6, 3, b.colour);
        // Each string leans one column to the right and stops just above the grass: the first runs
        // from (5, 9) to (6, 19). The two low balloons hang between strings, so one moved sideways
        // may cover its neighbour's.
        g.line(int(b.x), int(b.y + 3), int(b.x) + 1, 19, white);
    }
    g.peg(4, 5, white);
    g.peg(11, 3, white);
    g.peg(18, 6, white);
    g.peg(25, 4, white);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Entries run from level 1 to level 3, and the number that opens the second field repeats
// the level, so a card that changes level needs both altered. Listing a function does not run it.
const std::vector<CardDesign> &cardDesigns() {
    static const std::vector<CardDesign> designs = {
        {1, "1-heart", "Heart", heart},       {1, "1-ball", "Ball", ball},
        {1, "1-star", "Star", star},          {1, "1-sun", "Sun", sun},
        {1, "1-moon", "Moon", moon},          {1, "1-smiley", "Smiling face", smiley},
        {1, "1-rainbow", "Rainbow", rainbow}, {1, "1-diamond", "Diamond", diamond},
        {1, "1-squares", "Squares", squares}, {1, "1-balloon", "Balloon", balloon},
        {2, "2-house", "House", house},       {2, "2-fish", "Fish", fish},
        {2, "2-rocket", "Rocket", rocket},    {2, "2-flower", "Flower", flower},
        {2, "2-tree", "Apple tree", tree},    {2, "2-boat", "Sailing boat", boat},
        {2, "2-car", "Car", car},             {2, "2-butterfly", "Butterfly", butterfly},
        {2, "2-mushroom", "Mushroom", mushroom}, {2, "2-icecream", "Ice cream", iceCream},
        {2, "2-snail", "Snail", snail},       {2, "2-cat", "Cat", cat},
        {3, "3-garden", "Garden", garden},    {3, "3-sea", "At sea", sea},
        {3, "3-night", "Night sky", nightSky}, {3, "3-farm", "Farm", farm},
        {3, "3-castle", "Castle", castle},    {3, "3-train", "Train", train},
        {3, "3-underwater", "Under the sea", underwater}, {3, "3-city", "City at night", city},
        {3, "3-balloons", "Balloon party", balloons},
    };
    return designs;
}

}  // namespace cardgen
