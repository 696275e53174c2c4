// Thumbnails kept the way the desktop keeps them, shared with file
// managers: $XDG_CACHE_HOME/thumbnails/<size folder>/<MD5 of the file's URI>.png, carrying
// Thumb::URI and Thumb::MTime. Promises: a cached thumbnail is used only when both match
// the file; a new one is written whole or not at all (folders 0700, files 0600); a cache
// that cannot be written still gives the thumbnail.
#pragma once

#include "HostPictureFile.h"

// The thumbnail of the file at path, at most size x size: the cached one when it is still
// the file's, else one made now (and cached). False, with *thumbnail emptied, when the
// file is no sound picture of at most mostPixels pixels. `folder` names the cache's size
// folder ("large" for 256), `software` goes into the Software text chunk.
bool hostThumbnail(const char *path, const char *folder, int size, long long mostPixels, const char *software,
                   HostPixels *thumbnail);
