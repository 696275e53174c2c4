#include "KOneGame.h"

#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "HostOneGame.h"

namespace {

// How long a second start waits for an answer each time it asks.
constexpr int kAskMs = 3000;
// How long a game that has been ended has to let go of its lock before it is killed.
constexpr int kEndingGraceMs = 3000;
// A second start gives up when the running game neither answers nor goes silent for this long.
constexpr long kGiveUpMs = KOneGame::kStuckAfterMs + 5000;

// A name for the home folder that is the same in every build (FNV-1a), so that two
// versions of the game never play with the same files at once either.
uint64_t folderHash(const char *folder) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char *c = folder; *c; c++) hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;
    return hash;
}

std::string nameFor(const char *homeFolder) {
    char name[64];
    snprintf(name, sizeof name, "zimzam-%u-%016" PRIx64, static_cast<unsigned>(getuid()), folderHash(homeFolder));
    return name;
}

std::string lockFor(const std::string &name) {
    return hostRuntimeFolder() + "/" + name + ".lock";
}

}  // namespace

KOneGame::Claim KOneGame::claim(const char *homeFolder) {
    if (!homeFolder) return kUnguarded;
    std::string name = nameFor(homeFolder);
    switch (hostClaimGame(lockFor(name).c_str(), name.c_str())) {
    case kHostClaimed:
        return kClaimed;
    case kHostGameRunning:
        return kAnotherGameRuns;
    default:
        return kUnguarded;
    }
}

KOneGame::Answer KOneGame::raiseOrReplaceRunningGame(const char *homeFolder, int *stuckPid, long *silentMs) {
    if (!homeFolder) return kNoAnswer;
    std::string name = nameFor(homeFolder);
    std::string lock = lockFor(name);
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (hostAskRunningGameToRaise(name.c_str(), kAskMs)) return kCameForward;
        // It may have ended meanwhile.
        HostClaim claim = hostClaimGame(lock.c_str(), name.c_str());
        if (claim == kHostClaimed) return kGameGone;
        if (claim == kHostClaimFailed) return kNoAnswer;
        if (hostRunningGameSilence(lock.c_str(), stuckPid, silentMs) && *silentMs >= kStuckAfterMs)
            return hostEndStuckGame(lock.c_str(), name.c_str(), *stuckPid, kEndingGraceMs) == kHostClaimed
                       ? kReplacedStuckGame
                       : kNoAnswer;
        auto waited = std::chrono::steady_clock::now() - start;
        if (std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() > kGiveUpMs) return kNoAnswer;
        usleep(500 * 1000);
    }
}
