#include "SaveWhenStill.h"

#include <cstring>

static bool noteChange(WorkSaver &saver) {
    bool differs = saver.differs ? saver.differs(saver.lastSeen, saver.work)
                                 : memcmp(saver.work, saver.lastSeen, saver.size) != 0;
    if (!differs) return false;
    memcpy(saver.lastSeen, saver.work, saver.size);
    return true;
}

void watchWork(WorkSaver &saver, bool fileHoldsWork) {
    memcpy(saver.lastSeen, saver.work, saver.size);
    saver.fileBehind = !fileHoldsWork;
}

void saveWhenStill(WorkSaver &saver, bool buttonDown) {
    // Once handed over, the copy is written (and tried again until it is), file behind or not.
    if (noteChange(saver) && saver.save(true)) saver.fileBehind = false;
    if (buttonDown) keepHandsBusy();
}

void saveOnLeaving(WorkSaver &saver) {
    if ((noteChange(saver) || saver.fileBehind) && saver.save(true)) saver.fileBehind = false;
    writeWaitingFiles();
}
