// Writing a user file so that a crash, a killed game or a power cut never leaves it torn:
// the bytes go to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one; then the folder itself is flushed. Temporary
// files of the same file left by a game killed in the middle of a save go at the next save.
#pragma once

#include <cstddef>

// Writes size bytes as the whole content of path. False, with the old file untouched and
// no temporary file left behind, when any step fails.
bool replaceFile(const char *path, const void *bytes, size_t size);

// The same careful write for a file that must not take another's place: the finished
// temporary file is given the name only if no file has it yet. False when any step fails;
// errno is then EEXIST when the name was taken, and nothing is left behind.
bool writeNewFile(const char *path, const void *bytes, size_t size);
