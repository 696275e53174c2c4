#include "GlidingPanels.h"

#include "KGraphic.h"

static const float kStep = 2;
// The top-left panel rests at y 5 and lifts to -25 while the pointer is in its corner.
static const float kTopRest = 5, kTopLifted = -25;
// The right-hand panel rests at x 516 and moves off to 565 while the pointer is near.
static const float kSideRest = 516, kSideAside = 565;

static bool inTopCorner(short x, short y) { return x >= 1 && x <= 169 && y >= 1 && y <= 74; }
static bool nearSidePanel(short x, short y) { return x >= 548 && x <= 639 && y >= 330 && y <= 394; }

void glidePanels(GlidingPanels &panels, short x, short y) {
    if (inTopCorner(x, y)) {
        panels.topPanelY -= kStep;
        if (panels.topPanelY <= kTopLifted) panels.topPanelY = kTopLifted;
    } else {
        panels.topPanelY += kStep;
        if (panels.topPanelY > kTopRest) panels.topPanelY = kTopRest;
    }

    if (nearSidePanel(x, y)) {
        panels.sidePanelX += kStep;
        if (panels.sidePanelX >= kSideAside) panels.sidePanelX = kSideAside;
    } else {
        panels.sidePanelX -= kStep;
        if (panels.sidePanelX <= kSideRest) panels.sidePanelX = kSideRest;
    }
}

void drawPanels(const GlidingPanels &panels, KGraphic *background) {
    background->blitAlphaRect(0, 493, 186, 574, 0, static_cast<short>(panels.topPanelY));
    background->blitAlphaRect(521, 487, 639, 639, static_cast<short>(panels.sidePanelX), 330);
}
