/*
 * Prints and keeps pictures of the monster, always one step after the request. The button and the
 * keys only set camera.pictureAsked; servePrintAndCamera later clears that flag, draws the bare
 * stage again and hands its rectangle to keepPicture together with the monster's own data.
 * Printing goes the same way through printAsked. The sheet and the camera must be loaded before
 * the button is served.
 */
#include "MonsterCamera.h"

#include "BuiltMonsters.h"
#include "PrinterRest.h"
#include "ButtonRelease.h"
#include "Camera.h"
#include "GameGlobals.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KSound.h"
#include "KeptWork.h"
#include "MonsterPieces.h"
#include "MonsterPrint.h"
#include "MonsterWork.h"
#include "ScreenButton.h"
#include "WonkyMonster.h"

static KGraphic *cameraSheet = nullptr;
static Camera camera;

// In the top strip, clear of the arrows and the stage.
static const ScreenButton kCameraButton = {452, 14, 0, 0, 48, 48};
static const PictureArea kStage = {kStageLeft, 0, kStageWidth, kStageHeight};

void loadMonsterCamera() {
    cameraSheet = loadGamePicture("data\\gfx\\camerabtns.tga");
    // Smoothed, because the button is drawn enlarged under the pointer.
    cameraSheet->setTextureQuality(true);
    loadCamera(camera);
}

void freeMonsterCamera() {
    deleteAndClear(cameraSheet);
    freeCamera(camera);
}

// The stage as the child sees it, with nothing over it.
static void drawStageForKeeping() {
    KGraphic::setDefaultWorldView();
    if (surf_back) surf_back->blitRect(0, 0, 640, 480, 0, 0);
    drawBackdrop();
    drawPlacedParts();
}

void servePrintAndCamera() {
    // Each flag is cleared before its work starts, so one request gives one print or one picture.
    // When both are set, the print goes first.
    if (printAsked) {
        printAsked = false;
        printMonster();
        notePrinted();
    }
    if (camera.pictureAsked) {
        camera.pictureAsked = false;
        drawStageForKeeping();
        keepPicture(camera, "Wonky Monster", kStage, wrapKeptWork(kMonsterWorkKind, monsterWork(currentAlien)));
    }
}

void doCameraButton() {
    const bool carrying = inHand > 0;
    if (serveScreenButton(cameraSheet, kCameraButton, !carrying)) {
        if (snd_click) snd_click->playSample();
        waitForButtonRelease();
        camera.pictureAsked = true;
    }
    // The keys skip the click and the wait for release.
    if (!carrying && cameraKeysPressed()) camera.pictureAsked = true;
}

void drawCameraFlash() {
    drawFlash(camera);
}
