// Time from the start of the game to its first menu frame on screen, the splash left
// out: preferences, window, pointer picture, menu pictures, effect sounds, intro music,
// one menu frame and its flip. Each run is a fresh process, as a real start is.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GameSession.h"
#include "KMiscTools.h"
#include "MainLoop.h"
#include "Preferences.h"
#include "TestSupport.h"

namespace {

double runOnce() {
    testsupport::ScopedHome home;
    testsupport::writeBytes(home.file("zimzam.prf"), testsupport::preferenceBytes(300, 280, 0, 0));
    KMiscTools::initMiscTools();
    // This program is not inside the package: point the data paths at it.
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);

    auto start = std::chrono::steady_clock::now();
    loadPrefs();
    openGameWindow();
    loadSharedObjects();
    menuTurn();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    shutDownGame();
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && strcmp(argv[1], "--once") == 0) {
        printf("%.1f\n", runOnce());
        return 0;
    }
    const int runs = 7;
    std::vector<double> times;
    for (int i = 0; i < runs; i++) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            execl("/proc/self/exe", argv[0], "--once", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char text[64] = {0};
        ssize_t got = read(fds[0], text, sizeof text - 1);
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        if (got > 0) times.push_back(atof(text));
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    printf("start to first menu frame, splash excluded (%zu runs): median %.1f ms, best %.1f ms, worst %.1f ms "
           "(target: at most 250 ms)\n",
           times.size(), times[times.size() / 2], times.front(), times.back());
    return 0;
}
