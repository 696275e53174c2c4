// The host's clock and sleep: a monotonic microsecond count and a short, real sleep.
#pragma once

#include <cstdint>

// Microseconds on a monotonic clock (never jumps back when the wall clock is set).
uint64_t hostMicroseconds();

// Sleeps for about the given number of microseconds, giving the core back to the system.
void hostSleepMicroseconds(uint32_t us);

// Moves the clock forward by the given amount, so that tests can reach the 32-bit
// wrap of the millisecond count without waiting 71 minutes.
void hostAdvanceClock(uint64_t us);
