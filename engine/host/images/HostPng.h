// Pictures as PNG bytes and files, through GdkPixbuf.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes width x height RGBA pixels (top row first; alpha is dropped, the picture is
// opaque) as PNG, with a text chunk "Software" holding software and "Title" holding title,
// and one more text chunk named extraKey holding extraText when both are given.
// False, with png emptied, when encoding fails.
bool hostEncodePng(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                   const char *extraKey, const std::string &extraText, std::vector<uint8_t> *png);

// The text chunk `key` of the PNG file at path. False when the file is not a PNG picture
// of at most mostPixels pixels, or holds no such chunk.
bool hostReadPngText(const char *path, const char *key, long long mostPixels, std::string *text);
