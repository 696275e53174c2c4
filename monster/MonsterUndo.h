// Undo and redo on the monster screen: two buttons in the strip above the stage, and
// the grown-up's keys.
#pragma once

class KGraphic;

extern KGraphic *surf_undo;  // the undo and redo pictures, loaded with the screen

// On entering the screen: a press still held from the menu does not count as a press
// on the buttons.
void startMonsterUndo();
// Draws both buttons and serves them and the keys for one frame; nothing acts while a
// part is carried.
void serveMonsterUndo();
