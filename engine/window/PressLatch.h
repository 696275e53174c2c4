// A press that may come and go between two readings (a quick tap of a key, a quick click):
// it reads as held until the events have been pumped after it was first read, so the game
// sees it for the rest of that frame.
#pragma once

struct PressLatch {
    bool pressed = false;
    bool seen = false;

    void press() {
        pressed = true;
        seen = false;
    }
    bool read() {
        seen = pressed;
        return pressed;
    }
    // At each event pump, before the new events.
    void pumped() {
        if (seen) pressed = seen = false;
    }
};
