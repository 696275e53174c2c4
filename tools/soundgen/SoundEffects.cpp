#include "SoundEffects.h"

#include "Effects.h"
#include "Filters.h"
#include "Instruments.h"

namespace soundgen {

Stereo buttonClick() {
    // A soft wooden "tock": two quickly dying tones and a breath of noise, 60 ms in all.
    const size_t n = secondsToFrames(0.06);
    Stereo out(n);
    Noise noise(11);
    Biquad air(Biquad::Kind::bandpass, 3000.0, 1.5);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.0008);
        const double tone = 0.8 * tableSine(1250.0 * t) * std::exp(-t / 0.012) +
                            0.35 * tableSine(2630.0 * t) * std::exp(-t / 0.005) +
                            0.25 * tableSine(620.0 * t) * std::exp(-t / 0.018);
        const double s = attack * (tone + 0.3 * air.process(noise.next()) * std::exp(-t / 0.004));
        out.left[i] = out.right[i] = float(s);
    }
    setLevel(out, -14.0, -2.5);
    fadeEdges(out, 0.0, 0.01);
    return out;
}

Stereo clearSweep() {
    // A quick rising run of little bells over a whoosh of air that climbs with it.
    const double length = 0.8;
    const size_t n = secondsToFrames(length);
    Stereo out(n);
    static const int run[] = {72, 76, 79, 84, 88, 91, 96};
    for (size_t k = 0; k < std::size(run); ++k) {
        const Mono bell = musicBox(midiToHz(run[k]), 0.05, 0.6);
        const float pan = -0.6f + 1.2f * float(k) / float(std::size(run) - 1);
        addPanned(out, bell, secondsToFrames(0.045 * double(k)), 1.0f, pan, false);
    }
    Noise noise(23);
    Biquad band(Biquad::Kind::bandpass, 800.0, 2.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        if (i % 32 == 0) band.set(800.0 * std::pow(12.0, std::min(1.0, t / 0.45)), 2.0);
        const double env = std::min(1.0, t / 0.05) * std::exp(-std::max(0.0, t - 0.25) / 0.12);
        const float air = float(0.45 * env * band.process(noise.next()));
        out.left[i] += air;
        out.right[i] += air;
    }
    setLevel(out, -13.0, -2.5);
    fadeEdges(out, 0.0, 0.05);
    return out;
}

Stereo cloudPoof() {
    // A soft, round burst of air with a low puff under it, whose brightness falls away as
    // the cloud thins out. It is played quietly, so it is made dense.
    const double length = 0.5;
    const size_t n = secondsToFrames(length);
    Stereo out(n);
    Noise noiseL(31), noiseR(37);
    Biquad lowL(Biquad::Kind::lowpass, 2500.0, 0.8), lowR(Biquad::Kind::lowpass, 2500.0, 0.8);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        if (i % 32 == 0) {
            const double cutoff = 350.0 + 2600.0 * std::exp(-t / 0.12);
            lowL.set(cutoff, 0.8);
            lowR.set(cutoff, 0.8);
        }
        const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.16);
        const double puff = 0.6 * tableSine(95.0 * t - 30.0 * t * t) * std::min(1.0, t / 0.006) * std::exp(-t / 0.07);
        out.left[i] = float(env * lowL.process(noiseL.next()) * 1.6 + puff);
        out.right[i] = float(env * lowR.process(noiseR.next()) * 1.6 + puff);
    }
    setLevel(out, -10.0, -3.0);
    fadeEdges(out, 0.0, 0.08);
    return out;
}

namespace {

// Two wooden notes a moment apart over a little whistle sliding the same way: going down
// sounds like "back", going up like "again". Short, so a child can tap it many times.
Stereo hop(int fromNote, int toNote) {
    const double length = 0.32, gap = 0.07;
    Stereo out(secondsToFrames(length));
    addPanned(out, marimba(midiToHz(fromNote), 0.06, 0.8), 0, 1.0f, fromNote < toNote ? -0.2f : 0.2f, false);
    addPanned(out, marimba(midiToHz(toNote), 0.08, 0.9), secondsToFrames(gap), 1.0f, fromNote < toNote ? 0.2f : -0.2f,
              false);
    const double fromHz = midiToHz(fromNote + 12), toHz = midiToHz(toNote + 12), glide = 0.12;
    double phase = 0.0;
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / glide));
        phase += hz / kSampleRate;
        const float whistle = float(0.18 * tableSine(phase) * std::min(1.0, t / 0.004) * std::exp(-t / 0.06));
        out.left[i] += whistle;
        out.right[i] += whistle;
    }
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.06);
    return out;
}

}  // namespace

Stereo undoHop() { return hop(79, 72); }
Stereo redoHop() { return hop(72, 79); }

Stereo cardCheer() {
    // A card is finished: a quick run up a major chord on the marimba, crowned by bells
    // that twinkle from one side to the other like the sparkles over the board.
    Stereo out(secondsToFrames(1.6));
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addPanned(out, marimba(midiToHz(run[i]), 0.1, 0.75 + 0.05 * i), secondsToFrames(0.09 * i), 1.0f,
                  -0.3f + 0.2f * float(i), false);
    addPanned(out, marimba(midiToHz(88), 0.35, 0.9), secondsToFrames(0.38), 1.0f, 0.0f, false);
    const int twinkles[] = {96, 100, 103, 108, 103};
    for (int i = 0; i < 5; ++i)
        addPanned(out, softBell(midiToHz(twinkles[i]), 0.2, 0.35), secondsToFrames(0.42 + 0.11 * i), 1.0f,
                  i % 2 ? 0.45f : -0.45f, false);
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.25);
    return out;
}

Stereo childHello() {
    Stereo out(secondsToFrames(0.7));
    addPanned(out, marimba(midiToHz(76), 0.08, 0.85), 0, 1.0f, -0.15f, false);
    addPanned(out, marimba(midiToHz(84), 0.18, 0.9), secondsToFrames(0.1), 1.0f, 0.15f, false);
    addPanned(out, softBell(midiToHz(96), 0.25, 0.3), secondsToFrames(0.1), 1.0f, 0.0f, false);
    setLevel(out, -15.0, -2.5);
    fadeEdges(out, 0.0, 0.15);
    return out;
}

}  // namespace soundgen
