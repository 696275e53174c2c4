#include "CameraSounds.h"

#include <algorithm>

#include "Effects.h"
#include "Filters.h"
#include "Instruments.h"

namespace soundgen {

namespace {

// One blade of the shutter: a sharp tick of bright noise with a small metallic ring.
void shutterTick(Stereo &out, double at, double ringHz, uint32_t seed, float pan) {
    const size_t start = secondsToFrames(at), n = secondsToFrames(0.05);
    Noise noise(seed);
    Biquad bright(Biquad::Kind::bandpass, 4200.0, 1.2);
    Mono tick(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.0005);
        tick[i] = float(attack * (0.9 * bright.process(noise.next()) * std::exp(-t / 0.006) +
                                  0.4 * tableSine(ringHz * t) * std::exp(-t / 0.015)));
    }
    addPanned(out, tick, start, 1.0f, pan, false);
}

}  // namespace

Stereo cameraShutter() {
    // Click and clack of a little camera.
    Stereo out(secondsToFrames(0.22));
    shutterTick(out, 0.0, 2900.0, 41, -0.15f);
    shutterTick(out, 0.085, 2300.0, 43, 0.15f);
    // The spring's breath swells and dies away between the two.
    Noise noise(47);
    Biquad whir(Biquad::Kind::bandpass, 1400.0, 3.0);
    Mono spring(secondsToFrames(0.08));
    for (size_t i = 0; i < spring.size(); ++i)
        spring[i] = float(0.17 * std::sin(kPi * double(i) / double(spring.size())) * whir.process(noise.next()));
    addPanned(out, spring, secondsToFrames(0.01), 1.0f, 0.0f, false);
    setLevel(out, -14.0, -2.5);
    fadeEdges(out, 0.0, 0.03);
    return out;
}

Stereo pictureNotKept() {
    // Two soft falling notes: something did not work, nothing to be afraid of.
    Stereo out(secondsToFrames(0.6));
    addPanned(out, marimba(midiToHz(67), 0.12, 0.7), 0, 1.0f, 0.0f, false);
    addPanned(out, marimba(midiToHz(62), 0.25, 0.7), secondsToFrames(0.16), 1.0f, 0.0f, false);
    setLevel(out, -15.0, -3.0);
    fadeEdges(out, 0.0, 0.08);
    return out;
}

}  // namespace soundgen
