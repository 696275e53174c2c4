// Ogg Vorbis samples: any bytes decoded whole as a sample, then played a little.
#include "FuzzFiles.h"
#include "KSound.h"
#include "SoundHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("sample.ogg", data, size);
    KSound sound;
    if (sound.loadSample(path.c_str())) {
        sound.playSample();
        playBuffers(3);
    }
    return 0;
}
