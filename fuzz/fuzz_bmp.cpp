// BMP pictures: any bytes named .bmp, decoded to pixels.
#include "PictureHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    decodePicture("picture.bmp", data, size);
    return 0;
}
