// Emptying built monsters: the one on show (the Clear button) or all of them.
#pragma once

// Empties the monster on show, with the clearing sound.
void clearCurrentAlien();
// Drops whatever is carried and empties every monster.
void resetMonsters();
