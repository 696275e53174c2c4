// Sound files made by the tests themselves (WAV bytes, Ogg Vorbis through libvorbisenc,
// a tiny MOD) and helpers that drive the host mixer by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soundtest {

// A RIFF/WAVE image; fmtAfterData puts the "fmt " chunk behind the "data" chunk;
// declaredLength (when not negative) overrides the length written in the data chunk.
std::vector<uint8_t> makeWav(int channels, int rate, int bits, const std::vector<uint8_t> &data,
                             bool fmtAfterData = false, long declaredLength = -1);

// Encodes frames of sound, given per frame and channel in -1..1, as an Ogg Vorbis file.
void writeOgg(const std::string &path, int channels, int rate, int frames,
              const std::function<float(int frame, int channel)> &wave);

// A four-channel MOD of two orders, each two rows long; order 0 plays a loud square wave,
// order 1 a quiet one, then the song ends and loops back to order 0.
std::vector<uint8_t> makeTinyMod();

// Whole-file Ogg decode to 16-bit big-endian bytes, as the engine asks for it.
std::vector<uint8_t> decodeOggBigEndian(const std::string &path);

// Mixes frames of stereo output by hand (no device).
std::vector<int16_t> mixFrames(int frames);

// A 16-bit big-endian sample as the mixer hears it at a channel level (256 = full).
int heard(const uint8_t *bigEndian, int level);

}  // namespace soundtest
