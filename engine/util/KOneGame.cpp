#include "KOneGame.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "HostOneGame.h"

namespace {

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

}  // namespace

KOneGame::Claim KOneGame::claim(const char *homeFolder) {
    if (!homeFolder) return kUnguarded;
    std::string name = nameFor(homeFolder);
    std::string lock = hostRuntimeFolder() + "/" + name + ".lock";
    switch (hostClaimGame(lock.c_str(), name.c_str())) {
    case kHostClaimed:
        return kClaimed;
    case kHostGameRunning:
        return kAnotherGameRuns;
    default:
        return kUnguarded;
    }
}

bool KOneGame::raiseRunningGame(const char *homeFolder) {
    if (!homeFolder) return false;
    return hostAskRunningGameToRaise(nameFor(homeFolder).c_str(), 3000);
}
