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
    // Karplus-Strong: a short burst of soft noise circulating in a delay line that
    // loses its brightness a little on every pass.
    const double ringSeconds = std::min(held + 0.25, 2.5);
    const size_t n = secondsToFrames(ringSeconds);
    const double period = double(kSampleRate) / hz;
    const size_t lineLength = size_t(period) + 2;
    std::vector<float> line(lineLength, 0.0f);
    Noise noise(seed);
    OnePoleLowpass soften(std::min(hz * 6.0, 7000.0));
    for (size_t i = 0; i < lineLength; ++i) line[i] = soften.process(noise.next());
    // Take the burst's average away so the string holds no standing offset.
    float mean = 0.0f;
    for (float v : line) mean += v;
    mean /= float(lineLength);
    for (float &v : line) v -= mean;

    Mono out(n, 0.0f);
    const double loss = std::pow(0.001, 1.0 / (std::clamp(3.0 * 220.0 / hz, 0.6, 3.0) * hz));
    double readPos = 0.0;
    size_t writePos = size_t(period);
    float previous = 0.0f;
    const size_t releaseStart = secondsToFrames(held);
    for (size_t i = 0; i < n; ++i) {
        const size_t a = size_t(readPos) % lineLength;
        const size_t b = (a + 1) % lineLength;
        const float frac = float(readPos - std::floor(readPos));
        const float sample = line[a] + (line[b] - line[a]) * frac;
        float fed = float(loss) * 0.5f * (sample + previous);
        if (i > releaseStart) fed *= 0.9985f;  // a finger damps the string once let go
        previous = sample;
        line[writePos % lineLength] = fed;
        ++writePos;
        readPos += 1.0;
        out[i] = float(sample * velocity * 0.8);
    }
    for (size_t i = 0; i < 40 && i < n; ++i) out[i] *= float(i) / 40.0f;
    for (size_t i = 0; i < 400 && i < n; ++i) out[n - 1 - i] *= float(i) / 400.0f;
    return out;
}

Mono warmPad(double hz, double held, double velocity, uint32_t seed) {
    const double release = 1.2;
    const size_t n = secondsToFrames(held + release);
    Mono out(n, 0.0f);
    Noise noise(seed);
    // Three slightly detuned voices of soft, rounded harmonics.
    const double detune[] = {-0.004, 0.0, 0.0045};
    for (double d : detune) {
        for (int h = 1; h <= 6; ++h) {
            const double f = hz * h * (1.0 + d);
            if (f > 5000.0) break;
            const double level = 0.22 / std::pow(double(h), 1.6);
            const double step = f / kSampleRate;
            double phase = 0.5 * (noise.next() + 1.0);
            for (size_t i = 0; i < n; ++i) {
                out[i] += float(level * tableSine(phase));
                phase += step;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) out[i] *= float(velocity * adsr(i, 0.45, 0.8, 0.8, held, release));
    return out;
}

Mono roundBass(double hz, double held, double velocity) {
    const double release = 0.08;
    const size_t n = secondsToFrames(held + release);
    Mono out(n, 0.0f);
    const double step = hz / kSampleRate;
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double s = tableSine(phase) + 0.25 * tableSine(2 * phase) + 0.08 * tableSine(3 * phase);
        out[i] = float(s * velocity * 0.6 * adsr(i, 0.006, 0.25, 0.55, held, release));
        phase += step;
    }
    return out;
}

Mono bouncyBass(double hz, double held, double velocity) {
    const double release = 0.06;
    const size_t n = secondsToFrames(held + release);
    Mono out(n, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double bend = 1.0 + 0.09 * std::exp(-t / 0.03);
        phase += hz * bend / kSampleRate;
        const double s = tableSine(phase) + 0.35 * tableSine(2 * phase) + 0.12 * tableSine(3 * phase);
        out[i] = float(s * velocity * 0.55 * adsr(i, 0.008, 0.12, 0.4, held, release));
    }
    return out;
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
