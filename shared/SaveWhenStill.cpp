#include "SaveWhenStill.h"

#include <cstring>

#include "BackgroundSave.h"

static bool noteChange(WorkSaver &saver) {
    bool differs = saver.differs ? saver.differs(saver.lastSeen, saver.work)
                                 : memcmp(saver.work, saver.lastSeen, saver.size) != 0;
    if (!differs) return false;
    memcpy(saver.lastSeen, saver.work, saver.size);
    saver.changed = true;
    return true;
}

void watchWork(WorkSaver &saver, bool fileHoldsWork, uint32_t now) {
    memcpy(saver.lastSeen, saver.work, saver.size);
    saver.changed = false;
    saver.fileBehind = !fileHoldsWork;
    saver.stillSince = now;
}

void saveWhenStill(WorkSaver &saver, bool buttonDown, uint32_t now) {
    if (noteChange(saver) || buttonDown) saver.stillSince = now;
    if (!saver.changed || now - saver.stillSince < kStillMilliseconds) return;
    // The thread may still be busy with the last save: then the next frame tries again.
    if (saver.save(true)) {
        saver.changed = false;
        saver.fileBehind = false;
    }
}

void saveOnLeaving(WorkSaver &saver) {
    if (!finishBackgroundWrites()) saver.fileBehind = true;
    noteChange(saver);
    if (!saver.changed && !saver.fileBehind) return;
    if (saver.save(false)) {
        saver.changed = false;
        saver.fileBehind = false;
    }
}
