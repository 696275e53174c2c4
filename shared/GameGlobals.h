// The global objects every screen shares: the window, the pointer picture, the effect
// sounds and the music now playing.
#pragma once

class KWindow;
class KGraphic;
class KSound;

extern KWindow *gameWindow;
extern KGraphic *surf_mouse;
extern KSound *snd_click;
extern KSound *snd_clear;
extern KSound *snd_cloud;
extern KSound *snd_undo;  // a step taken back on either activity screen
extern KSound *snd_redo;  // a step taken again
extern KSound *snd_music;

// The activities' frame flip.
void flipScreen();

// Draws the pointer picture with its top-left corner (the point that clicks) at the mouse.
void drawPointer();

// How many times as large the pointer is drawn.
extern int pointerSize;
// 1 (as drawn), 2 or 3 times as large; other values are brought into that range.
void setPointerSize(int size);
