// The puff of cloud in which a thrown-away part vanishes, and emptying monsters.
#pragma once

class KGraphic;

struct Cloud {
    bool active;  // a cloud is playing
    int x, y;     // top-left corner of the cloud picture on the screen
    int tick;     // frames since the current picture began
    int frame;    // current picture, 0 to 3
};

extern Cloud cloud1;
extern KGraphic *surf_cloud;  // four 124 x 124 pictures on a 2 x 2 sheet

// Starts a cloud centred on (x, y), replacing any cloud still playing.
void doCloud(long x, long y);
// Advances the cloud by one frame and draws it.
void animateCloud();
