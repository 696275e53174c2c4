// The global objects every screen shares: the window, the pointer picture, the effect
// sounds and the music now playing.
#pragma once

#include <cstdint>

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

// Loads the pointer's pictures for the size in force into surf_mouse and the carrying
// glow, freeing any loaded before; needs the game window. freePointerPictures lets them go.
void loadPointerPictures();
void freePointerPictures();

// Draws the pointer picture with its tip at the mouse (as drawn, the picture's top-left
// corner is the point that clicks), over a softly pulsing glow while a click carries
// something. Nothing while a finger on the touch screen is the pointer.
void drawPointer();
// The same at a point of the game's picture, as carrying or not, at a time in milliseconds
// (the glow's pulse follows it).
void drawPointerAt(int x, int y, bool carrying, uint32_t milliseconds);

// 1 (as drawn), 2 or 3 times as large; other values are brought into that range.
void setPointerSize(int size);
extern int pointerSize;
