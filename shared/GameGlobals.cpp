#include "GameGlobals.h"

#include "BackgroundSave.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"

#include <cmath>
#include <string>

KWindow *gameWindow = nullptr;
KGraphic *surf_mouse = nullptr;
KSound *snd_click = nullptr;
KSound *snd_clear = nullptr;
KSound *snd_cloud = nullptr;
KSound *snd_undo = nullptr;
KSound *snd_redo = nullptr;
KSound *snd_music = nullptr;
int pointerSize = 1;

namespace {

// The glow under the arrow's tip while a click carries something.
KGraphic *surf_carrying = nullptr;

// The arrow's tip is rounded about a point 1.5 pixels (times the size) in from the
// picture's corner. As drawn, the pointer's pixel is the corner, one pixel up and left of
// that point; larger, the picture moves up and left by as much as the point moved, so the
// pointer stays on the same spot of the tip.
int hotSpot(int size) { return 3 * (size - 1) / 2; }

// The glow picture is 51 pixels a side at size 1 with the tip's point at its middle: it is
// drawn this far up and left of the arrow's picture (times the size).
constexpr int kCarryingReach = 24;
// One slow breath of the glow, and how faint it gets between breaths.
constexpr double kPulseMilliseconds = 1600.0;
constexpr float kFaintestGlow = 0.5f;

// "data\gfx\mouse.tga", "data\gfx\mouse2.tga", ...
std::string pictureForSize(const char *stem, int size) {
    return std::string("data\\gfx\\") + stem + (size == 1 ? "" : std::to_string(size)) + ".tga";
}

int sizeInRange(int size) { return size < 1 ? 1 : size > 3 ? 3 : size; }

}  // namespace

void flipScreen() {
    tellLastingSaveFailure();
    KWindow::flipBackBuffer(true);
}

void loadPointerPictures() {
    freePointerPictures();
    surf_mouse = loadGamePicture(pictureForSize("mouse", pointerSize).c_str());
    surf_carrying = loadGamePicture(pictureForSize("carrying", pointerSize).c_str());
}

void freePointerPictures() {
    deleteAndClear(surf_mouse);
    deleteAndClear(surf_carrying);
}

void setPointerSize(int size) {
    size = sizeInRange(size);
    if (size == pointerSize) return;
    pointerSize = size;
    // Already shown: the new size shows from the next frame.
    if (surf_mouse) loadPointerPictures();
}

void drawPointerAt(int x, int y, bool carrying, uint32_t milliseconds) {
    if (!surf_mouse) return;
    if (carrying && surf_carrying) {
        const double phase = double(milliseconds % uint32_t(kPulseMilliseconds)) / kPulseMilliseconds;
        const float breath = float(0.5 - 0.5 * std::cos(2 * M_PI * phase));
        const int reach = kCarryingReach * pointerSize + hotSpot(pointerSize);
        surf_carrying->blitAlphaRectFx(0, 0, surf_carrying->getWidth(), surf_carrying->getHeight(), short(x - reach),
                                       short(y - reach), 0, 1, kFaintestGlow + (1 - kFaintestGlow) * breath);
    }
    const int h = hotSpot(pointerSize);
    surf_mouse->blitAlphaRect(0, 0, surf_mouse->getWidth(), surf_mouse->getHeight(), short(x - h), short(y - h),
                              false, false);
}

void drawPointer() {
    // A finger is the pointer: an arrow under it would only confuse.
    if (KInput::touchLeads()) return;
    drawPointerAt(KInput::getMouseX(), KInput::getMouseY(), KInput::isCarryingByClick(),
                  KMiscTools::getMilliseconds());
}
