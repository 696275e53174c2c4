// CPU time of the paced frame loop: ten seconds of empty frames, as the menu loop runs
// them. The loop must rest between its event pumps, not spin.
#include <sys/resource.h>

#include <cstdio>

#include "HostClock.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KWindow.h"

static double cpuSeconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int main() {
    KWindow *window = new KWindow();
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    KInput::hidePointer();

    const double seconds = 10.0;
    double cpuStart = cpuSeconds();
    uint64_t start = hostMicroseconds();
    long frames = 0;
    while ((hostMicroseconds() - start) / 1e6 < seconds) {
        KGraphic::setDefaultWorldView();
        KWindow::flipBackBuffer(true);
        frames++;
    }
    double wall = (hostMicroseconds() - start) / 1e6;
    double cpu = cpuSeconds() - cpuStart;
    printf("frame loop: %ld frames in %.2f s (%.1f per second), CPU %.3f s = %.2f %% of one core\n", frames, wall,
           frames / wall, cpu, 100.0 * cpu / wall);
    delete window;
    return 0;
}
