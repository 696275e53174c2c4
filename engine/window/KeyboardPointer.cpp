#include "KeyboardPointer.h"

#include <algorithm>

#include "HostClock.h"
#include "HostInput.h"
#include "KInput.h"
#include "PressLatch.h"

namespace {

// A tap moves this many pixels at once: enough to see, small enough to aim with.
constexpr double kTapStep = 4.0;
// Held this long, an arrow starts to glide; it reaches full speed this much later.
constexpr uint64_t kGlideAfterUs = 200000;
constexpr double kFullSpeedAfterSeconds = 0.8;
// The glide starts at this share of full speed.
constexpr double kFirstShare = 0.25;

struct Arrow {
    EKeyboardLayout key;
    int dx, dy;
};
constexpr Arrow kArrows[] = {{K_KEY_LEFT, -1, 0}, {K_KEY_RIGHT, 1, 0}, {K_KEY_UP, 0, -1}, {K_KEY_DOWN, 0, 1}};

struct KeyboardState {
    uint64_t heldSince[4] = {};  // 0: not held
    double tapX = 0, tapY = 0;
    PressLatch button;
    // Space and Return as their events said, so that a Tab queued before them is taken
    // first: the keyboard's state alone runs ahead of the events still waiting.
    bool spaceDown = false, returnDown = false;
    int tabSteps = 0;
    short stops[kMostTabStops][2] = {};
    int stopCount = 0;
    int stopAt = -1;  // the stop the pointer was last put on
};

KeyboardState keys;

bool held(EKeyboardLayout key) {
    return hostKeyDown(KeyboardLayout[key].virtualKeyCode);
}

uint16_t keyCodeOf(const EventRecord &event) {
    return static_cast<uint16_t>((event.message & 0xFF00) >> 8);
}

bool isKey(const EventRecord &event, EKeyboardLayout key) {
    return keyCodeOf(event) == KeyboardLayout[key].virtualKeyCode;
}

}  // namespace

void keyboardPointerEvent(const EventRecord &event) {
    if (!KInput::keyboardPointer()) return;
    if (event.what == keyUp) {
        if (isKey(event, K_KEY_SPACE)) keys.spaceDown = false;
        if (isKey(event, K_KEY_RETURN)) keys.returnDown = false;
    }
    // Tab repeats while held, as it does on the desktop; and a release and a press in the
    // same instant reach us as a repeat too.
    if (event.what == autoKey && isKey(event, K_KEY_TAB)) keys.tabSteps += (event.modifiers & shiftKey) ? -1 : 1;
    if (event.what != keyDown) return;
    for (const Arrow &a : kArrows) {
        if (!isKey(event, a.key)) continue;
        keys.tapX += a.dx * kTapStep;
        keys.tapY += a.dy * kTapStep;
    }
    if (isKey(event, K_KEY_SPACE)) keys.spaceDown = true;
    if (isKey(event, K_KEY_RETURN)) keys.returnDown = true;
    if (isKey(event, K_KEY_SPACE) || isKey(event, K_KEY_RETURN)) keys.button.press();
    if (isKey(event, K_KEY_TAB)) keys.tabSteps += (event.modifiers & shiftKey) ? -1 : 1;
}

bool keyboardPointerMotion(double seconds, double fullSpeed, uint64_t now, double *dx, double *dy) {
    *dx = keys.tapX;
    *dy = keys.tapY;
    bool moving = keys.tapX != 0 || keys.tapY != 0;
    keys.tapX = keys.tapY = 0;
    for (int i = 0; i < 4; i++) {
        const Arrow &a = kArrows[i];
        if (!held(a.key)) {
            keys.heldSince[i] = 0;
            continue;
        }
        moving = true;
        if (keys.heldSince[i] == 0) keys.heldSince[i] = now;
        if (now - keys.heldSince[i] < kGlideAfterUs) continue;
        const double gliding = (now - keys.heldSince[i] - kGlideAfterUs) / 1e6;
        const double share = std::min(1.0, kFirstShare + (1.0 - kFirstShare) * gliding / kFullSpeedAfterSeconds);
        *dx += a.dx * fullSpeed * share * seconds;
        *dy += a.dy * fullSpeed * share * seconds;
    }
    return moving;
}

bool keyboardButtonDown() {
    const bool latched = keys.button.read();
    // Still held as well: a key let go while the window was in the background sends no
    // event here.
    return (keys.spaceDown && held(K_KEY_SPACE)) || (keys.returnDown && held(K_KEY_RETURN)) || latched;
}

void setKeyboardTabStops(const short (*stops)[2], int count) {
    keys.stopCount = stops ? std::clamp(count, 0, kMostTabStops) : 0;
    for (int i = 0; i < keys.stopCount; i++) {
        keys.stops[i][0] = stops[i][0];
        keys.stops[i][1] = stops[i][1];
    }
    keys.stopAt = -1;
    keys.tabSteps = 0;
}

bool takeTabJump(int *x, int *y) {
    const int steps = keys.tabSteps;
    keys.tabSteps = 0;
    if (steps == 0 || keys.stopCount == 0) return false;
    // From no stop yet, Tab goes to the first and Shift+Tab to the last.
    int at = keys.stopAt < 0 ? (steps > 0 ? -1 : 0) : keys.stopAt;
    at = ((at + steps) % keys.stopCount + keys.stopCount) % keys.stopCount;
    keys.stopAt = at;
    *x = keys.stops[at][0];
    *y = keys.stops[at][1];
    return true;
}

void resetKeyboardPointer() {
    const KeyboardState fresh;
    for (int i = 0; i < 4; i++) keys.heldSince[i] = fresh.heldSince[i];
    keys.tapX = keys.tapY = 0;
    keys.button = PressLatch();
    keys.spaceDown = keys.returnDown = false;
    keys.tabSteps = 0;
}

void keyboardPointerPumped() {
    keys.button.pumped();
}
