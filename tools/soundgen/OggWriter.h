// Encodes a stereo buffer as an Ogg Vorbis file at 44100 Hz with libvorbisenc.
#pragma once

#include "Audio.h"

#include <string>

namespace soundgen {

// Quality -0.1..1 (0.5 is about 160 kbit/s for stereo). The stream serial number is fixed
// by `serial`, so the same sound always gives the same bytes. Returns false on failure.
bool writeOgg(const std::string &path, const Stereo &sound, float quality, int serial);

}  // namespace soundgen
