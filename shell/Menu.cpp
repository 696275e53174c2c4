/*
 * Loads the menu's pictures, draws one frame per call and turns a held mouse button into a choice
 * for the caller to act on. initMenu comes first and freeMenu last; between them doMenu paints the
 * background and its covers, moves the shared phase on, then tests the badge, the two picture
 * buttons and the background areas in that order, returning at the first hit. Covers, badge and
 * tab stops are settled when initMenu runs, so a changed setting or child shows only after
 * freeMenu and initMenu.
 */
#include "Menu.h"

#include <cmath>

#include "ChildAnimals.h"
#include "Children.h"
#include "FreshKeys.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "Preferences.h"
#include "Settings.h"
#include "TabStops.h"

KGraphic *surf_menu = nullptr;
KGraphic *surf_menuNoSign = nullptr;
KGraphic *surf_menuNoDoor = nullptr;

MenuButton gamebuttons[2] = {
    {nullptr, nullptr, 35, 80},
    {nullptr, nullptr, 370, 92},
};

float menuPhase = 0.0f;

namespace {

// Loaded only when the badge is to be shown, so doMenu takes a null sheet to mean no badge and no
// F12.
KGraphic *surf_animals = nullptr;
FreshKeys menuKeys;

const char *const kButtonImages[2][2] = {
    {"data\\gfx\\bttwinkla.tga", "data\\gfx\\bttwinklaon.tga"},
    {"data\\gfx\\btmonster.tga", "data\\gfx\\btmonsteron.tga"},
};
const int kButtonChoices[2] = {kMenuTwinkla, kMenuWonkyMonster};

// Where the pieces of bare background go over the sign and the door.
const short kNoSignLeft = 180, kNoSignTop = 383;
const short kNoDoorLeft = 530, kNoDoorTop = 400;

// Tab takes the keyboard's pointer to the child's badge where it is shown, the two
// activities, then the sign and the door where they are shown.
void setMenuTabStops() {
    TabStops stops;
    if (menuShowsBadge()) stops.add(kBadgeLeft + kBadgeSide / 2, kBadgeTop + kBadgeSide / 2);
    // The stop is the centre of the button at rest, as the bobbing moves its top by at most 16
    // pixels.
    for (const MenuButton &button : gamebuttons)
        if (button.image) stops.add(button.x + button.image->getWidth() / 2, button.y + button.image->getHeight() / 2);
    // This point and the door's below must stay inside the areas menuAreaAt tests, or a press
    // there would choose nothing.
    if (menuShowsOptions()) stops.add(315, 440);
    if (menuShowsDoor()) stops.add(599, 450);
    stops.use();
}

void coverWith(KGraphic *piece, short left, short top) {
    if (piece) piece->blitRect(0, 0, piece->getWidth(), piece->getHeight(), left, top, false, false);
}

}  // namespace

bool menuShowsDoor() {
    return settingFlag(kSettingAllowQuit);
}

bool menuShowsBadge() {
    // The range test protects children[playingChild] in doMenu; playingChild is -1 while nobody
    // plays.
    return childrenNamed() && playingChild >= 0 && playingChild < childCount;
}

bool menuShowsOptions() {
    return settingFlag(kSettingAllowOptions);
}

// menuAreaAt knows nothing of the settings, so a press on a covered door still comes back as
// kMenuQuit and is turned into nothing here.
int menuChoiceAllowed(int choice) {
    if (choice == kMenuQuit && !menuShowsDoor()) return kMenuNothing;
    if (choice == kMenuOptions && !menuShowsOptions()) return kMenuNothing;
    return choice;
}

void initMenu() {
    doVolume();
    surf_menu = loadGamePicture("data\\gfx\\zimzam.bmp");
    if (!menuShowsOptions()) surf_menuNoSign = loadGamePicture("data\\gfx\\menunosign.bmp");
    if (!menuShowsDoor()) surf_menuNoDoor = loadGamePicture("data\\gfx\\menunodoor.bmp");
    for (int i = 0; i < 2; i++) {
        gamebuttons[i].image = loadGamePicture(kButtonImages[i][0]);
        gamebuttons[i].imageOver = loadGamePicture(kButtonImages[i][1]);
    }
    if (menuShowsBadge()) surf_animals = loadAnimalSheet();
    holdKeysDownNow(menuKeys);
    // Comes after the pictures are loaded, because the stops are worked out from their sizes.
    setMenuTabStops();
}

void freeMenu() {
    deleteAndClear(surf_menu);
    deleteAndClear(surf_menuNoSign);
    deleteAndClear(surf_menuNoDoor);
    deleteAndClear(surf_animals);
    for (MenuButton &button : gamebuttons) {
        deleteAndClear(button.image);
        deleteAndClear(button.imageOver);
    }
}

// One round takes 300 frames: 299 steps reach about 6.279, and the next would be 6.3, so it starts
// again at 0.
float nextMenuPhase(float phase) {
    float next = phase + 0.021f;
    return next > 6.28f ? 0.0f : next;
}

// Adding 3.14 puts button 1 half a turn away: at phase 1.57 button 0 stands at about 80 + 16 = 96
// and button 1 at about 92 - 16 = 76.
float menuButtonTop(int i, float phase) {
    float angle = phase + 3.14f * static_cast<float>(i);
    float wave = static_cast<float>(std::sin(static_cast<double>(angle)));
    return static_cast<float>(gamebuttons[i].y) + 16.0f * wave;
}

bool pointerInBox(float pointerX, float pointerY, float left, float top, float width, float height) {
    return left <= pointerX && pointerX <= left + width && top <= pointerY && pointerY <= top + height;
}

int menuAreaAt(short x, short y) {
    if (558 < x && x < 640 && 421 < y && y < 480) return kMenuQuit;
    if (199 < x && x < 430 && 402 < y && y < 480) return kMenuOptions;
    return kMenuNothing;
}

int doMenu() {
    bool buttonDown = KInput::getLeftButtonState();
    short mouseX = KInput::getMouseX();
    short mouseY = KInput::getMouseY();

    if (surf_menu) surf_menu->blitRect(0, 0, 640, 480, 0, 0, false, false);
    coverWith(surf_menuNoSign, kNoSignLeft, kNoSignTop);
    coverWith(surf_menuNoDoor, kNoDoorLeft, kNoDoorTop);
    menuPhase = nextMenuPhase(menuPhase);

    if (surf_animals) {
        // pointerInBox counts both edges, so side - 1 covers exactly 56 pixels, 8 to 63 across.
        bool overBadge = pointerInBox(mouseX, mouseY, kBadgeLeft, kBadgeTop, kBadgeSide - 1, kBadgeSide - 1);
        bool f12 = freshPress(menuKeys, K_KEY_F12);
        if ((overBadge && buttonDown) || f12) return kMenuWhosPlaying;
        // A lit ring under the pointer, as the activity buttons light up.
        if (overBadge)
            KGraphic::drawRect(kBadgeLeft - 3, kBadgeTop - 3, kBadgeLeft + kBadgeSide + 3, kBadgeTop + kBadgeSide + 3,
                               1.0f, 0.85f, 0.3f, 0.6f);
        // The index was checked when initMenu loaded the sheet, so playingChild must not change
        // before freeMenu.
        drawAnimal(surf_animals, children[playingChild].animal, kBadgeLeft, kBadgeTop, kBadgeSide);
    }

    for (int i = 0; i < 2; i++) {
        MenuButton &button = gamebuttons[i];
        // A button lacking either picture is neither drawn nor able to be chosen.
        if (!button.image || !button.imageOver) continue;
        float x = static_cast<float>(button.x);
        float top = menuButtonTop(i, menuPhase);
        // The normal picture sets the hit box, also while the lit one is shown.
        bool over = pointerInBox(mouseX, mouseY, x, top, button.image->getWidth(), button.image->getHeight());
        // Returning here leaves the rest of the frame undrawn.
        if (over && buttonDown) return kButtonChoices[i];
        KGraphic *picture = over ? button.imageOver : button.image;
        picture->blitAlphaRect(0, 0, picture->getWidth(), picture->getHeight(),
                               static_cast<short>(x), static_cast<short>(top), false, false);
    }

    // Reached only when neither badge nor button took the press, so a button bobbing over a
    // background area wins.
    if (!buttonDown) return kMenuNothing;
    return menuChoiceAllowed(menuAreaAt(mouseX, mouseY));
}
