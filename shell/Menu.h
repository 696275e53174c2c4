// The main menu: a background with two bobbing picture buttons, one per activity, and
// the quit and options areas of the background. doMenu draws one frame per call.
#pragma once

#include <cstdint>

class KGraphic;

struct MenuButton {
    KGraphic *image;      // shown normally
    KGraphic *imageOver;  // shown while the pointer is over the button
    int32_t x;            // left edge
    int32_t y;            // top edge at rest
};

// What doMenu reports, and what the menu loop does about it.
enum MenuChoice {
    kMenuNothing = 0,
    kMenuTwinkla = 1,
    kMenuWonkyMonster = 2,
    kMenuQuit = 3,
    kMenuOptions = 4,
    kMenuWhosPlaying = 5,  // the child's badge or F12: back to "Who's playing?"
};

// The playing child's animal in the top-left corner, clear of the bobbing buttons.
constexpr short kBadgeLeft = 8, kBadgeTop = 6, kBadgeSide = 56;

extern KGraphic *surf_menu;
// Bare background laid over the sign and the door where a grown-up turned them off.
extern KGraphic *surf_menuNoSign;
extern KGraphic *surf_menuNoDoor;
extern MenuButton gamebuttons[2];
// Phase of the bobbing in radians; kept between visits so the buttons carry on moving.
extern float menuPhase;

// Re-applies the volumes and loads the five menu pictures.
void initMenu();
// Releases them; harmless when already released.
void freeMenu();
// Draws one menu frame and returns the choice made in it (a MenuChoice).
int doMenu();

// The phase one frame later: a step of 0.021, back to 0 once past 6.28.
float nextMenuPhase(float phase);
// The bobbed top edge of button i at that phase (button 1 moves opposite to button 0).
float menuButtonTop(int i, float phase);
// Whether the pointer lies in a box, edges included.
bool pointerInBox(float pointerX, float pointerY, float left, float top, float width, float height);
// The choice of the background areas under a pressed button: quit, options or nothing.
int menuAreaAt(short x, short y);
// Whether the settings let the menu show its door (quit) and its sign (options); a choice
// of one not shown is no choice.
bool menuShowsDoor();
bool menuShowsOptions();
// Whether the menu shows the playing child's badge (children are named and one plays).
bool menuShowsBadge();
int menuChoiceAllowed(int choice);
