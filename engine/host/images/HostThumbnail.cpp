#include "HostThumbnail.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "HostPictureFileInternal.h"

namespace {

// Where the thumbnail of the file with this URI is kept.
std::string cachePath(const char *folder, const char *uri) {
    gchar *md5 = g_compute_checksum_for_string(G_CHECKSUM_MD5, uri, -1);
    gchar *path = g_build_filename(g_get_user_cache_dir(), "thumbnails", folder, md5, nullptr);
    std::string result = std::string(path) + ".png";
    g_free(path);
    g_free(md5);
    return result;
}

// The cached thumbnail when it is the file's as it is now, else null.
GdkPixbuf *cachedThumbnail(const std::string &cached, const char *uri, long long mtime, int size) {
    // A thumbnail is small; anything claiming far more is no thumbnail of ours to read.
    GdkPixbuf *pixbuf = hostDecodePicture(cached.c_str(), 4LL * size * size);
    if (!pixbuf) return nullptr;
    const char *storedUri = gdk_pixbuf_get_option(pixbuf, "tEXt::Thumb::URI");
    const char *storedTime = gdk_pixbuf_get_option(pixbuf, "tEXt::Thumb::MTime");
    char *end = nullptr;
    const long long storedMtime = storedTime ? strtoll(storedTime, &end, 10) : -1;
    const bool current = storedUri && g_strcmp0(storedUri, uri) == 0 && storedTime && end != storedTime && !*end &&
                         storedMtime == mtime;
    if (!current) {
        g_object_unref(pixbuf);
        return nullptr;
    }
    return hostFitPicture(pixbuf, size, size);
}

// Writes the thumbnail into the cache; a cache that cannot be written is left as it is.
void keep(GdkPixbuf *thumbnail, const std::string &cached, const char *uri, long long mtime, const char *software) {
    gchar *folder = g_path_get_dirname(cached.c_str());
    const bool haveFolder = g_mkdir_with_parents(folder, 0700) == 0;
    g_free(folder);
    if (!haveFolder) return;
    const std::string time = std::to_string(mtime);
    const std::string width = std::to_string(gdk_pixbuf_get_width(thumbnail));
    const std::string height = std::to_string(gdk_pixbuf_get_height(thumbnail));
    char *keys[] = {const_cast<char *>("tEXt::Thumb::URI"), const_cast<char *>("tEXt::Thumb::MTime"),
                    const_cast<char *>("tEXt::Software"), const_cast<char *>("tEXt::Thumb::Image::Width"),
                    const_cast<char *>("tEXt::Thumb::Image::Height"), nullptr};
    char *values[] = {const_cast<char *>(uri), const_cast<char *>(time.c_str()), const_cast<char *>(software),
                      const_cast<char *>(width.c_str()), const_cast<char *>(height.c_str()), nullptr};
    gchar *png = nullptr;
    gsize size = 0;
    if (gdk_pixbuf_save_to_bufferv(thumbnail, &png, &size, "png", keys, values, nullptr))
        // A temporary file beside it, renamed over it: readers never see half a thumbnail.
        g_file_set_contents_full(cached.c_str(), png, gssize(size), G_FILE_SET_CONTENTS_CONSISTENT, 0600, nullptr);
    g_free(png);
}

}  // namespace

bool hostThumbnail(const char *path, const char *folder, int size, long long mostPixels, const char *software,
                   HostPixels *thumbnail) {
    *thumbnail = HostPixels();
    struct stat info;
    if (!path || size <= 0 || stat(path, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return false;
    const long long mtime = info.st_mtime;
    gchar *absolute = g_canonicalize_filename(path, nullptr);
    gchar *uri = g_filename_to_uri(absolute, nullptr, nullptr);
    g_free(absolute);
    if (!uri) return false;
    const std::string cached = cachePath(folder, uri);

    GdkPixbuf *pixbuf = cachedThumbnail(cached, uri, mtime, size);
    if (!pixbuf) {
        pixbuf = hostDecodePicture(path, mostPixels);
        if (pixbuf) pixbuf = hostFitPicture(pixbuf, size, size);
        if (pixbuf) keep(pixbuf, cached, uri, mtime, software);
    }
    g_free(uri);
    if (!pixbuf) return false;
    hostPixbufToRgba(pixbuf, thumbnail);
    g_object_unref(pixbuf);
    return true;
}
