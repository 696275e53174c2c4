#pragma once
class KGraphic;
// A button the activity screens gained beyond their first set: a picture on a sheet, a hot
// zone the size of the picture, enlarged under the pointer like the other buttons, faded
// when it has nothing to do.
struct ScreenButton {
    int x, y;        // where the picture's top-left corner is drawn, game pixels
    int srcX, srcY;  // the picture's top-left corner on its sheet
    int w, h;        // the picture's size, which is also the hot zone
};
// Draws the button for this frame. Returns true when it is pressed in this frame while
// enabled; the caller then plays its sounds, acts and waits for the button's release.
bool serveScreenButton(KGraphic* sheet, const ScreenButton& button, bool enabled);
