// The monster screen's camera: a button in the top strip (and Ctrl+S) keeps a picture of
// the stage as on screen, the monster on its backdrop, without the panel, the buttons,
// the cloud or the pointer.
#pragma once

// The camera's picture and sounds, for one visit.
void loadMonsterCamera();
void freeMonsterCamera();

// Before a frame is drawn: prints, or keeps the picture, when the last frame asked.
void servePrintAndCamera();
// In the frame, after the first buttons: the camera button, and Ctrl+S.
void doCameraButton();
// Late in the frame, over the stage: the flash after a picture was kept.
void drawCameraFlash();
