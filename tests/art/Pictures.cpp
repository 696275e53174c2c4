/*
 * Decodes an image file into tightly packed pixels; a failed load or conversion returns an empty
 * picture, whose loaded() is false.
 */
#include "Pictures.h"

#include <SDL_image.h>

std::string dataFile(const std::string &name) { return std::string(ZIMZAM_DATA_DIR) + "/" + name; }

Picture readPicture(const std::string &path) {
    Picture picture;
    SDL_Surface *file = IMG_Load(path.c_str());
    if (!file) return picture;
    // RGBA32 fixes the byte order whatever the processor's endianness, as at() needs.
    SDL_Surface *rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may end in padding, making pitch exceed w * 4, so each is copied separately.
        const uint8_t *row = static_cast<const uint8_t *>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, picture.pixels.begin() + size_t(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}
