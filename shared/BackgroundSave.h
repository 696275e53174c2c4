// Writing user files on a thread of their own, so that a frame never waits for the disk and
// a frame loop that stops (a frozen display, say) delays no save. The screens hand over a
// copy of a file's bytes; the thread writes the newest copy of each file once the child's
// hands have been still for a moment. A write that fails leaves the old file whole, is said
// once on standard error and is tried again every few seconds until it succeeds.
#pragma once

#include <cstddef>
#include <cstdint>

// How long the hands must be still before handed-over work is written.
constexpr uint32_t kStillMilliseconds = 2000;
// How often a failed write is tried again.
constexpr uint32_t kRetryMilliseconds = 3000;
// A failure that lasts this many tries is told to the grown-up in a message box too.
constexpr int kTriesBeforeTelling = 3;

// Hands over the newest bytes of the file at path (replacing any copy still waiting), to be
// written once nothing newer has come and the hands have been still for stillMs. A file
// that does not heed the hands (a clock's count, say) is written stillMs after, busy or not.
void handOverFile(const char *path, const void *bytes, size_t size, uint32_t stillMs = kStillMilliseconds,
                  bool heedsHands = true);

// The child's hands are busy (a button is held): nothing waiting is written sooner than
// stillMs from now.
void keepHandsBusy(uint32_t stillMs = kStillMilliseconds);

// Writes every file waiting, now, and waits for that: for good, or at most timeoutMs when it
// is not negative. True when every file handed over is on the disk; a file that failed is
// still tried again later.
bool writeWaitingFiles(int timeoutMs = -1);

// Whether bytes for path wait to be written (handed over, or failed and to be tried again).
bool fileWaiting(const char *path);

// Replaces path with the bytes: handed over (written once the hands are still), or written
// now, in order with anything handed over before. True when handed over or written.
bool saveUserFile(const char *path, const void *bytes, size_t size, bool inBackground);

// Once a frame, on the main thread: when a failed write has lasted kTriesBeforeTelling
// tries, the grown-up is told in a message box (once a game).
void tellLastingSaveFailure();
// The grown-up was told already that nothing can be saved (a home folder that cannot be
// written at the start): no second box.
void saveFailureWasTold();
