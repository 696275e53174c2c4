// The event queue: takes at most one event per call and describes it as the engine's
// platform event record. The window's close (box or window manager) arrives as a
// mouse-down in the close box, the desktop's quit request as a high-level quit event,
// focus changes as activate events, minimising and restoring as suspend and resume.
#pragma once

#include "KEvent.h"

// False when the queue held nothing for the engine (events of no use to it are dropped).
bool hostNextEvent(EventRecord *event);
// Waits until an event is there to take or the milliseconds have passed, without taking
// it. Asleep on the display's connection in the meantime, where nothing needs polling.
void hostWaitForEvent(int milliseconds);
