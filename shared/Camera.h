// The camera of the activity screens: keeping a picture of what the child made as a PNG
// in the desktop's pictures folder, with a shutter sound and a short white flash over
// what was kept; a different sound, and no flash, when it cannot be written.
#pragma once

#include <cstdint>
#include <string>

class KSound;

// A rectangle of the 640 x 480 game picture.
struct PictureArea {
    int x, y, width, height;
};

// One visit's camera.
struct Camera {
    KSound *shutter = nullptr;
    KSound *failed = nullptr;
    // Asked by the button or Ctrl+S; taken at the start of the next frame, before the
    // screen is drawn, so the picture drawn for keeping never shows.
    bool pictureAsked = false;
    // Standard error has said why a picture could not be kept (once a visit).
    bool toldWhy = false;
    bool flashing = false;
    uint32_t flashStartedAt = 0;
    PictureArea flashArea = {0, 0, 0, 0};
};

void loadCamera(Camera &camera);
void freeCamera(Camera &camera);

// True when Ctrl+S is pressed; waits for S to come up, so one press keeps one picture.
bool cameraKeysPressed();

// Keeps `area` of the picture now drawn (not yet shown) as the activity's picture: a new
// file in the pictures folder's "Zimzam" folder. Plays the shutter and starts the flash,
// or plays the failure sound and says why on standard error the first time in the visit.
// The file carries `work` (see KeptWork.h) so the picture can bring the work back.
// True when the picture was kept.
bool keepPicture(Camera &camera, const char *activity, const PictureArea &area, const std::string &work);

// Draws the flash over the kept area while it lasts; call it late in every frame.
void drawFlash(Camera &camera);
