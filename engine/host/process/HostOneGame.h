// One game per account. The first game holds an exclusive lock on a file for its whole
// life (the system drops it when the process ends, however it ends), notes in that file
// that it is alive, and answers, on a local socket, a later start's request to bring its
// window to the front: the answer comes from the loop that runs the game (its frame loop,
// or GTK's while a dialog shows), so a game whose loop is stuck does not answer.
#pragma once

#include <string>

enum HostClaim {
    kHostClaimed,      // this process is the game now
    kHostGameRunning,  // another process holds the lock
    kHostClaimFailed,  // no lock could be made (no folder for it): play without one
};

// lockPath: the file to lock; socketName: the name the running game answers under.
HostClaim hostClaimGame(const char *lockPath, const char *socketName);
// From the game's event pump: notes the game's life in the lock file (at most once a
// second). GTK's loops note it by themselves.
void hostBeatForOtherStarts();
// From a second start: asks the running game to come to the front, waiting up to
// timeoutMs for it to listen (it may be starting) and a little more for its answer. True
// when its loop answered.
bool hostAskRunningGameToRaise(const char *socketName, int timeoutMs);
// The activation token the desktop gave this start (as its launcher does when the game's
// icon is clicked), taken out of the environment at the first call so that no program the
// game starts uses it again; empty when there was none or it is not one.
std::string hostLaunchToken();
// True once after each request that reached this game; activationToken gets the token the
// desktop gave the start that asked (empty when it gave none), for hostActivateWithToken.
bool hostTakeRaiseRequest(std::string *activationToken);
// The game's loop has brought its window forward, and its display has done so: the second
// start gets its answer.
void hostAnswerRaiseRequest();
// From a second start: the process holding the lock on lockPath and how many milliseconds
// ago its loop last noted its life. False when that cannot be told for sure.
bool hostRunningGameSilence(const char *lockPath, int *pid, long *silentMs);
// Ends the stuck game pid (asked to end, then killed after graceMs) and claims the game for
// this process once its lock is free.
HostClaim hostEndStuckGame(const char *lockPath, const char *socketName, int pid, int graceMs);
// The account's folder for files that last as long as the session ($XDG_RUNTIME_DIR).
std::string hostRuntimeFolder();
