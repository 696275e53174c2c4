// TGA pictures: any bytes named .tga, decoded to pixels.
#include "PictureHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    decodePicture("picture.tga", data, size);
    return 0;
}
