/*
 * Hands PNG encoding and text-chunk reading to the host functions, keeping no state.
 */
#include "KPngFile.h"

#include "HostPng.h"

bool KPngFile::encode(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                      std::vector<uint8_t> *png, const char *extraKey, const std::string &extraText) {
    return hostEncodePng(rgba, width, height, software, title, extraKey, extraText, png);
}

bool KPngFile::readText(const char *path, const char *key, std::string *text) {
    // The limit passed is kMostPixels, 16 * 1024 * 1024 = 16777216 pixels.
    return hostReadPngText(path, key, kMostPixels, text);
}
