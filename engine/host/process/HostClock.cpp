/*
 * Answers time as the monotonic clock plus an offset that hostAdvanceClock adds to, while
 * hostSleepMicroseconds waits in real time and leaves that offset alone.
 */
#include "HostClock.h"

#include <ctime>

static uint64_t clockAdvance = 0;

uint64_t hostMicroseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u +
           clockAdvance;
}

void hostSleepMicroseconds(uint32_t us) {
    timespec ts;
    ts.tv_sec = us / 1000000u;
    ts.tv_nsec = static_cast<long>(us % 1000000u) * 1000L;
    nanosleep(&ts, nullptr);
}

void hostAdvanceClock(uint64_t us) {
    clockAdvance += us;
}
