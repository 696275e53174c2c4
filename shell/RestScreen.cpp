#include "RestScreen.h"

#include "GameGlobals.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"

namespace {

const float kFadeInMs = 1500.0f;

void drawRest(KGraphic *picture, uint32_t elapsed) {
    KGraphic::setClearColor(0, 0, 0, 1);
    KGraphic::setWorldView(0, 0, 0, 1, true);
    KGraphic::setDefaultWorldView();
    float opacity = elapsed >= kFadeInMs ? 1.0f : static_cast<float>(elapsed) / kFadeInMs;
    picture->blitAlphaRectFx(0, 0, 640, 480, 0, 0, 0, 1, opacity, false, false);
    // The pointer comes back when a click would be heard.
    if (elapsed >= kRestHoldMs) drawPointer();
}

}  // namespace

void doRest() {
    KGraphic *picture = loadGamePicture("data\\gfx\\rest.bmp");
    const uint32_t shown = KMiscTools::getMilliseconds();
    // A press counts only if it starts after the hold with the button up first.
    bool armed = false, pressed = false;
    while (!KWindow::isQuit()) {
        uint32_t elapsed = KMiscTools::getMilliseconds() - shown;
        drawRest(picture, elapsed);
        bool down = KInput::getLeftButtonState();
        if (elapsed >= kRestHoldMs) {
            if (!down && pressed) break;
            if (!down) armed = true;
            if (down && armed) pressed = true;
        }
        KWindow::flipBackBuffer(true);
    }
    deleteAndClear(picture);
}
