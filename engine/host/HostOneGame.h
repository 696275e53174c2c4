// One game per account. The first game holds an exclusive lock on a file for its whole
// life (the system drops it when the process ends, however it ends) and answers, on a
// local socket, a later start's request to bring its window to the front.
#pragma once

#include <string>

enum HostClaim {
    kHostClaimed,      // this process is the game now
    kHostGameRunning,  // another process holds the lock
    kHostClaimFailed,  // no lock could be made (no folder for it): play without one
};

// lockPath: the file to lock; socketName: the name the running game answers under.
HostClaim hostClaimGame(const char *lockPath, const char *socketName);
// From a second start: asks the running game to come to the front, waiting up to
// timeoutMs for it to listen (it may be starting). True when it answered.
bool hostAskRunningGameToRaise(const char *socketName, int timeoutMs);
// True once after each request that reached this game.
bool hostTakeRaiseRequest();
// The account's folder for files that last as long as the session ($XDG_RUNTIME_DIR).
std::string hostRuntimeFolder();
