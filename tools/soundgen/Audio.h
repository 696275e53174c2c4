// The generator's basic types: a stereo buffer of float samples, the sample rate, level
// conversions and a seeded noise source (so every build writes the same files).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// A mono signal, one float per sample, nominal range -1..1.
using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;

    Stereo() = default;
    explicit Stereo(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
};

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double gain) { return 20.0 * std::log10(gain > 1e-12 ? gain : 1e-12); }
inline size_t secondsToFrames(double seconds) { return size_t(seconds * kSampleRate + 0.5); }
inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Deterministic white noise (xorshift); each sound seeds its own.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    // Uniform in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(double(state_) / 2147483647.5 - 1.0);
    }

private:
    uint32_t state_;
};

// Adds a mono sound into a stereo mix at a frame offset with a constant-power pan
// (-1 left .. 1 right). With wrap set, whatever runs past the end comes in again at the
// start, so a looping piece carries its ringing notes across the seam.
void addPanned(Stereo &mix, const Mono &sound, size_t offset, float gain, float pan, bool wrap);

}  // namespace soundgen
