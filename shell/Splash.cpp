/*
 * Plays the logo's fade in, pause and fade out, returning only when all of it is over and the
 * picture is released.
 */
#include "Splash.h"

#include "GameObjects.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

namespace {

void drawSplashFrame(KGraphic *logo, float opacity) {
    KGraphic::setClearColor(0, 0, 0, 1);
    KGraphic::setWorldView(0, 0, 0, 1, true);
    KGraphic::setDefaultWorldView();
    logo->blitAlphaRectFx(0, 0, 640, logo->getHeight(), 0, 200, 0, 1, opacity, false, false);
    KWindow::flipBackBuffer(true);
}

}  // namespace

void doSplash() {
    KGraphic *logo = loadGamePicture("data\\gfx\\vexologo.tga");
    KMiscTools::pause(100, true);
    forEachFadeStep(0.005f, [logo](float a) { drawSplashFrame(logo, a); });
    KMiscTools::pause(500, true);
    // Opacity runs backwards here: at a = 0.25 the logo is drawn at 0.75.
    forEachFadeStep(0.01f, [logo](float a) { drawSplashFrame(logo, 1.0f - a); });
    deleteAndClear(logo);
}
