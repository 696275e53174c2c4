#include "MainLoop.h"

#include "BackgroundSave.h"
#include "Children.h"
#include "DailyPlayTime.h"
#include "BoardHistory.h"
#include "MonsterHistory.h"
#include "WhosPlaying.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "Menu.h"
#include "Music.h"
#include "Options.h"
#include "PlayTime.h"
#include "Preferences.h"
#include "RestScreen.h"
#include "Settings.h"
#include "Twinkla.h"
#include "GameGlobals.h"
#include "WonkyMonster.h"

namespace {

const char *const kIntroMusic = "data\\audio\\musicintro.ogg";
const char *const kTwinklaMusic = "data\\audio\\game2.ogg";
const char *const kWonkyMonsterMusic = "data\\audio\\game3.ogg";
const char *const kRestMusic = "data\\audio\\rest.ogg";

KSound *loadEffect(const char *name) {
    KSound *sound = new KSound();
    sound->loadSample(KMiscTools::makeFilePath(name), 100, false, 1);
    return sound;
}

// Left Shift with W asks for a window, with F for full screen. The preferences do not
// follow: only the options screen changes the stored mode.
void checkDisplayModeKeys() {
    if (!settingFlag(kSettingAllowFullScreenKeys)) return;
    if (KInput::isPressed(K_KEY_W) && KInput::isPressed(K_KEY_LSHIFT)) KWindow::toggleFullScreen(false);
    if (KInput::isPressed(K_KEY_F) && KInput::isPressed(K_KEY_LSHIFT)) KWindow::toggleFullScreen(true);
}

// An activity runs with its own music in place of the menu, which comes back after it
// with the intro music from its beginning.
void runActivity(void (*activity)(), const char *music) {
    snd_click->playSample();
    freeMenu();
    playMusic(music);
    activity();
    KMiscTools::giveMemoryBack();
    initMenu();
    playMusic(kIntroMusic);
}

// "Who's playing?" until a child is picked; the picked child's undo steps come back and
// their day's play goes on. False when the window quits instead.
bool askWhosPlaying() {
    const int picked = doWhosPlaying();
    if (picked < 0) return false;
    playingChild = picked;
    takeBoardHistoriesBack(children[picked].folder);
    takeMonsterHistoriesBack(children[picked].folder);
    startDailyCount();
    startPlayTime();
    return true;
}

// The child playing leaves: their day's play and every file of theirs still waiting are
// written before anyone else's work is read.
void leaveChild() {
    stopDailyCount();
    writeWaitingFiles();
    if (playingChild >= 0) {
        putBoardHistoriesAside(children[playingChild].folder);
        putMonsterHistoriesAside(children[playingChild].folder);
    }
    playingChild = -1;
}

void changeChild() {
    freeMenu();
    leaveChild();
    if (!askWhosPlaying()) return;
    initMenu();
}

void dispatch(int choice) {
    switch (choice) {
    case kMenuTwinkla:
        runActivity(doTwinkla, kTwinklaMusic);
        break;
    case kMenuWonkyMonster:
        runActivity(doWonkyMonster, kWonkyMonsterMusic);
        break;
    case kMenuQuit:
        KWindow::terminate();
        break;
    case kMenuWhosPlaying:
        snd_click->playSample();
        changeChild();
        break;
    case kMenuOptions:
        snd_click->playSample();
        freeMenu();
        doOptions();
        KMiscTools::giveMemoryBack();
        initMenu();
        break;
    default:
        break;
    }
}

// The play time is over: the screen just left has saved its work, the settings are saved
// too, and the rest screen shows. Then back to the menu for another round, or the end.
void takeARest() {
    freeMenu();
    // Resting is no play: the day's count stops until play starts again.
    stopDailyCount();
    savePrefs();
    playMusic(kRestMusic);
    doRest();
    if (settingNumber(kSettingPlayEnd) == kPlayEndQuit) {
        KWindow::terminate();
        return;
    }
    if (childrenNamed()) {
        // The next child's turn.
        leaveChild();
        playMusic(kIntroMusic);
        if (askWhosPlaying()) initMenu();
        return;
    }
    initMenu();
    playMusic(kIntroMusic);
    startDailyCount();
    startPlayTime();
}

}  // namespace

void openGameWindow() {
    gameWindow = new KWindow();
    KWindow::createGameWindow(640, 480, 16, preferences.fullScreen == 0, "Zimzam");
    KInput::hidePointer();
}

void loadSharedObjects() {
    loadPointerPictures();
    KInput::hidePointer();
    initMenu();
    snd_click = loadEffect("data\\audio\\click.ogg");
    snd_clear = loadEffect("data\\audio\\clear.ogg");
    snd_clear->setVolume(50);
    snd_cloud = loadEffect("data\\audio\\cloud.ogg");
    snd_undo = loadEffect("data\\audio\\undo.ogg");
    snd_redo = loadEffect("data\\audio\\redo.ogg");
    playMusic(kIntroMusic);
}

void menuTurn() {
    KGraphic::setDefaultWorldView();
    dispatch(doMenu());
    if (playTimeIsUp() && !KWindow::isQuit()) takeARest();
    drawPointer();
    checkDisplayModeKeys();
    tellLastingSaveFailure();
    KWindow::flipBackBuffer(true);
}

void runMenuLoop() {
    if (childrenNamed()) {
        freeMenu();
        if (!askWhosPlaying()) return;
        initMenu();
    } else {
        startDailyCount();
        startPlayTime();
    }
    while (!KWindow::isQuit()) menuTurn();
}

void shutDownGame() {
    KInput::showPointer();
    stopDailyCount();
    savePrefs();
    deleteAndClear(snd_click);
    deleteAndClear(snd_music);
    freePointerPictures();
    deleteAndClear(snd_cloud);
    deleteAndClear(snd_clear);
    deleteAndClear(snd_undo);
    deleteAndClear(snd_redo);
    freeMenu();
    deleteAndClear(gameWindow);
}
