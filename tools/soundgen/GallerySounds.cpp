#include "GallerySounds.h"

#include <algorithm>

#include "Effects.h"
#include "Filters.h"
#include "Instruments.h"

namespace soundgen {

namespace {

// Airy noise through a band that glides from one centre to another, shaped by `envelope`
// (seconds to 0..1), panned from one side to the other.
void sweptAir(Stereo &out, double at, double seconds, double fromHz, double toHz, double q, uint32_t seed,
              float fromPan, float toPan, double (*envelope)(double t, double length)) {
    const size_t start = secondsToFrames(at), n = secondsToFrames(seconds);
    Noise noise(seed);
    Biquad band(Biquad::Kind::bandpass, fromHz, q);
    for (size_t i = 0; i < n && start + i < out.frames(); ++i) {
        const double t = double(i) / kSampleRate, progress = t / seconds;
        if (i % 32 == 0) band.set(fromHz * std::pow(toHz / fromHz, progress), q);
        const double s = envelope(t, seconds) * band.process(noise.next());
        const double pan = fromPan + (toPan - fromPan) * progress;
        const double angle = (pan + 1.0) * kPi / 4.0;
        out.left[start + i] += float(s * std::cos(angle));
        out.right[start + i] += float(s * std::sin(angle));
    }
}

// Quick to come, slower to go: a swell that peaks a fifth of the way in.
double swell(double t, double length) {
    const double peak = 0.2 * length;
    return t < peak ? std::min(1.0, 0.3 + 0.7 * t / peak) : std::exp(-(t - peak) / (0.3 * length));
}

// Rises all the way and stops short, for a whoosh that ends in something.
double rising(double t, double length) { return std::min(1.0, 0.5 + t / length); }

}  // namespace

Stereo pageTurn() {
    // A sheet lifted and laid over: a swish of paper that crosses from right to left, with
    // the dry flutter of its edge in the middle.
    Stereo out(secondsToFrames(0.3));
    sweptAir(out, 0.0, 0.26, 2600.0, 1300.0, 1.4, 61, 0.4f, -0.4f, swell);
    Noise grain(67);
    Biquad crisp(Biquad::Kind::highpass, 3500.0, 0.7);
    for (size_t i = 0; i < secondsToFrames(0.14); ++i) {
        const double t = double(i) / kSampleRate;
        const double flutter = 0.5 + 0.5 * std::sin(kTwoPi * 38.0 * t);
        const float s = float(0.35 * flutter * std::exp(-t / 0.05) * crisp.process(grain.next()));
        out.left[i + secondsToFrames(0.02)] += s;
        out.right[i + secondsToFrames(0.02)] += s;
    }
    setLevel(out, -16.0, -3.0);
    fadeEdges(out, 0.002, 0.04);
    return out;
}

Stereo bringBack() {
    // The picture is picked up with a note, flies back into its game on a whoosh and a
    // whistle climbing together, lands with a round pop and a bright note says it is home.
    Stereo out(secondsToFrames(0.75));
    addPanned(out, marimba(midiToHz(72), 0.05, 0.8), 0, 1.0f, -0.4f, false);
    sweptAir(out, 0.0, 0.34, 500.0, 4500.0, 2.2, 71, -0.5f, 0.3f, rising);
    double phase = 0.0;
    for (size_t i = 0; i < secondsToFrames(0.34); ++i) {
        const double t = double(i) / kSampleRate;
        phase += midiToHz(72 + 19 * (t / 0.34)) / kSampleRate;
        const float whistle = float(0.22 * std::min(1.0, t / 0.01) * (0.4 + t / 0.34) * tableSine(phase));
        out.left[i] += whistle;
        out.right[i] += whistle;
    }
    // The pop: a short drop in pitch, like a cork.
    const size_t popAt = secondsToFrames(0.34);
    Mono pop(secondsToFrames(0.08));
    double popPhase = 0.0;
    for (size_t i = 0; i < pop.size(); ++i) {
        const double t = double(i) / kSampleRate;
        popPhase += (900.0 * std::exp(-t / 0.012) + 250.0) / kSampleRate;
        pop[i] = float(0.9 * std::min(1.0, t / 0.0008) * std::exp(-t / 0.02) * tableSine(popPhase));
    }
    addPanned(out, pop, popAt, 1.0f, 0.3f, false);
    addPanned(out, marimba(midiToHz(84), 0.1, 0.8), popAt + secondsToFrames(0.02), 1.0f, 0.2f, false);
    addPanned(out, softBell(midiToHz(96), 0.15, 0.4), popAt + secondsToFrames(0.07), 1.0f, 0.4f, false);
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.15);
    return out;
}

Stereo binArmed() {
    // "Are you sure?": two soft notes that wobble, the second lifted like a question.
    Stereo out(secondsToFrames(0.6));
    const struct {
        int note;
        double at;
        float pan;
    } notes[] = {{69, 0.0, -0.15f}, {74, 0.16, 0.15f}};
    for (const auto &n : notes) {
        Mono voice(secondsToFrames(0.4));
        double phase = 0.0;
        for (size_t i = 0; i < voice.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double wobble = 0.35 * std::sin(kTwoPi * 7.0 * t) * std::min(1.0, t / 0.05);
            phase += midiToHz(n.note + wobble) / kSampleRate;
            const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.16);
            voice[i] = float(env * (tableSine(phase) + 0.25 * tableSine(2.0 * phase)));
        }
        addPanned(out, voice, secondsToFrames(n.at), 0.7f, n.pan, false);
        addPanned(out, marimba(midiToHz(n.note), 0.05, 0.6), secondsToFrames(n.at), 1.0f, n.pan, false);
    }
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.1);
    return out;
}

Stereo intoTheBin() {
    // The picture is crumpled into a ball (crackles of paper), swept down into the bin and
    // lands softly at the bottom.
    Stereo out(secondsToFrames(0.8));
    Noise crackle(83), timing(89);
    Biquad paper(Biquad::Kind::bandpass, 3000.0, 0.9);
    for (double at = 0.0; at < 0.3; at += 0.012 + 0.02 * (0.5 + 0.5 * timing.next())) {
        const size_t start = secondsToFrames(at), n = secondsToFrames(0.012);
        const double strength = 0.5 + 0.5 * std::abs(timing.next());
        const float pan = 0.5f * timing.next();
        Mono snap(n);
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            snap[i] = float(strength * std::exp(-t / 0.003) * paper.process(crackle.next()));
        }
        addPanned(out, snap, start, 1.0f, pan, false);
    }
    sweptAir(out, 0.22, 0.36, 2400.0, 350.0, 1.8, 97, 0.2f, -0.2f, swell);
    Mono thud(secondsToFrames(0.12));
    for (size_t i = 0; i < thud.size(); ++i) {
        const double t = double(i) / kSampleRate;
        thud[i] = float(0.5 * std::min(1.0, t / 0.003) * std::exp(-t / 0.035) * tableSine(110.0 * t - 120.0 * t * t));
    }
    addPanned(out, thud, secondsToFrames(0.56), 1.0f, -0.1f, false);
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.1);
    return out;
}

}  // namespace soundgen
