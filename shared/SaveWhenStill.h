// Saving a screen's work while the screen stays open, so that a crash, a killed game or a
// frozen display loses at most the last moment: at the end of each frame a change hands a
// copy of the work to the writing thread, which writes it once the child's hands have been
// still (button up, nothing changed) for a little while, whatever the frames do meanwhile;
// on leaving the screen it is written at once. Nothing is written while the file already
// holds the work.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BackgroundSave.h"

struct WorkSaver {
    const void *work = nullptr;  // the table the child changes
    void *lastSeen = nullptr;    // room for a copy of it, as large
    size_t size = 0;
    // Hands a copy of the work's file over to the writing thread (inBackground), or writes
    // it at once (BackgroundSave); false when there is no file to write.
    bool (*save)(bool inBackground) = nullptr;
    // Whether the work differs from the copy in what the child made; null compares every
    // byte. (A screen may keep scratch values in its table that are not the child's work.)
    bool (*differs)(const void *seen, const void *work) = nullptr;

    bool fileBehind = false;  // the file did not hold the work when it was read
};

// Starts watching once the work has been read from its file; fileHoldsWork tells
// whether the file held all of it.
void watchWork(WorkSaver &saver, bool fileHoldsWork);

// At the end of each frame: a change hands a copy of the work over, and a held button
// keeps what waits from being written while the hands are busy.
void saveWhenStill(WorkSaver &saver, bool buttonDown);

// On leaving the screen: writes the work at once if the file does not hold it, and waits
// for that. Safe to call more than once.
void saveOnLeaving(WorkSaver &saver);
