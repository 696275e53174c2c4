#include "KPngFile.h"

#include "HostPng.h"

bool KPngFile::encode(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                      std::vector<uint8_t> *png) {
    return hostEncodePng(rgba, width, height, software, title, png);
}
