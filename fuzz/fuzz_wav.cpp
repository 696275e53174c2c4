// WAV samples: any bytes loaded as a sample, then played a little on two voices.
#include "FuzzFiles.h"
#include "KSound.h"
#include "SoundHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("sample.wav", data, size);
    KSound sound;
    if (sound.loadSample(path.c_str(), 100, false, 2)) {
        sound.playSample();
        sound.playSampleFx(22050, 50, 0, false);
        playBuffers(3);
    }
    return 0;
}
