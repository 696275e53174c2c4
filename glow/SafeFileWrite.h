// Writing a whole file so that a crash or a full disk never leaves a torn one behind.
#pragma once

#include <cstddef>

// Writes the bytes to a new file beside path and renames it over path. On any failure
// the old file (if any) is left as it was and false is returned.
bool writeFileWhole(const char *path, const void *bytes, size_t size);
