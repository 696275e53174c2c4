#include "HomeWarning.h"

#include <cstdio>

#include "BackgroundSave.h"
#include "HomeFiles.h"
#include "KLanguage.h"
#include "KMiscTools.h"

void warnWhenHomeIsUnwritable() {
    if (homeFolderWritable()) return;
    saveFailureWasTold();
    const char *home = KMiscTools::getUserFolder();
    fprintf(stderr, _("zimzam: cannot write in the home folder (%s): drawings, monsters and settings will not be kept\n"),
            home ? home : _("none found"));
    // The box shows at most 255 characters and does not wrap lines itself, so the folder's
    // name stays on standard error and the lines are broken here.
    // TRANSLATORS: at most 255 characters; break the lines yourself, about 45 characters each.
    KMiscTools::messageBox(_("Zimzam cannot save in your home folder.\n"
                             "The drawings, monsters and settings made now\n"
                             "will be lost when the game ends.\n"
                             "The game can still be played."),
                           _("Zimzam cannot save"));
}
