// Picture files of any kind GdkPixbuf reads (PNG, JPEG, ...), decoded on the calling thread
// and scaled down to fit a box. Promises: a file whose header claims more than mostPixels
// pixels is never decoded; a missing, empty, torn or foreign file gives no picture.
#pragma once

#include <cstdint>
#include <vector>

// width x height RGBA pixels, top row first; width 0 when there is no picture.
struct HostPixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

// The picture of the file at path, turned upright as its camera says, at most
// maxWidth x maxHeight (scaled down with its shape kept when larger; never scaled up).
// False, with *picture emptied, when there is none.
bool hostLoadPictureToFit(const char *path, int maxWidth, int maxHeight, long long mostPixels, HostPixels *picture);
