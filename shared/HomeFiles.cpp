#include "HomeFiles.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "KMiscTools.h"

bool homeFilePath(const char *fileName, char *out, size_t size) {
    const char *home = KMiscTools::getUserFolder();
    if (!home) return false;
    char name[KMiscTools::kPathSize];
    int length = snprintf(name, sizeof name, "%s\\%s", home, fileName);
    if (length < 0 || static_cast<size_t>(length) >= sizeof name) return false;
    // makeFilePath gives an empty name when the path does not fit.
    const char *path = KMiscTools::makeFilePath(name);
    length = snprintf(out, size, "%s", path);
    return path[0] != '\0' && length >= 0 && static_cast<size_t>(length) < size;
}

bool homeFolderWritable() {
    char path[KMiscTools::kPathSize];
    if (!homeFilePath(".zimzam-write-check.XXXXXX", path, sizeof path)) return false;
    int fd = mkstemp(path);
    if (fd < 0) return false;
    // A full disk may still allow an empty file; one byte that reaches the disk tells more.
    bool written = write(fd, "z", 1) == 1 && fsync(fd) == 0;
    close(fd);
    unlink(path);
    return written;
}
