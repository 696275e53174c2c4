// Tracker modules: any bytes tried as IT, XM, S3M and MOD, then a few buffers rendered,
// looping.
#include "FuzzFiles.h"
#include "KSound.h"
#include "SoundHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("tune.mod", data, size);
    KSound sound;
    if (sound.loadModule(path.c_str())) {
        sound.playModule(true);
        playBuffers(6);
        sound.stopModule();
    }
    return 0;
}
