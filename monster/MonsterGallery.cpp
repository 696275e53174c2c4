/*
 * Opens the kept monster pictures over the monster screen and rebuilds the one the child picks.
 * doMyPicturesButton opens the gallery, monsterGalleryFrame runs it until it reports an ask, and
 * bringBackMonster writes the picture's parts into the table between two history notes. The key
 * and button states are carried from frame to frame, so that one long press does not count twice.
 */
#include "MonsterGallery.h"

#include "BuiltMonsters.h"
#include "ButtonRelease.h"
#include "GameGlobals.h"
#include "KInput.h"
#include "MonsterTabStops.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "MonsterCatalogue.h"
#include "MonsterHistory.h"
#include "MonsterWork.h"
#include "MyPictures.h"

static MyPictures gallery;
static FreshKeys galleryKeys;
static bool escapeHeld = false;

// In the top strip, between redo and the camera.
static const ScreenButton kMyPicturesButton = {386, 14, 0, 0, 48, 48};

static bool readWork(const std::vector<uint8_t> &work, MonsterWork *monster) {
    return readMonsterWork(work, maxMonsters, monster) && workFitsItsMonster(*monster);
}

static bool monsterWorkFits(const std::vector<uint8_t> &work) {
    MonsterWork monster;
    return readWork(work, &monster);
}

void loadMonsterGallery() {
    loadMyPictures(gallery);
    holdKeysDownNow(galleryKeys);
    escapeHeld = false;
}

void freeMonsterGallery() { freeMyPictures(gallery); }

void doMyPicturesButton() {
    const bool carrying = inHand > 0;
    // A press counts only when the button was up at the last call, so one begun elsewhere and
    // dragged here opens nothing.
    bool opened = serveScreenButton(gallery.sheet, kMyPicturesButton, !carrying) && !gallery.buttonWasDown;
    gallery.buttonWasDown = KInput::getLeftButtonState();
    // The keys are read first in the condition, so they are followed even while a part is carried.
    if (myPicturesKeysPressed(galleryKeys) && !carrying && !opened) opened = true;
    if (!opened) return;
    if (snd_click) snd_click->playSample();
    openMyPictures(gallery, "Wonky Monster", kMonsterWorkKind, monsterWorkFits);
}

bool monsterGalleryOpen() { return gallery.open; }

void monsterGalleryFrame() {
    const MyPicturesAsk ask =
        myPicturesFrame(gallery, KInput::getMouseX(), KInput::getMouseY(), KMiscTools::getMilliseconds());
    drawPointer();
    // The answer is dropped: the call only keeps galleryKeys up to date while the gallery is open.
    myPicturesKeysPressed(galleryKeys);
    if (ask == MyPicturesAsk::bringBack) bringBackMonster(gallery.work);
    if (ask == MyPicturesAsk::nothing) return;
    // The press that closed it must not reach the monster screen's buttons.
    waitForButtonRelease();
    closeMyPictures(gallery);
    setMonsterTabStops();
    escapeHeld = KInput::isPressed(K_KEY_ESCAPE);
}

bool escapeClosedTheGallery() {
    // The mark is set when the gallery closes and falls once Escape is seen up, so this has to be
    // asked regularly.
    if (!KInput::isPressed(K_KEY_ESCAPE)) escapeHeld = false;
    return escapeHeld;
}

bool bringBackMonster(const std::vector<uint8_t> &work) {
    MonsterWork monster;
    if (!readWork(work, &monster)) return false;
    // Whatever is pending becomes a step first; then the picture's monster, shown on its
    // own sheet, is watched, so that the rebuild is a step of its own.
    noteMonsterChanges(currentAlien, false);
    if (monster.monster != currentAlien) {
        currentAlien = monster.monster;
        loadMonster(currentAlien);
        // Without this call the new monster would first be watched after its rebuild, and the
        // rebuild would never become a step.
        noteMonsterChanges(currentAlien, false);
    }
    PlacedPart *entries = allMonsters[currentAlien];
    for (int e = 1; e < kMonsterEntries; e++) entries[e] = PlacedPart{0, 0, 0};
    // Parts are packed from entry 1 upwards, so their order is kept and entry 0 stays unused.
    for (size_t i = 0; i < monster.parts.size(); i++) entries[i + 1] = monster.parts[i];
    noteMonsterChanges(currentAlien, false);
    return true;
}
