// Fingers on a touch screen, and whether they or the mouse lead.
#include <cstdint>

#include "HostClock.h"
#include "HostInput.h"
#include "HostTouch.h"
#include "KInput.h"

namespace {

struct TouchState {
    bool leads = false;
    int mouseX = 0, mouseY = 0;  // the system pointer as the fingers left it
    uint64_t lastFingerUs = 0;
};

// X may still bring the last finger's pointer move a moment after it lifted.
constexpr uint64_t kSettleUs = 250000;

TouchState touch;

}  // namespace

int KInput::getTouches(Touch *touches) {
    HostTouch found[kMostTouches];
    const int count = hostTouches(_hwnd, found, kMostTouches);
    for (int i = 0; i < count; i++)
        touches[i] = {found[i].id, static_cast<short>(found[i].x), static_cast<short>(found[i].y)};
    return count;
}

// X moves the system pointer with the first finger; only a move of its own after the
// fingers lifted gives the lead back to the mouse.
bool KInput::touchLeads() {
    HostTouch found[kMostTouches];
    const bool fingers = hostTouches(_hwnd, found, kMostTouches) > 0;
    int x = 0, y = 0;
    hostPointerPosition(_hwnd, &x, &y);
    const uint64_t now = hostMicroseconds();
    if (fingers) {
        touch.leads = true;
        touch.lastFingerUs = now;
    }
    if (fingers || now - touch.lastFingerUs < kSettleUs) {
        touch.mouseX = x;
        touch.mouseY = y;
    } else if (touch.leads && (x != touch.mouseX || y != touch.mouseY)) {
        touch.leads = false;
    }
    return touch.leads;
}
