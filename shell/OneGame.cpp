/*
 * Decides at start-up whether this process may play, by claiming the home folder and, when another
 * game holds it, having that one come forward or taking its place. exitStatus is written only when
 * the answer is false: 0 when the running game came forward, 1 when it did not answer.
 */
#include "OneGame.h"

#include <cstdio>

#include "KLanguage.h"
#include "KMiscTools.h"
#include "KOneGame.h"

bool claimTheGame(int *exitStatus) {
    const char *home = KMiscTools::getUserFolder();
    // Only kAnotherGameRuns leads on to the other game; whatever else the claim returns, this
    // start plays.
    if (KOneGame::claim(home) != KOneGame::kAnotherGameRuns) return true;
    int stuckPid = 0;
    long silentMs = 0;
    switch (KOneGame::raiseOrReplaceRunningGame(home, &stuckPid, &silentMs)) {
    case KOneGame::kCameForward:
        *exitStatus = 0;
        return false;
    case KOneGame::kGameGone:
        return true;
    case KOneGame::kReplacedStuckGame:
        fprintf(stderr,
                _("zimzam: the game already running (process %d) had not answered for %ld seconds; it was ended "
                  "with its work saved, and this one plays\n"),
                stuckPid, silentMs / 1000);
        return true;
    case KOneGame::kNoAnswer:
        break;
    }
    fprintf(stderr, "%s\n", _("zimzam: Zimzam is already running for this account, but it does not answer."));
    // TRANSLATORS: at most 255 characters; break the lines yourself, about 45 characters each.
    KMiscTools::messageBox(_("Zimzam is already running for this account,\n"
                             "but it does not answer. Wait a moment and\n"
                             "start it again; if it still does not answer,\n"
                             "end it with the system monitor."),
                           _("Zimzam is already running"));
    *exitStatus = 1;
    return false;
}
