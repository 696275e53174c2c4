// The event records the host layer produces and the window consumes: the platform event
// as the host delivers it, and the engine's own record handed to the KWindow::_zumCallback hook.
#pragma once

#include <cstdint>

// Kinds of platform event, as the host layer reports them.
enum EEventKind : uint16_t {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
    keyUp = 4,
    autoKey = 5,
    updateEvt = 6,
    activateEvt = 8,
    osEvt = 15,
    kHighLevelEvent = 23,
};

// Part codes of a screen point under a mouse-down (the answer of the host's hit test).
enum EWindowPart : int16_t {
    inDesk = 0,
    inMenuBar = 1,
    inContent = 3,
    inDrag = 4,
    inGoAway = 6,
};

// Messages of an operating-system event (kind osEvt).
const uint32_t suspendResumeMessage = 0x01;  // in the message's high byte
const uint32_t resumeFlag = 0x01;            // the message's lowest bit

// Bits of an event's modifiers.
const uint16_t activeFlag = 0x0001;  // activate event: the window became active
const uint16_t btnState = 0x0080;    // set while the mouse button is up
const uint16_t cmdKey = 0x0100;
const uint16_t shiftKey = 0x0200;
const uint16_t alphaLock = 0x0400;
const uint16_t optionKey = 0x0800;
const uint16_t controlKey = 0x1000;

// Message of the high-level event by which the desktop asks the program to quit.
const uint32_t kQuitRequest = 0x71756974;  // 'quit'

struct EventPoint {
    int16_t v;  // vertical, screen pixels
    int16_t h;  // horizontal, screen pixels
};

// One platform event.
struct EventRecord {
    uint16_t what;      // EEventKind
    uint32_t message;   // key events: character code in the low byte, key code in 0xFF00
    uint32_t when;      // milliseconds
    EventPoint where;   // pointer position in screen coordinates
    uint16_t modifiers;
    int16_t part;       // for mouse-down: the EWindowPart under the pointer (host hit test)
};

// The engine's event record for the _zumCallback hook.
struct KEvent {
    int32_t type;      // engine event code
    int32_t mouseX;
    int32_t mouseY;
    uint8_t charCode;  // low byte of the platform message
    int32_t keyCode;   // platform message & 0xFF00, not shifted
    int32_t kind;      // platform event kind
};
