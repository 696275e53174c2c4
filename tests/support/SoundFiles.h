// Sound files made by the tests and benchmarks themselves: WAV bytes, Ogg Vorbis
// through libvorbisenc, small MOD modules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A RIFF/WAVE image; fmtAfterData puts the "fmt " chunk behind the "data" chunk;
// declaredLength (when not negative) overrides the length written in the data chunk.
std::vector<uint8_t> makeWav(int channels, int rate, int bits, const std::vector<uint8_t> &data,
                             bool fmtAfterData = false, long declaredLength = -1);

// Encodes frames of sound, given per frame and channel in -1..1, as an Ogg Vorbis file.
void writeOgg(const std::string &path, int channels, int rate, int frames,
              const std::function<float(int frame, int channel)> &wave);

// A four-channel MOD of two orders, each `rows` rows long (1 to 64) at one tick per row
// (882 frames at 44100 Hz). Each order starts a note on the first `voices` channels
// (1 to 4): order 0 with a loud square wave, order 1 with a quiet one. After order 1 the
// song loops back to order 0.
std::vector<uint8_t> makeMod(int voices = 1, int rows = 2);

}  // namespace testsupport
