// What the sound harnesses share: channels mixed by hand, without an audio device, and a
// few buffers played of whatever was loaded.
#pragma once

#include <cstdint>

#include "HostAudio.h"

inline void mixWithoutDevice() { HostAudio::setManualMixing(true); }

// Mixes `buffers` device buffers, running the completion procedures that refill them.
inline void playBuffers(int buffers) {
    static int16_t out[2 * HostAudio::kDeviceFrames];
    for (int i = 0; i < buffers; i++) HostAudio::mix(out, HostAudio::kDeviceFrames);
}
