#include "MonsterButtons.h"

#include <GL/gl.h>

#include "BuiltMonsters.h"
#include "ButtonRelease.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "KWindow.h"
#include "MonsterCatalogue.h"
#include "MonsterTabStops.h"
#include "MonsterClearing.h"
#include "MonsterPrint.h"
#include "Preferences.h"
#include "PrinterRest.h"
#include "GameGlobals.h"

int bottomButtonsY = 420;
int binButtonY = 480;

// Where the bottom buttons rest, and where they hide below the screen.
static const int kButtonsShown = 420, kButtonsHidden = 499;
static const int kBinShown = 403, kBinHidden = 480;
static const int kSlideStep = 4;
static const float kButtonZoom = 1.1f, kArrowZoom = 1.2f;

// A picture of the buttons sheet (left, top, right, bottom).
struct SheetRect {
    float x1, y1, x2, y2;
};
static const SheetRect kClear = {11, 110, 71, 167};
static const SheetRect kPrint = {88, 10, 167, 89};
static const SheetRect kBin = {177, 12, 244, 89};
static const SheetRect kPreviousArrow = {107, 105, 133, 174};
static const SheetRect kBetweenArrows = {133, 105, 205, 174};
static const SheetRect kNextArrow = {205, 105, 228, 174};

static int clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

static void drawPlain(KGraphic *sheet, const SheetRect &r, int x, int y) {
    sheet->blitAlphaRect(r.x1, r.y1, r.x2, r.y2, static_cast<short>(x), static_cast<short>(y));
}

static void drawZoomed(KGraphic *sheet, const SheetRect &r, int x, int y, float zoom) {
    sheet->blitAlphaRectFx(r.x1, r.y1, r.x2, r.y2, static_cast<short>(x), static_cast<short>(y), 0, zoom, 1.0f);
}

static void playClick() {
    if (snd_click) snd_click->playSample();
}

void doButtons(KGraphic *buttons) {
    if (!buttons) return;
    int x = KInput::getMouseX(), y = KInput::getMouseY();
    bool down = KInput::getLeftButtonState();
    bool carrying = inHand > 0;

    // The bottom buttons slide out of the way while a part is carried.
    bottomButtonsY = clamp(bottomButtonsY + (carrying ? kSlideStep : -kSlideStep), kButtonsShown, kButtonsHidden);

    if (!carrying && 202 <= x && x <= 268 && 420 <= y && y <= 480) {
        glColor4f(0, 0, 0, 0.5f);
        drawZoomed(buttons, kClear, 205, bottomButtonsY + 3, kButtonZoom);
        glColor4f(1, 1, 1, 1);
        drawZoomed(buttons, kClear, 202, bottomButtonsY, kButtonZoom);
        if (down) {
            playClick();
            clearCurrentAlien();
            waitForButtonRelease();
        }
    } else {
        drawPlain(buttons, kClear, 202, bottomButtonsY);
    }

    if (preferences.printEnabled == 1) {
        int printY = bottomButtonsY - 15;
        if (printerResting()) {
            buttons->blitAlphaRectFx(kPrint.x1, kPrint.y1, kPrint.x2, kPrint.y2, 286, short(printY), 0, 1, 0.35f);
        } else if (!carrying && 286 <= x && x <= 370 && 405 <= y && y <= 470) {
            drawZoomed(buttons, kPrint, 286, printY, kButtonZoom);
            if (down) {
                playClick();
                waitForButtonRelease();
                printAsked = true;
            }
        } else {
            drawPlain(buttons, kPrint, 286, printY);
        }
    }

    // The bin rises into view while a part is carried.
    binButtonY = clamp(binButtonY + (carrying ? -kSlideStep : kSlideStep), kBinShown, kBinHidden);
    if (carrying && 571 < x && x < 640 && 403 < y && y < 480)
        drawZoomed(buttons, kBin, 571, binButtonY, kButtonZoom);
    else
        drawPlain(buttons, kBin, 571, binButtonY);

    // Where the arrows steer the pointer, the page keys turn the monsters.
    const bool pageKeys = KInput::keyboardPointer();
    if (KInput::isPressed(pageKeys ? K_KEY_PAGEDOWN : K_KEY_RIGHT)) nextMonster();
    if (KInput::isPressed(pageKeys ? K_KEY_PAGEUP : K_KEY_LEFT)) previousMonster();

    if (510 < x && x < 550 && 0 < y && y < 70) {
        drawZoomed(buttons, kPreviousArrow, 510, 0, kArrowZoom);
        if (down) previousMonster();
    } else {
        drawPlain(buttons, kPreviousArrow, 510, 0);
    }

    drawPlain(buttons, kBetweenArrows, 540, 0);

    if (600 < x && x < 635 && 0 < y && y < 70) {
        drawZoomed(buttons, kNextArrow, 615, 0, kArrowZoom);
        if (down) nextMonster();
    } else {
        drawPlain(buttons, kNextArrow, 615, 0);
    }
}

int neighbourMonster(int current, int step, int count) {
    int next = current + step;
    if (next <= 0) return count;
    // Past the end: forwards wraps to the first, backwards (only after the count file
    // shrank under us) lands on the last.
    if (next > count) return step > 0 ? 1 : count;
    return next;
}

// One press or click moves exactly one monster: wait for the button and the key to
// come up, drawing nothing meanwhile.
static void switchMonster(int step, EKeyboardLayout key) {
    if (inHand > 0) return;
    playClick();
    currentAlien = neighbourMonster(currentAlien, step, maxMonsters);
    loadMonster(currentAlien);
    setMonsterTabStops();
    waitForButtonRelease();
    while (KInput::isPressed(key) && !KWindow::isQuit()) KWindow::processEvents();
}

void previousMonster() { switchMonster(-1, KInput::keyboardPointer() ? K_KEY_PAGEUP : K_KEY_LEFT); }
void nextMonster() { switchMonster(+1, KInput::keyboardPointer() ? K_KEY_PAGEDOWN : K_KEY_RIGHT); }
