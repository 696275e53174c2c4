// The pace of frames while nobody plays: after a while without a key, a click, a touch or
// a move of the pointer, frames come at a calmer pace, so a game left open on a menu all
// afternoon barely touches a laptop's battery. Any input brings the full pace back at once.
#pragma once

#include <cstdint>

struct RestingPace {
    static constexpr uint32_t kRestAfterMs = 10000;
    // Ten frames a second: the menu's buttons still drift, slowly, and half of what a
    // resting frame costs is software OpenGL drawing them.
    static constexpr uint32_t kRestingFrameMs = 100;

    uint32_t lastActive = 0;
    int pointerX = -1, pointerY = -1;
};

// The time a frame should take now, given the pace asked for (0: as fast as it comes,
// never slowed), whether input came since the last frame and where the pointer is.
uint32_t pacedFrameTime(RestingPace &pace, uint32_t now, uint32_t askedFrameTime, bool input, int pointerX,
                        int pointerY);
