// Picture decoding: TGA and BMP only, through SDL2_image's readers of those two formats
// or our own for the layouts it cannot read (see HostImage.h).
#include "HostImage.h"

#include "HostImageLayouts.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <strings.h>
#include <vector>

struct HostImageDecoder {
    SDL_RWops *file;
    SDL_Surface *(*load)(SDL_RWops *);  // SDL2_image's reader of the format
    LayoutReader ownReader;             // or ours, for the layouts SDL2_image cannot read
    int width, height;                  // as the file's header states them
    SDL_Surface *decoded;
};

namespace {

const size_t kTgaHeaderBytes = 18, kBmpHeaderBytes = 26;

bool readAt(SDL_RWops *file, Sint64 offset, uint8_t *bytes, size_t count) {
    return SDL_RWseek(file, offset, RW_SEEK_SET) == offset && SDL_RWread(file, bytes, 1, count) == count;
}

bool hasTgaName(const char *path) {
    size_t n = strlen(path);
    return n >= 4 && strcasecmp(path + n - 4, ".tga") == 0;
}

// A TGA header of a kind we or SDL2_image decode: colour-mapped, true-colour or grey,
// plain or run-length encoded.
bool readTgaSize(const uint8_t *h, size_t got, int *width, int *height) {
    if (got < kTgaHeaderBytes) return false;
    const uint8_t mapType = h[1], imageType = h[2], depth = h[16];
    const bool knownType = (imageType & ~8) >= 1 && (imageType & ~8) <= 3;
    const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    if (mapType > 1 || !knownType || !knownDepth) return false;
    *width = int(readLE16(h + 12));
    *height = int(readLE16(h + 14));
    return true;
}

// Both BMP header kinds: the old one with 16-bit sizes and the later ones with 32-bit
// sizes, where a negative height means rows stored from the top.
bool readBmpSize(const uint8_t *h, size_t got, int *width, int *height) {
    if (got < kBmpHeaderBytes) return false;
    if (readLE32(h + 14) == 12) {
        *width = int(readLE16(h + 18));
        *height = int(readLE16(h + 20));
        return true;
    }
    const int64_t w = int32_t(readLE32(h + 18)), ht = int32_t(readLE32(h + 22));
    *width = int(w < 0 ? -1 : w);
    *height = int(ht < 0 ? (-ht > INT32_MAX ? INT32_MAX : -ht) : ht);
    return true;
}

// SDL2_image's TGA reader takes a file that ends too early for a whole picture with
// zeros for the missing rows; a reader that notices short reads turns that into a failure.
struct WatchedFile {
    SDL_RWops *file;
    bool shortRead;
};

size_t SDLCALL watchedRead(SDL_RWops *rw, void *to, size_t size, size_t count) {
    WatchedFile *w = static_cast<WatchedFile *>(rw->hidden.unknown.data1);
    const size_t got = SDL_RWread(w->file, to, size, count);
    if (got < count) w->shortRead = true;
    return got;
}

Sint64 SDLCALL watchedSeek(SDL_RWops *rw, Sint64 offset, int whence) {
    return SDL_RWseek(static_cast<WatchedFile *>(rw->hidden.unknown.data1)->file, offset, whence);
}

Sint64 SDLCALL watchedSize(SDL_RWops *rw) {
    return SDL_RWsize(static_cast<WatchedFile *>(rw->hidden.unknown.data1)->file);
}

SDL_Surface *decodeWatched(HostImageDecoder *d) {
    WatchedFile watched{d->file, false};
    SDL_RWops *rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &watched;
    rw->read = watchedRead;
    rw->seek = watchedSeek;
    rw->size = watchedSize;
    SDL_Surface *surface = SDL_RWseek(d->file, 0, RW_SEEK_SET) == 0 ? d->load(rw) : nullptr;
    SDL_FreeRW(rw);
    if (surface && watched.shortRead) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return surface;
}

bool drawThroughSdl(HostImageDecoder *d, uint8_t *pixels, int rowBytes, int width, int height) {
    if (!d->decoded) d->decoded = decodeWatched(d);
    SDL_Surface *src = d->decoded;
    if (!src || src->w != width || src->h != height) return false;
    // The file's own alpha travels unchanged: no colour key turns into transparency.
    SDL_SetColorKey(src, SDL_FALSE, 0);
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB32, 0);
    if (!argb) return false;
    const bool locked = SDL_LockSurface(argb) == 0;
    if (locked) {
        const uint8_t *from = static_cast<const uint8_t *>(argb->pixels);
        for (int y = 0; y < height; y++)
            memcpy(pixels + size_t(y) * rowBytes, from + size_t(y) * argb->pitch, size_t(width) * 4);
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return locked;
}

// Our own readers take the file in memory: at most the bytes a picture of the stated
// size can use (a run-length packet byte and four bytes for every pixel, plus the
// largest header and colour map), so a huge file costs no more than its picture.
bool drawOurselves(HostImageDecoder *d, uint8_t *pixels, int rowBytes, int width, int height) {
    const Sint64 fileSize = SDL_RWsize(d->file);
    const size_t largestPreamble = 18 + 255 + 65535 * 4 + 4096;
    const size_t useful = largestPreamble + size_t(width) * size_t(height) * 5;
    if (fileSize <= 0) return false;
    const size_t size = size_t(fileSize) < useful ? size_t(fileSize) : useful;
    std::vector<uint8_t> bytes(size);
    if (!readAt(d->file, 0, bytes.data(), size)) return false;
    return d->ownReader(bytes.data(), size, PixelTarget{pixels, rowBytes, width, height});
}

}  // namespace

HostImageDecoder *hostImageOpen(const char *path) {
    SDL_RWops *file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    HostImageDecoder *d = new HostImageDecoder{file, nullptr, nullptr, 0, 0, nullptr};
    // Only TGA and BMP are read, whatever else the first bytes might look like.
    uint8_t header[kLayoutHeaderBytes] = {};
    const size_t got = SDL_RWread(file, header, 1, sizeof header);
    bool known = false, malformed = false;
    if (header[0] == 'B' && header[1] == 'M') {
        d->load = IMG_LoadBMP_RW;
        d->ownReader = bmpLayoutReader(header, &malformed);
        known = readBmpSize(header, got, &d->width, &d->height);
    } else if (hasTgaName(path)) {
        d->load = IMG_LoadTGA_RW;
        d->ownReader = tgaLayoutReader(header, &malformed);
        known = readTgaSize(header, got, &d->width, &d->height);
    }
    if (!known || malformed) {
        hostImageClose(d);
        return nullptr;
    }
    return d;
}

void hostImageSize(HostImageDecoder *decoder, int *width, int *height) {
    *width = decoder->width;
    *height = decoder->height;
}

bool hostImageDraw(HostImageDecoder *decoder, uint8_t *pixels, int rowBytes, int width, int height) {
    if (width != decoder->width || height != decoder->height) return false;
    if (decoder->ownReader) return drawOurselves(decoder, pixels, rowBytes, width, height);
    return drawThroughSdl(decoder, pixels, rowBytes, width, height);
}

void hostImageClose(HostImageDecoder *decoder) {
    if (!decoder) return;
    if (decoder->decoded) SDL_FreeSurface(decoder->decoded);
    SDL_RWclose(decoder->file);
    delete decoder;
}
