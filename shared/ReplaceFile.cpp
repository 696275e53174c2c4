#include "ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The mode any new file of the user gets. Read once: umask can only be read by setting
// it, and saves may run on two threads.
mode_t newFileMode() {
    static const mode_t mode = [] {
        mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

bool writeAll(int fd, const void *bytes, size_t size) {
    const char *p = static_cast<const char *>(bytes);
    while (size > 0) {
        ssize_t written = write(fd, p, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        p += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut: the folder's entry goes to the disk.
// Some file systems cannot flush a folder; the new file is in place all the same.
void flushFolderOf(const char *path) {
    char folder[4096];
    int length = snprintf(folder, sizeof folder, "%s", path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof folder) return;
    char *slash = strrchr(folder, '/');
    if (!slash) {
        strcpy(folder, ".");
    } else if (slash == folder) {
        folder[1] = '\0';
    } else {
        *slash = '\0';
    }
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool replaceFile(const char *path, const void *bytes, size_t size) {
    mode_t mode = newFileMode();
    char temporary[4096];
    int length = snprintf(temporary, sizeof temporary, "%s.XXXXXX", path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof temporary) return false;

    int fd = mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) return false;
    // mkstemp makes the file private; give it the mode of any other file the user makes.
    fchmod(fd, mode);

    bool ok = writeAll(fd, bytes, size);
    // The data must be on the disk before the rename makes it the file.
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temporary, path) != 0) ok = false;
    if (!ok) {
        unlink(temporary);
        return false;
    }
    flushFolderOf(path);
    return true;
}
