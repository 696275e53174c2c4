#include "ScreenButton.h"

#include <GL/gl.h>

#include "KGraphic.h"
#include "KInput.h"

// As much as the first buttons grow under the pointer, and how faint an idle one is.
static const float kHoverZoom = 1.1f, kFadedAlpha = 0.35f;

bool serveScreenButton(KGraphic *sheet, const ScreenButton &button, bool enabled) {
    if (!sheet) return false;
    const float x1 = float(button.srcX), y1 = float(button.srcY);
    const float x2 = x1 + float(button.w), y2 = y1 + float(button.h);
    const short x = short(button.x), y = short(button.y);
    if (!enabled) {
        sheet->blitAlphaRectFx(x1, y1, x2, y2, x, y, 0, 1.0f, kFadedAlpha);
        return false;
    }
    const int px = KInput::getMouseX(), py = KInput::getMouseY();
    const bool hovered = px >= button.x && px < button.x + button.w && py >= button.y && py < button.y + button.h;
    if (!hovered) {
        sheet->blitAlphaRect(x1, y1, x2, y2, x, y);
        return false;
    }
    // Under the pointer it grows a little over a soft shadow, as Clear does.
    glColor4f(0, 0, 0, 0.5f);
    sheet->blitAlphaRectFx(x1, y1, x2, y2, short(x + 3), short(y + 3), 0, kHoverZoom, 1.0f);
    glColor4f(1, 1, 1, 1);
    sheet->blitAlphaRectFx(x1, y1, x2, y2, x, y, 0, kHoverZoom, 1.0f);
    return KInput::getLeftButtonState();
}
