// Fingers on touch screens, as read at the last event pump: each finger down now, in the
// game's pixels (as hostPointerPosition maps the pointer), oldest first.
#pragma once

#include <cstdint>

struct HostWindow;

struct HostTouch {
    int64_t id;  // the same for one finger from the moment it lands until it lifts
    int x, y;
};

// Fills at most `most` fingers and answers how many it filled.
int hostTouches(HostWindow *window, HostTouch *touches, int most);
