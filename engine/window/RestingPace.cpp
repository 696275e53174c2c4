/*
 * Restarts an idle timer on input or pointer movement and, once it runs out, lengthens the frame
 * time.
 */
#include "RestingPace.h"

#include <algorithm>

uint32_t pacedFrameTime(RestingPace &pace, uint32_t now, uint32_t askedFrameTime, bool input, int pointerX,
                        int pointerY) {
    const bool moved = pointerX != pace.pointerX || pointerY != pace.pointerY;
    pace.pointerX = pointerX;
    pace.pointerY = pointerY;
    if (input || moved || pace.lastActive == 0) pace.lastActive = now;
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps.
    if (askedFrameTime == 0 || now - pace.lastActive < RestingPace::kRestAfterMs) return askedFrameTime;
    return std::max(askedFrameTime, RestingPace::kRestingFrameMs);
}
