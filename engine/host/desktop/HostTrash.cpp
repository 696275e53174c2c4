/*
 * Moves a path to the trash through GIO, reducing any error, or an empty path, to false.
 */
#include "HostTrash.h"

#include <gio/gio.h>

bool hostMoveToTrash(const char *path) {
    if (!path || !*path) return false;
    GFile *file = g_file_new_for_path(path);
    GError *error = nullptr;
    const gboolean moved = g_file_trash(file, nullptr, &error);
    if (error) g_error_free(error);
    g_object_unref(file);
    return moved;
}
