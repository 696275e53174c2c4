/*
 * Replaces a file in one step: the bytes go to a temporary file, are flushed to disk, then take
 * the target's name.
 */
#include "SafeFileWrite.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

static bool writeAll(int fd, const unsigned char *bytes, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool writeFileWhole(const char *path, const void *bytes, size_t size) {
    // Same folder as the target, since rename cannot cross file systems.
    std::string temp = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;

    // A new file gets the permissions a plain create would have given it.
    mode_t mask = umask(0);
    // Reading the mask means setting it, so the old one goes straight back.
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    ok = ok && writeAll(fd, static_cast<const unsigned char *>(bytes), size);
    ok = ok && fsync(fd) == 0;
    // close stands before ok so the descriptor is released even after a failure.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), path) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}
