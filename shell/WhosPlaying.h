// "Who's playing?": the children's animals in a grid, each with its name under it for the
// grown-ups. A tap (or key 1 to 9, for the first nine) picks a child, who hears a little
// hello and goes on to the menu. A child whose minutes for the day are used up shows faded
// and cannot be picked until the next day.
#pragma once

struct AnimalCell {
    short x, y;  // top-left corner of the animal
    short size;  // its side; the name stands under it
};

// The height of the name under an animal.
constexpr short kNameHeight = 20;

// Where the animal of child i of count stands: the largest animals for which all of them
// fit on the screen, in centred rows.
AnimalCell whosPlayingCell(int i, int count);
// The child whose animal (or name) is under the point; -1 for none.
int childAtPoint(short x, short y, int count);

// Runs the screen until a child who may play is picked (their number is returned) or the
// window quits (-1).
int doWhosPlaying();
