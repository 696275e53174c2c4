// The two panel pictures that overlap the board's corners and slide aside when the
// pointer comes near, so the holes beneath them can be seen.
#pragma once

class KGraphic;

struct GlidingPanels {
    float topPanelY = -100;  // top edge of the top-left panel; starts above the screen
    float sidePanelX = 516;  // left edge of the right-hand panel
};

// Moves each panel 2 pixels toward where it belongs for this pointer position.
void glidePanels(GlidingPanels &panels, short x, short y);

// Draws both panels from their pictures in the lower part of the background sheet.
void drawPanels(const GlidingPanels &panels, KGraphic *background);
