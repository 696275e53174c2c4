#include "Instruments.h"

#include "Filters.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1> &sineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = float(std::sin(kTwoPi * i / kTableSize));
        return t;
    }();
    return table;
}

// One decaying sine partial: relative frequency, level and decay time (seconds to 1/e).
struct Partial {
    double ratio, level, decay;
};

// Sums decaying partials under a short attack; after the key is let go everything fades
// over `release` seconds.
Mono struck(double hz, double held, double velocity, const Partial *partials, size_t count,
            double attack, double ringSeconds, double release) {
    const size_t n = secondsToFrames(std::min(ringSeconds, held + release));
    Mono out(n, 0.0f);
    // Overtones above this only add a glassy edge that tires the ear.
    const double highest = 9000.0;
    for (size_t p = 0; p < count; ++p) {
        const double f = hz * partials[p].ratio;
        if (f >= highest) continue;
        const double step = f / kSampleRate;
        const double fall = std::exp(-1.0 / (partials[p].decay * kSampleRate));
        double amp = partials[p].level * velocity;
        double phase = 0.0;
        for (size_t i = 0; i < n; ++i) {
            out[i] += float(amp * tableSine(phase));
            amp *= fall;
            phase += step;
        }
    }
    const size_t attackFrames = std::max<size_t>(1, secondsToFrames(attack));
    const size_t releaseStart = secondsToFrames(held);
    const double releaseFrames = std::max(1.0, release * kSampleRate);
    for (size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < attackFrames) g = double(i) / attackFrames;
        if (i > releaseStart) g *= std::max(0.0, 1.0 - (i - releaseStart) / releaseFrames);
        out[i] *= float(g);
    }
    return out;
}

// Attack, decay to a sustain level, and release after `held`; returns the gain at frame i.
double adsr(size_t i, double attack, double decay, double sustain, double held, double release) {
    const double t = double(i) / kSampleRate;
    double g;
    if (t < attack) g = t / attack;
    else g = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    if (t > held) g *= std::max(0.0, 1.0 - (t - held) / release);
    return g;
}

}  // namespace

float tableSine(double cycles) {
    const double wrapped = cycles - std::floor(cycles);
    const double pos = wrapped * kTableSize;
    const int i = int(pos);
    const float frac = float(pos - i);
    const auto &t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

Mono softBell(double hz, double held, double velocity) {
    // Slightly stretched partials make it a bell; the pair at 1.0 and 1.002 gives a slow shimmer.
    static const Partial partials[] = {
        {1.0, 0.55, 1.6}, {1.002, 0.25, 2.2}, {2.01, 0.22, 0.8},
        {3.02, 0.08, 0.45}, {4.17, 0.05, 0.3}, {5.43, 0.025, 0.18},
    };
    return struck(hz, held, velocity, partials, std::size(partials), 0.004, 3.5, 1.2);
}

Mono musicBox(double hz, double held, double velocity) {
    static const Partial partials[] = {
        {1.0, 0.6, 0.9}, {3.0, 0.1, 0.25}, {5.8, 0.04, 0.08},
    };
    return struck(hz, held, velocity, partials, std::size(partials), 0.002, 2.0, 0.8);
}

Mono marimba(double hz, double held, double velocity) {
    // A wooden bar: low notes ring longer; the bar's overtones (near 4 and 10 times the
    // fundamental) die away quickly, which is what makes it sound soft and round.
    const double ring = std::clamp(0.5 * std::sqrt(330.0 / hz), 0.18, 0.9);
    const Partial partials[] = {
        {1.0, 0.7, ring}, {3.93, 0.16, ring * 0.22}, {9.2, 0.035, ring * 0.08},
    };
    return struck(hz, held, velocity, partials, std::size(partials), 0.0015, ring * 4.0, 0.25);
}

Mono pluckedString(double hz, double held, double velocity, uint32_t seed) {
    // Karplus-Strong: a short burst of soft noise circulating through a delay that
    // loses a little brightness on every pass. The output itself is the delay line; the
    // delay is read between samples so that high notes stay in tune.
    const double ringSeconds = std::min(held + 0.25, 2.5);
    const size_t n = secondsToFrames(ringSeconds);
    const double delay = double(kSampleRate) / hz - 0.5;  // the averaging adds half a sample
    const size_t whole = size_t(delay);
    const float frac = float(delay - double(whole));
    const size_t burst = std::min(n, whole + 2);
    Mono out(n, 0.0f);
    Noise noise(seed);
    OnePoleLowpass soften(std::min(hz * 6.0, 7000.0));
    for (size_t i = 0; i < burst; ++i) out[i] = soften.process(noise.next());
    // Take the burst's average away so the string holds no standing offset.
    float mean = 0.0f;
    for (size_t i = 0; i < burst; ++i) mean += out[i];
    mean /= float(std::max<size_t>(burst, 1));
    for (size_t i = 0; i < burst; ++i) out[i] -= mean;

    const float loss = float(std::pow(0.001, 1.0 / (std::clamp(3.0 * 220.0 / hz, 0.6, 3.0) * hz)));
    const size_t releaseStart = secondsToFrames(held);
    auto delayed = [&](size_t i) { return (1.0f - frac) * out[i - whole] + frac * out[i - whole - 1]; };
    if (burst < whole + 2) return out;
    float previous = delayed(burst - 1);
    for (size_t i = burst; i < n; ++i) {
        const float now = delayed(i);
        out[i] = loss * 0.5f * (now + previous);
        if (i > releaseStart) out[i] *= 0.9985f;  // a finger damps the string once let go
        previous = now;
    }
    for (size_t i = 0; i < n; ++i) out[i] *= float(velocity * 0.8);
    for (size_t i = 0; i < 40 && i < n; ++i) out[i] *= float(i) / 40.0f;
    for (size_t i = 0; i < 400 && i < n; ++i) out[n - 1 - i] *= float(i) / 400.0f;
    return out;
}

Mono warmPad(double hz, double held, double velocity, uint32_t seed) {
    const double release = 1.2;
    const size_t n = secondsToFrames(held + release);
    Mono out(n, 0.0f);
    Noise noise(seed);
    // One cycle of soft, rounded harmonics, drawn once and read by three slightly
    // detuned voices (far cheaper than summing every harmonic of every voice).
    const size_t cycleLength = 2048;
    std::vector<float> cycle(cycleLength + 1, 0.0f);
    for (int h = 1; h <= 6 && hz * h <= 5000.0; ++h) {
        const double level = 0.22 / std::pow(double(h), 1.6);
        const double offset = 0.5 * (noise.next() + 1.0);
        for (size_t i = 0; i < cycleLength; ++i)
            cycle[i] += float(level * std::sin(kTwoPi * (double(h) * double(i) / cycleLength + offset)));
    }
    cycle[cycleLength] = cycle[0];
    const double detune[] = {-0.004, 0.0, 0.0045};
    for (double d : detune) {
        const double step = hz * (1.0 + d) / kSampleRate * cycleLength;
        double pos = std::fmod(0.5 * (noise.next() + 1.0) * cycleLength, double(cycleLength));
        for (size_t i = 0; i < n; ++i) {
            const size_t k = size_t(pos);
            const float frac = float(pos - double(k));
            out[i] += cycle[k] + (cycle[k + 1] - cycle[k]) * frac;
            pos += step;
            if (pos >= cycleLength) pos -= cycleLength;
        }
    }
    for (size_t i = 0; i < n; ++i) out[i] *= float(velocity * adsr(i, 0.45, 0.8, 0.8, held, release));
    return out;
}

namespace {

// A bass tone of three harmonics; `scoop` makes it land that much sharp and slide down
// onto its note within a few hundredths of a second.
struct BassShape {
    double second, third;          // levels of the 2nd and 3rd harmonics
    double attack, decay, sustain, release;
    double level, scoop;
};

Mono bassTone(double hz, double held, double velocity, const BassShape &shape) {
    const size_t n = secondsToFrames(held + shape.release);
    Mono out(n, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        phase += hz * (1.0 + shape.scoop * std::exp(-t / 0.03)) / kSampleRate;
        const double s = tableSine(phase) + shape.second * tableSine(2 * phase) + shape.third * tableSine(3 * phase);
        out[i] = float(s * velocity * shape.level * adsr(i, shape.attack, shape.decay, shape.sustain, held, shape.release));
    }
    return out;
}

}  // namespace

Mono roundBass(double hz, double held, double velocity) {
    return bassTone(hz, held, velocity, {0.25, 0.08, 0.006, 0.25, 0.55, 0.08, 0.6, 0.0});
}

Mono bouncyBass(double hz, double held, double velocity) {
    return bassTone(hz, held, velocity, {0.35, 0.12, 0.008, 0.12, 0.4, 0.06, 0.55, 0.09});
}

Mono ocarina(double hz, double held, double velocity, uint32_t seed) {
    const double release = 0.15;
    const size_t n = secondsToFrames(held + release);
    Mono out(n, 0.0f);
    Noise noise(seed);
    Biquad breath(Biquad::Kind::bandpass, hz * 2.0, 2.0);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double vibratoDepth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3));
        phase += hz * (1.0 + vibratoDepth * tableSine(5.2 * t)) / kSampleRate;
        const double s = tableSine(phase) + 0.12 * tableSine(2 * phase) + 0.04 * tableSine(3 * phase) +
                         0.05 * breath.process(noise.next());
        out[i] = float(s * velocity * 0.5 * adsr(i, 0.04, 0.3, 0.8, held, release));
    }
    return out;
}

}  // namespace soundgen
