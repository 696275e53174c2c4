/*
 * Plays a puff of four pictures once, with its sound. doCloud sets the place and zeroes the
 * counters, and each call of animateCloud moves them on, draws, and switches the cloud off after
 * the last picture.
 */
#include "MonsterCloud.h"

#include "KGraphic.h"
#include "KSound.h"
#include "GameGlobals.h"

Cloud cloud1 = {false, 0, 0, 0, 0};
KGraphic *surf_cloud = nullptr;

static const int kCloudSize = 124;
static const int kCloudHalf = 62;
static const int kFramesPerPicture = 5;
static const int kLastPicture = 3;
static const int kCloudVolume = 20;

void doCloud(long x, long y) {
    cloud1.active = true;
    cloud1.x = static_cast<int>(x - kCloudHalf);
    cloud1.y = static_cast<int>(y - kCloudHalf);
    cloud1.tick = 0;
    cloud1.frame = 0;
    if (snd_cloud) {
        snd_cloud->setVolume(kCloudVolume);
        snd_cloud->playSample();
    }
}

void animateCloud() {
    if (!cloud1.active) return;
    cloud1.tick++;
    // The count goes up before drawing, so picture 0 is drawn on 4 calls and the others on 5 each;
    // the 20th call ends the cloud undrawn.
    if (cloud1.tick >= kFramesPerPicture) {
        cloud1.tick = 0;
        cloud1.frame++;
        if (cloud1.frame > kLastPicture) {
            cloud1.active = false;
            cloud1.frame = 0;
            return;
        }
    }
    if (!surf_cloud) return;
    // Picture 2 is cut from (0, 124) and picture 3 from (124, 124).
    float left = static_cast<float>((cloud1.frame % 2) * kCloudSize);
    float top = static_cast<float>((cloud1.frame / 2) * kCloudSize);
    surf_cloud->blitAlphaRect(left, top, left + kCloudSize, top + kCloudSize,
                              static_cast<short>(cloud1.x), static_cast<short>(cloud1.y));
}
