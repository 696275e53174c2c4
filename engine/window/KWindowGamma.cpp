// Dimming: the display's gamma fades, and the frame gamma drawn over each flipped frame.
#include "HostGamma.h"
#include "KGraphic.h"
#include "KWindow.h"

void KWindow::fadeToIntensity(float intensity) {
    float red[256], green[256], blue[256];
    for (int i = 0; i < 256; i++) {
        red[i] = intensity * _redTable[i];
        green[i] = intensity * _greenTable[i];
        blue[i] = intensity * _blueTable[i];
    }
    hostSetGammaRamps(red, green, blue);
}

void KWindow::fadeDisplayOut() {
    // Single precision on purpose: 1001 steps, the last just above 0.
    for (float x = 1.0f; x >= 0; x -= 0.001f) fadeToIntensity(x);
}

void KWindow::doGammaAdjustment() {
    KGraphic::setDefaultWorldView();
    float a = 1.0f - _gamma;
    if (!(a >= 0.0f)) a = 0.0f;
    KGraphic::drawRect(0, 0, _windowWidth, _windowHeight, 0, 0, 0, a);
}
