/*
 * Gives the sound tests a reference to compare with: Ogg files decoded directly through
 * vorbisfile, and the host mixer run by hand or from a looping thread.
 */
#include "SoundFixtures.h"

#include "HostAudio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <stdexcept>

namespace soundtest {

std::vector<uint8_t> decodeOggBigEndian(const std::string &path) {
    std::vector<uint8_t> out;
    FILE *file = std::fopen(path.c_str(), "rb");
    OggVorbis_File decoder;
    if (!file || ov_open(file, &decoder, nullptr, 0) != 0)
        throw std::runtime_error("cannot decode " + path);
    char buffer[4096];
    int section = 0;
    long n;
    // Asks for big-endian signed 16-bit samples. A call may return less than the buffer holds, so
    // reading goes on until 0 or an error.
    while ((n = ov_read(&decoder, buffer, sizeof buffer, 1, 2, 1, &section)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    ov_clear(&decoder);
    return out;
}

std::vector<int16_t> mixFrames(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    HostAudio::mix(out.data(), frames);
    return out;
}

// running_ is declared before thread_, so it is already true when the thread first reads it.
AudioThread::AudioThread()
    : thread_([this] {
          std::vector<int16_t> out(2 * 256);
          while (running_)
              HostAudio::mix(out.data(), 256);
      }) {}

AudioThread::~AudioThread() {
    // Must come before the join, or the loop would never end.
    running_ = false;
    thread_.join();
}

int heard(const uint8_t *bigEndian, int level) {
    int sample = static_cast<int16_t>(static_cast<uint16_t>((bigEndian[0] << 8) | bigEndian[1]));
    return sample * level / 256;
}

}  // namespace soundtest
