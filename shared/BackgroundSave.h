// Writing user files on a thread of their own, so that a frame never waits for the disk.
// One file is written at a time; the screens hand over a copy of their bytes.
#pragma once

#include <cstddef>

// Starts replacing path with a copy of the bytes (replaceFile) on the writing thread.
// False, with nothing handed over, while an earlier write is still going: try again later.
bool startBackgroundWrite(const char *path, const void *bytes, size_t size);

// Waits for the write in progress, if any. False when a write handed over since the last
// call failed, so that the caller knows its file may be behind.
bool finishBackgroundWrites();

// Replaces path with the bytes: handed to the writing thread, or written at once after
// any background write has finished (so two writes of one file never cross).
bool saveUserFile(const char *path, const void *bytes, size_t size, bool inBackground);
