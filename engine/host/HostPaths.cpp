/*
 * Finds the running executable and the home folder, writing each into the caller's buffer or
 * returning false rather than a shortened path.
 */
#include "HostPaths.h"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

bool hostExecutablePath(char *dst, size_t dstSize) {
    if (dstSize == 0) return false;
    ssize_t n = readlink("/proc/self/exe", dst, dstSize);
    // readlink cuts silently and adds no terminator, so a completely filled buffer counts as too
    // small.
    if (n <= 0 || static_cast<size_t>(n) >= dstSize) return false;
    dst[n] = '\0';
    return true;
}

bool hostHomeFolder(char *dst, size_t dstSize) {
    const char *home = getenv("HOME");
    if (!home || !*home) {
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || !*home) return false;
    size_t length = strlen(home);
    while (length > 1 && home[length - 1] == '/') length--;
    if (length >= dstSize) return false;
    memcpy(dst, home, length);
    dst[length] = '\0';
    return true;
}
