/*
 * Copies an area of the game picture, passes it on to be kept in the child's pictures folder, and
 * answers with a sound and, on success, a fading white flash. keepPicture starts the flash by
 * noting its time and area in the Camera, and drawFlash draws it frame by frame until its time is
 * up. loadCamera must come first, as it resets the Camera and loads both sounds.
 */
#include "Camera.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "ChildFiles.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "KeptPictures.h"

namespace {

// The flash starts almost white and fades out within this time.
const uint32_t kFlashMs = 320;
const float kFlashStartAlpha = 0.85f;

KSound *loadSound(const char *name) {
    KSound *sound = new KSound();
    sound->loadSample(KMiscTools::makeFilePath(name), 100, false, 1);
    return sound;
}

void play(KSound *sound) {
    if (sound) sound->playSample();
}

}  // namespace

void loadCamera(Camera &camera) {
    camera = Camera();
    camera.shutter = loadSound("data\\audio\\shutter.ogg");
    camera.failed = loadSound("data\\audio\\nopicture.ogg");
}

void freeCamera(Camera &camera) {
    deleteAndClear(camera.shutter);
    deleteAndClear(camera.failed);
}

// Waits for S to come up before answering, so holding Ctrl+S down counts once; a quit ends the
// wait.
bool cameraKeysPressed() {
    if (!KInput::isPressed(K_KEY_S)) return false;
    if (!KInput::isPressed(K_KEY_LCONTROL) && !KInput::isPressed(K_KEY_RCONTROL)) return false;
    while (KInput::isPressed(K_KEY_S) && !KWindow::isQuit()) KWindow::processEvents();
    return true;
}

bool keepPicture(Camera &camera, const char *activity, const PictureArea &area, const std::string &work) {
    const int screenWidth = KGraphic::screenWidth, screenHeight = KGraphic::screenHeight;
    std::string written, why;
    bool kept = false;
    // Tested before anything is copied, since the row copy below relies on the area lying wholly
    // on the screen.
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.x + area.width > screenWidth ||
        area.y + area.height > screenHeight) {
        why = "the picture lies outside the screen";
    } else {
        std::unique_ptr<uint8_t[]> screen(new uint8_t[size_t(screenWidth) * screenHeight * 4]);
        std::unique_ptr<uint8_t[]> picture(new uint8_t[size_t(area.width) * area.height * 4]);
        if (!KWindow::readGamePicture(screen.get())) {
            why = "cannot read the screen";
        } else {
            for (int row = 0; row < area.height; row++) {
                // With a screen 640 wide and an area at x 250, y 10, the first row starts at byte
                // (10 * 640 + 250) * 4 = 26600.
                const uint8_t *from = screen.get() + (size_t(area.y + row) * screenWidth + area.x) * 4;
                std::copy(from, from + size_t(area.width) * 4, picture.get() + size_t(row) * area.width * 4);
            }
            kept = keepPictureInFolder(childPicturesFolder(), activity, std::time(nullptr), picture.get(),
                                 area.width, area.height, work, &written, &why);
        }
    }
    if (!kept) {
        play(camera.failed);
        // The sound comes at every failure, but the reason is printed only for the first one after
        // loading.
        if (!camera.toldWhy) fprintf(stderr, _("zimzam: the picture was not kept: %s\n"), why.c_str());
        camera.toldWhy = true;
        return false;
    }
    play(camera.shutter);
    // Started only after the pixels were read, so this flash cannot show in the picture it
    // announces.
    camera.flashing = true;
    camera.flashStartedAt = KMiscTools::getMilliseconds();
    camera.flashArea = area;
    return true;
}

void drawFlash(Camera &camera) {
    if (!camera.flashing) return;
    const uint32_t elapsed = KMiscTools::getMilliseconds() - camera.flashStartedAt;
    if (elapsed >= kFlashMs) {
        camera.flashing = false;
        return;
    }
    // Fades evenly: 0.85 at the start, 0.425 after 160 ms, and no flash from 320 ms on.
    const float alpha = kFlashStartAlpha * (1.0f - float(elapsed) / float(kFlashMs));
    const PictureArea &a = camera.flashArea;
    KGraphic::drawRect(float(a.x), float(a.y), float(a.x + a.width), float(a.y + a.height), 1, 1, 1, alpha);
}
