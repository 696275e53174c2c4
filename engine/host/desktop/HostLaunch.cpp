/*
 * Hands a file path or URL to the user's default application through one URI launch, and turns the
 * outcome into 0 or a negative code.
 */
#include "HostLaunch.h"

#include <gio/gio.h>

// Error codes as the rest of the engine reports them.
static const long kFileNotFound = -43;
static const long kLaunchFailed = -1;

static long launchURI(const char *uri) {
    GError *error = nullptr;
    gboolean ok = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    if (error) g_error_free(error);
    return ok ? 0 : kLaunchFailed;
}

long hostLaunchFile(const char *path) {
    if (!path || !g_file_test(path, G_FILE_TEST_EXISTS)) return kFileNotFound;
    // The launcher takes only URIs, so the path becomes one, with special characters escaped.
    GFile *file = g_file_new_for_path(path);
    char *uri = g_file_get_uri(file);
    long result = launchURI(uri);
    g_free(uri);
    g_object_unref(file);
    return result;
}

long hostLaunchURL(const char *url) {
    return launchURI(url);
}
