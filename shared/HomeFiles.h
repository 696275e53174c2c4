// The player's own files (settings, boards, monsters) live directly in the home folder.
#pragma once

#include <cstddef>

// Full path of the named file in the home folder into out; false when there is no home
// folder or the path would not fit whole (then the file is neither read nor written).
bool homeFilePath(const char *fileName, char *out, size_t size);

// True when a new file can be made in the home folder: one is created and removed again.
// False for a read-only or full disk, a missing folder or no home folder at all.
bool homeFolderWritable();
