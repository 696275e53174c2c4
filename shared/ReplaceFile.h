// Writing a user file so that a crash or a full disk never leaves it torn: the bytes go
// to a temporary file in the same folder, which is then renamed over the old file.
#pragma once

#include <cstddef>

// Writes size bytes as the whole content of path. False, with the old file untouched and
// no temporary file left behind, when any step fails.
bool replaceFile(const char *path, const void *bytes, size_t size);
