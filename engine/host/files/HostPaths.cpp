/*
 * Finds the executable's path and the user's and machine's folders through the system, the
 * environment and GLib. On false the dst buffers must not be used, as they may hold a cut-off
 * path. The pictures lookup falls back on the home folder's.
 */
#include "HostPaths.h"

#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

bool hostExecutablePath(char *dst, size_t dstSize) {
    if (dstSize == 0) return false;
    ssize_t n = readlink("/proc/self/exe", dst, dstSize);
    // readlink adds no terminator and cuts silently, so a result that fills the buffer counts as
    // too long: 16 bytes hold a path of 15.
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

bool hostPicturesFolder(char *dst, size_t dstSize) {
    // A parent may change the folder while the game runs; GLib keeps what it read first.
    g_reload_user_special_dirs_cache();
    const char *pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    if (pictures && *pictures) {
        if (strlen(pictures) >= dstSize) return false;
        strcpy(dst, pictures);
        return true;
    }
    char home[4096];
    if (!hostHomeFolder(home, sizeof home)) return false;
    // A home of "/" is written as nothing, giving "/Pictures" and not "//Pictures".
    int length = snprintf(dst, dstSize, "%s/Pictures", strcmp(home, "/") == 0 ? "" : home);
    // snprintf returns the length the full path needs, which exposes a cut-off one.
    return length > 0 && static_cast<size_t>(length) < dstSize;
}

std::vector<std::string> hostMachineDataFolders() {
    std::vector<std::string> folders;
    for (const gchar *const *dir = g_get_system_data_dirs(); *dir; dir++) folders.emplace_back(*dir);
    return folders;
}

std::string hostAccountDataFolder() { return g_get_user_data_dir(); }
