/*
 * Pulls sound by hand: each mix overwrites one static buffer, two 16-bit values a frame, which
 * nothing here reads.
 */
#include "SoundHarness.h"

#include <cstdint>

#include "HostAudio.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    HostAudio::setManualMixing(true);
    return 0;
}

void playBuffers(int buffers) {
    static int16_t out[2 * HostAudio::kDeviceFrames];
    for (int i = 0; i < buffers; i++) HostAudio::mix(out, HostAudio::kDeviceFrames);
}
