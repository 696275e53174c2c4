// The Wonky Monster screen, where the player builds monsters from their parts.
#pragma once

class KGraphic;

extern KGraphic *surf_back;  // the screen's background

// One frame of the screen, drawn and served, up to the flip.
void drawWonkyMonsterFrame(KGraphic *buttons);

// Runs the screen until Escape or quit; the built monsters are read on entry, saved
// while the child pauses, and written on leaving when the file does not hold them.
void doWonkyMonster();
