// The one place that maps between the screen's pixels and the game's: where the game's
// picture lies on the screen (the window's content at its whole-number scale, or the
// full-screen picture with its bars) and the pixel of either that answers for the other.
#pragma once

struct HostWindow;

// The game's picture on the screen: its screen rectangle and its own size in game pixels.
struct HostGameArea {
    int left, top, width, height;
    int gameWidth, gameHeight;
};

// Where the game's picture is now: full screen while it is shown, else the window's
// content. False when neither shows it.
bool hostGameArea(HostWindow *window, HostGameArea *area);

// The game pixel shown at a screen pixel, through that pixel's centre, as the scaled
// picture is sampled. Outside the picture the values are negative or too large.
void hostScreenToGame(const HostGameArea &area, int screenX, int screenY, int *x, int *y);
// The screen pixel at the centre of game pixel (x, y), which hostScreenToGame maps back.
void hostGameToScreen(const HostGameArea &area, int x, int y, int *screenX, int *screenY);

// The largest whole-number scale, 1 to 4, at which a window of the game's size fits in
// three quarters of a monitor's usable height (and in its width); never below 1.
int hostAutomaticWindowScale(int gameWidth, int gameHeight, int usableWidth, int usableHeight);
// The largest scale, 1 to 4, whose window fits in the usable area at all; never below 1.
int hostLargestWindowScale(int gameWidth, int gameHeight, int usableWidth, int usableHeight);
