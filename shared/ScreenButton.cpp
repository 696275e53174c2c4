#include "ScreenButton.h"

#include <GL/gl.h>

#include "KGraphic.h"
#include "KInput.h"

// Faded far enough to read as "not now", but the picture still shows what it is for.
static const float kFadedAlpha = 0.35f;
static const float kHoverZoom = 1.1f;

static bool underPointer(const ScreenButton &b, int x, int y) {
    return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
}

static void drawFx(KGraphic *sheet, const ScreenButton &b, int x, int y, float zoom, float alpha) {
    sheet->blitAlphaRectFx(float(b.srcX), float(b.srcY), float(b.srcX + b.w), float(b.srcY + b.h), short(x), short(y),
                           0, zoom, alpha);
}

bool serveScreenButton(KGraphic *sheet, const ScreenButton &b, bool enabled) {
    if (!sheet) return false;
    if (!enabled) {
        drawFx(sheet, b, b.x, b.y, 1.0f, kFadedAlpha);
        return false;
    }
    if (!underPointer(b, KInput::getMouseX(), KInput::getMouseY())) {
        sheet->blitAlphaRect(float(b.srcX), float(b.srcY), float(b.srcX + b.w), float(b.srcY + b.h), short(b.x),
                             short(b.y));
        return false;
    }
    // Under the pointer it grows a little over a soft shadow, as the Clear button does.
    glColor4f(0, 0, 0, 0.5f);
    drawFx(sheet, b, b.x + 3, b.y + 3, kHoverZoom, 1.0f);
    glColor4f(1, 1, 1, 1);
    drawFx(sheet, b, b.x, b.y, kHoverZoom, 1.0f);
    return KInput::getLeftButtonState();
}
