// Saving a screen's work while the screen stays open, so that a crash or a killed game
// loses at most the last moment: the work is written once the child's hands have been
// still (button up, nothing changed) for a little while after a change, and at once when
// the screen is left. Nothing is written while the file already holds the work.
#pragma once

#include <cstddef>
#include <cstdint>

// How long the hands must be still before the work is saved.
constexpr uint32_t kStillMilliseconds = 2000;

struct WorkSaver {
    const void *work = nullptr;  // the table the child changes
    void *lastSeen = nullptr;    // room for a copy of it, as large
    size_t size = 0;
    // Writes the work's file, on the writing thread or at once (BackgroundSave);
    // false when nothing was written.
    bool (*save)(bool inBackground) = nullptr;
    // Whether the work differs from the copy in what the child made; null compares every
    // byte. (A screen may keep scratch values in its table that are not the child's work.)
    bool (*differs)(const void *seen, const void *work) = nullptr;

    bool changed = false;      // changed since the file was last written
    bool fileBehind = false;   // the file does not hold the work (missing, short, failed)
    uint32_t stillSince = 0;   // the clock when the hands last moved the work or pressed
};

// Starts watching once the work has been read from its file; fileHoldsWork tells
// whether the file held all of it.
void watchWork(WorkSaver &saver, bool fileHoldsWork, uint32_t now);

// Once a frame: notes changes and a pressed button, and hands the work to the writing
// thread when it has been still long enough since a change.
void saveWhenStill(WorkSaver &saver, bool buttonDown, uint32_t now);

// On leaving the screen: waits for the writing thread, then writes the work at once if
// the file does not hold it. Safe to call more than once.
void saveOnLeaving(WorkSaver &saver);
