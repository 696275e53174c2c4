/*
 * Synthesises four percussion sounds as mono buffers, each computed sample by sample from a sine,
 * filtered noise or both. A short linear attack starts every sound at zero to avoid a click, and
 * exponential decays shape the rest. The noise is seeded, so the same arguments give the same
 * samples.
 */
#include "Drums.h"

#include "Filters.h"
#include "Instruments.h"

namespace soundgen {

Mono softKick(double velocity) {
    const size_t n = secondsToFrames(0.35);
    Mono out(n, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // The pitch drops from 110 Hz towards 48 Hz, which gives the thump.
        const double hz = 48.0 + 62.0 * std::exp(-t / 0.03);
        // Phase is summed in cycles because the frequency changes; hz * t would bend the pitch
        // wrongly.
        phase += hz / kSampleRate;
        const double attack = std::min(1.0, t / 0.003);
        out[i] = float(velocity * 0.9 * attack * std::exp(-t / 0.11) * tableSine(phase));
    }
    return out;
}

Mono brushSnare(double velocity, uint32_t seed) {
    const size_t n = secondsToFrames(0.3);
    Mono out(n, 0.0f);
    Noise noise(seed);
    Biquad high(Biquad::Kind::highpass, 1200.0, 0.7);
    Biquad low(Biquad::Kind::lowpass, 5500.0, 0.7);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        // The filters carry state from sample to sample, so each must run exactly once per sample,
        // in order.
        const double hiss = low.process(high.process(noise.next())) * std::exp(-t / 0.07);
        phase += 185.0 / kSampleRate;
        const double body = 0.5 * tableSine(phase) * std::exp(-t / 0.04);
        out[i] = float(velocity * 0.55 * attack * (hiss + body));
    }
    return out;
}

Mono shaker(double velocity, uint32_t seed) {
    const size_t n = secondsToFrames(0.12);
    Mono out(n, 0.0f);
    Noise noise(seed);
    Biquad high(Biquad::Kind::highpass, 5000.0, 0.7);
    Biquad low(Biquad::Kind::lowpass, 10000.0, 0.7);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // The slower 12 ms attack makes a swish rather than a hit, peaking at about exp(-0.4) =
        // 0.67.
        const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.03);
        out[i] = float(velocity * 0.35 * env * low.process(high.process(noise.next())));
    }
    return out;
}

Mono woodBlock(double hz, double velocity) {
    const size_t n = secondsToFrames(0.15);
    Mono out(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.0015);
        // The overtone is no whole multiple of the base, which sounds woody, and it fades sooner,
        // leaving the plain tone.
        const double s = tableSine(hz * t) * std::exp(-t / 0.035) + 0.3 * tableSine(2.71 * hz * t) * std::exp(-t / 0.015);
        out[i] = float(velocity * 0.5 * attack * s);
    }
    return out;
}

}  // namespace soundgen
