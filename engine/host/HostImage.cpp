// Picture decoding over SDL2_image (see HostImage.h).
#include "HostImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

struct HostImageDecoder {
    SDL_RWops *file;
    const char *type;      // SDL2_image's name of the format
    int width, height;     // as the file's header states them
    SDL_Surface *decoded;  // formats whose size is only known by decoding them
};

namespace {

struct Recogniser {
    int (*is)(SDL_RWops *);
    const char *type;
};

// Every format SDL2_image recognises by its contents; TGA has no signature and is
// recognised by its name and header instead.
const Recogniser kRecognisers[] = {
    {IMG_isBMP, "BMP"},   {IMG_isPNG, "PNG"}, {IMG_isJPG, "JPG"}, {IMG_isGIF, "GIF"},
    {IMG_isPCX, "PCX"},   {IMG_isPNM, "PNM"}, {IMG_isTIF, "TIF"}, {IMG_isXPM, "XPM"},
    {IMG_isXCF, "XCF"},   {IMG_isLBM, "LBM"}, {IMG_isWEBP, "WEBP"}, {IMG_isQOI, "QOI"},
    {IMG_isICO, "ICO"},   {IMG_isCUR, "CUR"},
};

const int kTgaHeaderBytes = 18;

bool readAt(SDL_RWops *file, Sint64 offset, uint8_t *bytes, size_t count) {
    return SDL_RWseek(file, offset, RW_SEEK_SET) == offset && SDL_RWread(file, bytes, 1, count) == count;
}

int16_t le16(const uint8_t *b) { return int16_t(b[0] | (b[1] << 8)); }
int32_t le32(const uint8_t *b) { return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24); }

bool hasTgaName(const char *path) {
    size_t n = strlen(path);
    return n >= 4 && strcasecmp(path + n - 4, ".tga") == 0;
}

// A TGA header of a kind SDL2_image decodes: colour-mapped, true-colour or grey,
// plain or run-length encoded.
bool readTgaSize(SDL_RWops *file, int *width, int *height) {
    uint8_t h[kTgaHeaderBytes];
    if (!readAt(file, 0, h, sizeof h)) return false;
    const uint8_t mapType = h[1], imageType = h[2], depth = h[16];
    const bool knownType = (imageType & ~8) >= 1 && (imageType & ~8) <= 3;
    const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    if (mapType > 1 || !knownType || !knownDepth) return false;
    *width = uint16_t(le16(h + 12));
    *height = uint16_t(le16(h + 14));
    return true;
}

// Both BMP header kinds: the old one with 16-bit sizes and the later ones with 32-bit
// sizes, where a negative height means rows stored from the top.
bool readBmpSize(SDL_RWops *file, int *width, int *height) {
    uint8_t h[26];
    if (!readAt(file, 0, h, sizeof h)) return false;
    if (le32(h + 14) == 12) {
        *width = uint16_t(le16(h + 18));
        *height = uint16_t(le16(h + 20));
        return true;
    }
    const int64_t w = le32(h + 18), ht = le32(h + 22);
    *width = int(w < 0 ? -1 : w > INT32_MAX ? INT32_MAX : w);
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

SDL_Surface *decodeWhole(SDL_RWops *file, const char *type) {
    WatchedFile watched{file, false};
    SDL_RWops *rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &watched;
    rw->read = watchedRead;
    rw->seek = watchedSeek;
    rw->size = watchedSize;
    SDL_Surface *surface = IMG_LoadTyped_RW(rw, 0, type);
    SDL_FreeRW(rw);
    if (surface && watched.shortRead) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return surface;
}

SDL_Surface *decode(HostImageDecoder *d) {
    if (SDL_RWseek(d->file, 0, RW_SEEK_SET) != 0) return nullptr;
    if (strcmp(d->type, "TGA") == 0) return decodeWhole(d->file, d->type);
    return IMG_LoadTyped_RW(d->file, 0, d->type);
}

}  // namespace

HostImageDecoder *hostImageOpen(const char *path) {
    SDL_RWops *file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    HostImageDecoder *d = new HostImageDecoder{file, nullptr, 0, 0, nullptr};
    for (const Recogniser &r : kRecognisers) {
        if (r.is(file)) {
            d->type = r.type;
            break;
        }
    }
    bool known = false;
    if (!d->type) {
        known = hasTgaName(path) && readTgaSize(file, &d->width, &d->height);
        d->type = "TGA";
    } else if (strcmp(d->type, "BMP") == 0) {
        known = readBmpSize(file, &d->width, &d->height);
    } else {
        // No cheap way to read these sizes: decode now.
        d->decoded = decode(d);
        known = d->decoded != nullptr;
        if (known) {
            d->width = d->decoded->w;
            d->height = d->decoded->h;
        }
    }
    if (!known) {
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
    if (!decoder->decoded) decoder->decoded = decode(decoder);
    SDL_Surface *src = decoder->decoded;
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

void hostImageClose(HostImageDecoder *decoder) {
    if (!decoder) return;
    if (decoder->decoded) SDL_FreeSurface(decoder->decoded);
    SDL_RWclose(decoder->file);
    delete decoder;
}
