#include "WonkyMonster.h"

#include "BuiltMonsters.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KWindow.h"
#include "MonsterButtons.h"
#include "MonsterCamera.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterFile.h"
#include "MonsterGallery.h"
#include "MonsterHistory.h"
#include "MonsterPieces.h"
#include "MonsterTabStops.h"
#include "MonsterUndo.h"
#include "PlayTime.h"
#include "GameGlobals.h"
#include "SaveWhenStill.h"

KGraphic *surf_back = nullptr;

// The built monsters as the saver last saw them.
static PlacedPart monstersSeen[kMonsterSlots][kMonsterEntries];

// Every frame with the button up, the lowest free entry takes the pointer's position
// (nothing is dropped there): that is not the child's work and is no reason to save.
static bool builtMonstersDiffer(const void *seen, const void *work) {
    const PlacedPart *a = static_cast<const PlacedPart *>(seen);
    const PlacedPart *b = static_cast<const PlacedPart *>(work);
    for (int i = 0; i < kMonsterSlots * kMonsterEntries; i++) {
        if (!holdsPart(a[i]) && !holdsPart(b[i])) continue;
        if (a[i].part != b[i].part || a[i].x != b[i].x || a[i].y != b[i].y) return true;
    }
    return false;
}

static WorkSaver monsterSaver() {
    WorkSaver saver;
    saver.work = allMonsters;
    saver.lastSeen = monstersSeen;
    saver.size = sizeof allMonsters;
    saver.save = saveMonsters;
    saver.differs = builtMonstersDiffer;
    return saver;
}

void drawWonkyMonsterFrame(KGraphic *buttons) {
    servePrintAndCamera();
    KGraphic::setDefaultWorldView();
    surf_back->blitRect(0, 0, 640, 480, 0, 0);
    doButtons(buttons);
    serveMonsterUndo();
    doCameraButton();
    doMyPicturesButton();
    displayMonster(false);
    noteMonsterChanges(currentAlien, inHand > 0);
    // Over the buttons, the monster and the panel, under the pointer.
    animateCloud();
    drawCameraFlash();
    drawPointer();
}

void doWonkyMonster() {
    resetMonsters();
    surf_cloud = loadGamePicture("data\\gfx\\cloud.tga");
    surf_back = loadGamePicture("data\\gfx\\wonkyback.bmp");
    KGraphic *buttons = loadGamePicture("data\\gfx\\btns.tga");
    buttons->setTextureQuality(true);
    loadMonsterCamera();
    loadMonsterGallery();
    WorkSaver saver = monsterSaver();
    watchWork(saver, loadMonsters());
    forgetHistoriesOfChangedMonsters();
    watchMonster(currentAlien);
    surf_undo = loadGamePicture("data\\gfx\\undobtns.tga");
    surf_undo->setTextureQuality(true);
    startMonsterUndo();
    loadMonster(currentAlien);
    setMonsterTabStops();

    for (;;) {
        if (monsterGalleryOpen())
            monsterGalleryFrame();
        else
            drawWonkyMonsterFrame(buttons);
        const bool escape = KInput::isPressed(K_KEY_ESCAPE) && !monsterGalleryOpen() && !escapeClosedTheGallery();
        if (escape || playTimeIsUp()) break;
        saveWhenStill(saver, KInput::getLeftButtonState());
        flipScreen();
        if (KWindow::isQuit()) break;
    }

    // A part still carried goes where letting go would put it, and nothing is lost.
    KInput::dropCarried();
    if (inHand > 0) dropPiece(inHand);
    inHand = -1;
    rememberMonstersOnLeaving();
    saveOnLeaving(saver);
    deleteAndClear(surf_back);
    deleteAndClear(surf_undo);
    deleteAndClear(buttons);
    deleteAndClear(surf_monster);
    deleteAndClear(surf_cloud);
    freeMonsterCamera();
    freeMonsterGallery();
}
