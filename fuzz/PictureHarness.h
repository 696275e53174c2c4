// What the picture harnesses share: the host's decoding step, as a picture load runs
// it, without OpenGL: the header's size is checked before any pixel memory is spent.
#pragma once

#include <cstdint>
#include <memory>

#include "FuzzFiles.h"
#include "HostImage.h"
#include "KGraphic.h"

inline void decodePicture(const char *name, const uint8_t *data, size_t size) {
    const std::string path = writeInput(name, data, size);
    HostImageDecoder *decoder = hostImageOpen(path.c_str());
    if (!decoder) return;
    int width = 0, height = 0;
    hostImageSize(decoder, &width, &height);
    const int kMaxSide = KGraphic::kMaxPictureSide;
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
        const int rowBytes = width * 4;
        std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t(rowBytes) * size_t(height)]);
        hostImageDraw(decoder, pixels.get(), rowBytes, width, height);
    }
    hostImageClose(decoder);
}
