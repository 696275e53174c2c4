// Helpers of the sound tests: a reference Ogg decode and the host mixer driven by hand.
#pragma once

#include "SoundFiles.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace soundtest {

// Whole-file Ogg decode to 16-bit big-endian bytes, as the engine asks for it.
std::vector<uint8_t> decodeOggBigEndian(const std::string &path);

// Mixes frames of stereo output by hand (no device).
std::vector<int16_t> mixFrames(int frames);

// Stands in for the device's audio thread: mixes by hand, over and over, for its life.
class AudioThread {
public:
    AudioThread();
    ~AudioThread();

private:
    std::atomic<bool> running_{true};
    std::thread thread_;
};

// A 16-bit big-endian sample as the mixer hears it at a channel level (256 = full).
int heard(const uint8_t *bigEndian, int level);

}  // namespace soundtest
