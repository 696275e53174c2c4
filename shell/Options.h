// The options screen: two volume rails with a note on each (effects above, music
// below), the full-screen and printing check boxes, and the way back to the menu.
#pragma once

class KGraphic;

extern KGraphic *surf_options;  // the background
extern KGraphic *surf_cross;    // the two check marks stacked: full screen above, printing below
extern KGraphic *surf_volume;   // the note

// The parts of the screen that answer a pressed button.
enum OptionsControl {
    kOptionsNone,
    kOptionsSoundNote,
    kOptionsMusicNote,
    kOptionsFullScreenBox,
    kOptionsPrintBox,
    kOptionsBack,
};

void initOptions();
void freeOptions();
// Runs the options screen until the player goes back or the window quits; returns 0.
int doOptions();

// The control under the pointer (every bound exclusive).
OptionsControl optionsControlAt(short x, short y);
// Where a note lands when the rail is pressed at x: its left edge 16 pixels left of the pointer.
int notePositionFor(short x);
