// Picture decoding: reads a TGA or BMP file (nothing else, whatever its contents) and delivers it
// upright at its natural size as 32-bit pixels (bytes alpha, red, green, blue; top row
// first). Promises: the size is known before any pixel memory is spent on the picture,
// so a file whose header claims an enormous size can be refused cheaply; a truncated or
// corrupt file fails instead of delivering garbage.
#pragma once

#include <cstdint>

struct HostImageDecoder;

// A decoder able to read the file at this full path, or null (missing file, not a BMP
// nor a file named .tga with a TGA header, or a malformed header).
HostImageDecoder *hostImageOpen(const char *path);

// The picture's natural size as its file states it.
void hostImageSize(HostImageDecoder *decoder, int *width, int *height);

// Decodes the whole picture into width x height pixels starting at `pixels`, each row
// `rowBytes` after the previous one. False when the file cannot be decoded or turns out
// not to be of the stated size.
bool hostImageDraw(HostImageDecoder *decoder, uint8_t *pixels, int rowBytes, int width, int height);

void hostImageClose(HostImageDecoder *decoder);
