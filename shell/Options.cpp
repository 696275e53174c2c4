#include "Options.h"

#include "ButtonRelease.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "KWindow.h"
#include "Preferences.h"
#include "GameGlobals.h"
#include "PlayTime.h"
#include "SettingsApplied.h"
#include "TabStops.h"

KGraphic *surf_options = nullptr;
KGraphic *surf_cross = nullptr;
KGraphic *surf_volume = nullptr;

namespace {

// Top edges of the two notes, and where the check marks go.
const short kSoundNoteTop = 127;
const short kMusicNoteTop = 203;
const short kMarkLeft = 300;
const short kFullScreenMarkTop = 247;
const short kPrintMarkTop = 307;
// The first 60 rows of the cross picture are the full-screen mark, the rest the printing mark.
const float kFullScreenMarkRows = 60;

void playClick() {
    if (snd_click) snd_click->playSample();
}

void drawOptions() {
    surf_options->blitRect(0, 0, 640, 480, 0, 0, false, false);
    float noteWidth = surf_volume->getWidth(), noteHeight = surf_volume->getHeight();
    surf_volume->blitAlphaRect(0, 0, noteWidth, noteHeight, static_cast<short>(preferences.soundSlider), kSoundNoteTop, false, false);
    surf_volume->blitAlphaRect(0, 0, noteWidth, noteHeight, static_cast<short>(preferences.musicSlider), kMusicNoteTop, false, false);
    // The flags are 0 or 1 once the file is read (loadPrefs).
    float markWidth = surf_cross->getWidth();
    if (preferences.fullScreen == 1)
        surf_cross->blitRect(0, 0, markWidth, kFullScreenMarkRows, kMarkLeft, kFullScreenMarkTop, false, false);
    if (preferences.printEnabled == 1)
        surf_cross->blitRect(0, kFullScreenMarkRows, markWidth, surf_cross->getHeight(), kMarkLeft, kPrintMarkTop, false, false);
    drawPointer();
}

void toggleFullScreenBox() {
    if (preferences.fullScreen == 1) {
        preferences.fullScreen = 0;
        KWindow::toggleFullScreen(false);
    } else {
        KWindow::toggleFullScreen(true);
        preferences.fullScreen = 1;
    }
    KWindow::processEvents();
}

}  // namespace

void initOptions() {
    surf_options = loadGamePicture("data\\gfx\\options.bmp");
    surf_cross = loadGamePicture("data\\gfx\\cross.bmp");
    surf_volume = loadGamePicture("data\\gfx\\note.tga");
}

void freeOptions() {
    deleteAndClear(surf_options);
    deleteAndClear(surf_cross);
    deleteAndClear(surf_volume);
}

OptionsControl optionsControlAt(short x, short y) {
    if (136 < x && x < 356 && 127 < y && y < 167) return kOptionsSoundNote;
    if (136 < x && x < 356 && 203 < y && y < 243) return kOptionsMusicNote;
    if (558 < x && x < 640 && 421 < y && y < 480) return kOptionsBack;
    if (301 < x && x < 358 && 246 < y && y < 299) return kOptionsFullScreenBox;
    if (301 < x && x < 358 && 315 < y && y < 366) return kOptionsPrintBox;
    return kOptionsNone;
}

int notePositionFor(short x) {
    return x - 16;
}

// Tab takes the keyboard's pointer to the two notes where they stand, the two boxes and
// the door back.
static void setOptionsTabStops() {
    TabStops stops;
    stops.add(int64_t(preferences.soundSlider) + 16, 147);
    stops.add(int64_t(preferences.musicSlider) + 16, 223);
    stops.add(329, 272);
    stops.add(329, 340);
    stops.add(599, 450);
    stops.use();
}

int doOptions() {
    initOptions();
    setOptionsTabStops();
    for (;;) {
        KGraphic::setDefaultWorldView();
        // A moved note is heard at once: the levels go to the sound engine every frame.
        doVolume();
        short mouseX = KInput::getMouseX();
        short mouseY = KInput::getMouseY();
        drawOptions();

        if (KInput::getLeftButtonState()) {
            OptionsControl control = optionsControlAt(mouseX, mouseY);
            if (control == kOptionsBack) break;  // this frame is not shown
            switch (control) {
            case kOptionsSoundNote:
                preferences.soundSlider = notePositionFor(mouseX);
                break;
            case kOptionsMusicNote:
                preferences.musicSlider = notePositionFor(mouseX);
                break;
            case kOptionsFullScreenBox:
                // A box the computer's administrator fixed does not answer.
                if (!fullScreenChoiceOpen()) break;
                toggleFullScreenBox();
                playClick();
                waitForButtonRelease();
                break;
            case kOptionsPrintBox:
                if (!printingChoiceOpen()) break;
                preferences.printEnabled = preferences.printEnabled == 1 ? 0 : 1;
                playClick();
                waitForButtonRelease();
                break;
            default:
                break;
            }
        }
        // Printing is only offered in a window.
        if (preferences.fullScreen == 1) preferences.printEnabled = 0;

        KWindow::flipBackBuffer(true);
        if (KWindow::isQuit() || playTimeIsUp()) break;
    }
    playClick();
    freeOptions();
    // Kept at once, so a game that is killed later still has them.
    savePrefs();
    // The click that left must not fall through to a menu button.
    waitForButtonRelease();
    return 0;
}
