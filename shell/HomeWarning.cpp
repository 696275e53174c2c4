#include "HomeWarning.h"

#include <cstdio>

#include "HomeFiles.h"
#include "KMiscTools.h"

void warnWhenHomeIsUnwritable() {
    if (homeFolderWritable()) return;
    const char *home = KMiscTools::getUserFolder();
    fprintf(stderr, "zimzam: cannot write in the home folder (%s): drawings, monsters and settings will not be kept\n",
            home ? home : "none found");
    // The box shows at most 255 characters and does not wrap lines itself, so the folder's
    // name stays on standard error and the lines are broken here.
    KMiscTools::messageBox(
        "Zimzam cannot save in your home folder.\n"
        "The drawings, monsters and settings made now\n"
        "will be lost when the game ends.\n"
        "The game can still be played.",
        "Zimzam cannot save");
}
