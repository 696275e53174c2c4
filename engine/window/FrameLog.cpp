/*
 * Measures the time since the previous call in function statics, so the log is opened once, at the
 * first call, which otherwise only sets the starting point.
 */
#include "FrameLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

const long kLoggedMilliseconds = 20;

FILE *openLog() {
    const char *path = getenv("ZIMZAM_FRAME_LOG");
    if (!path || !*path) return nullptr;
    return fopen(path, "a");
}

}  // namespace

void noteEventPump() {
    static FILE *log = openLog();
    if (!log) return;
    static Clock::time_point last = Clock::now();
    Clock::time_point now = Clock::now();
    long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
    // Moved on after short gaps too, so they never add up.
    last = now;
    if (ms < kLoggedMilliseconds) return;
    // Flushed at once: the game may be killed at any moment.
    fprintf(log, "%ld\n", ms);
    fflush(log);
}
