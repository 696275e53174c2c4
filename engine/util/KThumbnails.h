// Small pictures of picture files for a gallery, kept where and as the desktop keeps
// them ($XDG_CACHE_HOME/thumbnails/large, named by the MD5 of the
// file's URI, with Thumb::URI and Thumb::MTime), so file managers and we share them. They
// are made on a worker thread of their own, so frames keep their budget while a page of
// them fills in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture in memory: width x height RGBA pixels, top row first.
struct KPicturePixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;  // 0 when the file is no sound picture of sane size
};

class KThumbnails {
public:
    // The longest side of a thumbnail: the desktop's "large" size.
    static constexpr int kSize = 256;
    // No picture claiming more pixels than this is ever decoded (a thumbnail or a picture
    // shown big): a 30000 x 30000 claim is left out, not read.
    static constexpr long long kMostPixels = 16LL * 1024 * 1024;

    // The files wanted now, most wanted first (the page on show). Files wanted before and
    // not in this list are no longer made, and their finished thumbnails not yet taken are
    // dropped, so memory follows the page on show, not the number of files.
    static void want(const std::vector<std::string> &paths);
    // The thumbnail of a wanted file, once made or found unusable (width 0). False while
    // it is still being made. A thumbnail is taken once.
    static bool take(const std::string &path, KPicturePixels *thumbnail);
    // Ends the worker and forgets everything wanted; want() starts it again.
    static void stop();

    // The whole picture of a file, at most maxWidth x maxHeight (scaled down, its shape
    // kept, when larger), read now on the calling thread. False for anything that is no
    // sound picture of sane size.
    static bool loadToFit(const std::string &path, int maxWidth, int maxHeight, KPicturePixels *picture);
};
