#include "ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// The folder a path lies in, and the name it has there.
std::string folderOf(const char *path) {
    const char *slash = strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, slash);
}

const char *nameOf(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Temporary files are "name.saving." and the six letters or digits mkstemp adds: a name no
// other program and no parent would give a file of their own.
const char kTemporaryMark[] = ".saving.";

bool isTemporaryOf(const char *entry, const char *name) {
    size_t length = strlen(name), mark = sizeof kTemporaryMark - 1;
    if (strncmp(entry, name, length) != 0 || strncmp(entry + length, kTemporaryMark, mark) != 0) return false;
    const char *suffix = entry + length + mark;
    if (strlen(suffix) != 6) return false;
    for (const char *c = suffix; *c; c++)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))) return false;
    return true;
}

// A game killed in the middle of a save leaves its temporary file behind; once the file is
// replaced again, those go. A temporary still being written is locked by its writer (a
// second copy of the game, say) and stays; so does anything that is not a plain file.
void removeLeftTemporaries(int folder, const char *name) {
    int listFd = dup(folder);
    if (listFd < 0) return;
    DIR *entries = fdopendir(listFd);
    if (!entries) {
        close(listFd);
        return;
    }
    while (dirent *entry = readdir(entries)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        int fd = openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info;
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(folder, entry->d_name, 0);
        close(fd);
    }
    closedir(entries);
}

// Sweeps the leftovers of earlier saves of this file, then makes the rename (and the
// sweep) survive a power cut: the folder's entries go to the disk. Some file systems
// cannot flush a folder; the new file is in place all the same.
void tidyAndFlushFolderOf(const char *path) {
    int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    removeLeftTemporaries(fd, nameOf(path));
    fsync(fd);
    close(fd);
}

// Writes the bytes into a new temporary file beside path, flushed to the disk, and gives
// it path's name: over the old file, or (with replace false) only where there is none.
bool writeBesideAndName(const char *path, const void *bytes, size_t size, bool replace) {
    mode_t mode = newFileMode();
    char temporary[4096];
    int length = snprintf(temporary, sizeof temporary, "%s%sXXXXXX", path, kTemporaryMark);
    if (length < 0 || static_cast<size_t>(length) >= sizeof temporary) {
        errno = ENAMETOOLONG;
        return false;
    }

    int fd = mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) return false;
    // Marks it as being written, so that no other save sweeps it away meanwhile.
    flock(fd, LOCK_EX);
    // mkstemp makes the file private; give it the mode of any other file the user makes.
    fchmod(fd, mode);

    bool ok = writeAll(fd, bytes, size);
    // The data must be on the disk before the rename makes it the file.
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    // A hard link takes a name only while it is free; the temporary name then goes.
    if (ok) ok = replace ? rename(temporary, path) == 0 : link(temporary, path) == 0;
    int error = errno;
    // After a rename the temporary name is gone already.
    if (!ok || !replace) unlink(temporary);
    if (!ok) {
        errno = error;
        return false;
    }
    tidyAndFlushFolderOf(path);
    return true;
}

}  // namespace

bool replaceFile(const char *path, const void *bytes, size_t size) {
    return writeBesideAndName(path, bytes, size, true);
}

bool writeNewFile(const char *path, const void *bytes, size_t size) {
    return writeBesideAndName(path, bytes, size, false);
}
