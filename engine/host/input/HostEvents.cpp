/*
 * Translates SDL's events into the engine's event records, one per call. hostNextEvent takes an
 * event from SDL's queue and fills in time, pointer position and modifiers; describe then sets the
 * kind and whatever is particular to it. Events that describe does not know are dropped.
 * hostWaitForEvent sleeps until there is something to take.
 */
#include "HostEvents.h"

#include <SDL.h>

#include "HostKeyMap.h"
#include "HostVideoInternal.h"

static uint16_t modifiersOf(SDL_Keymod keys) {
    uint16_t modifiers = 0;
    if (keys & KMOD_GUI) modifiers |= cmdKey;
    if (keys & KMOD_SHIFT) modifiers |= shiftKey;
    if (keys & KMOD_CAPS) modifiers |= alphaLock;
    if (keys & KMOD_ALT) modifiers |= optionKey;
    if (keys & KMOD_CTRL) modifiers |= controlKey;
    // btnState works the other way round from the other bits: it is set while the left button is
    // up.
    if (!(hostScreenPointer(nullptr, nullptr) & SDL_BUTTON_LMASK)) modifiers |= btnState;
    return modifiers;
}

static void describeKey(const SDL_KeyboardEvent &key, EventRecord *event) {
    uint16_t keyCode = hostKeyCodeForScancode(key.keysym.scancode);
    // Keys without an ASCII character, such as the arrows, have SDL key values above 127 and give
    // 0. SDL's value ignores Shift, so Shift with the A key still gives 'a'.
    uint32_t character = key.keysym.sym >= 0 && key.keysym.sym < 128 ? static_cast<uint32_t>(key.keysym.sym) : 0;
    // The key's own modifiers, as they were when it went down.
    event->modifiers = modifiersOf(static_cast<SDL_Keymod>(key.keysym.mod));
    // The character sits in the low byte and the key code above it: code 0x24 with character 0x0D
    // gives 0x240D. A key without a code leaves those bits 0.
    event->message = (keyCode == 0xFFFF ? 0 : (static_cast<uint32_t>(keyCode) << 8)) | character;
}

static bool describe(const SDL_Event &e, EventRecord *event) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event->what = e.type == SDL_MOUSEBUTTONDOWN ? mouseDown : mouseUp;
        event->part = inContent;
        return true;
    case SDL_KEYDOWN:
        event->what = e.key.repeat ? autoKey : keyDown;
        describeKey(e.key, event);
        return true;
    case SDL_KEYUP:
        event->what = keyUp;
        describeKey(e.key, event);
        return true;
    case SDL_QUIT:
        event->what = kHighLevelEvent;
        event->message = kQuitRequest;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event->what = mouseDown;
            event->part = inGoAway;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event->what = activateEvt;
            // Added to the modifiers hostNextEvent has already filled in, so it must not overwrite
            // them.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) event->modifiers |= activeFlag;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            event->what = osEvt;
            // The top byte tells the kind of osEvt; resumeFlag in the low bits is what sets a
            // restore apart from a minimise.
            event->message = suspendResumeMessage << 24;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            event->what = osEvt;
            event->message = (suspendResumeMessage << 24) | resumeFlag;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            hostNoteExposure();
            event->what = updateEvt;
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

bool hostNextEvent(EventRecord *event) {
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    *event = EventRecord{};
    // The time of taking the event, not the moment SDL recorded it; the pointer position is
    // likewise the current one.
    event->when = SDL_GetTicks();
    int x = 0, y = 0;
    hostScreenPointer(&x, &y);
    event->where.h = static_cast<int16_t>(x);
    event->where.v = static_cast<int16_t>(y);
    event->modifiers = modifiersOf(SDL_GetModState());
    // A dropped event uses up the call, so false can come back while later events still wait in
    // the queue.
    return describe(e, event);
}

void hostWaitForEvent(int milliseconds) {
    // With a null event SDL leaves the event in the queue for hostNextEvent. Zero or a negative
    // time returns at once.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}
