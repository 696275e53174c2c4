// Ogg Vorbis streams: any bytes opened as a stream, then a few buffers played, looping.
#include "FuzzFiles.h"
#include "KSound.h"
#include "SoundHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("stream.ogg", data, size);
    KSound sound;
    if (sound.loadStream(path.c_str())) {
        sound.playStream(true);
        playBuffers(6);
        sound.stopStream();
    }
    return 0;
}
