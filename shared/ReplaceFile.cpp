#include "ReplaceFile.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

bool replaceFile(const char *path, const void *bytes, size_t size) {
    char temporary[4096];
    int length = snprintf(temporary, sizeof temporary, "%s.XXXXXX", path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof temporary) return false;

    int fd = mkstemp(temporary);
    if (fd < 0) return false;
    // mkstemp makes the file private; give it the mode any new file of the user gets.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);

    const char *p = static_cast<const char *>(bytes);
    size_t left = size;
    bool ok = true;
    while (ok && left > 0) {
        ssize_t written = write(fd, p, left);
        if (written <= 0) {
            ok = false;
        } else {
            p += written;
            left -= static_cast<size_t>(written);
        }
    }
    // The data must be on disk before the rename makes it the file.
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temporary, path) != 0) ok = false;
    if (!ok) unlink(temporary);
    return ok;
}
