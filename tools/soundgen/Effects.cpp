/*
 * Works on whole stereo buffers: it derives wet reverb and echo signals, filters out low rumble,
 * mixes, measures and sets level, and fades the ends. The reverb, echo and low cut each build
 * fresh filter state and hand runOver a per-frame lambda that holds that state by reference, so
 * nothing carries over between calls. The reverb and echo return new buffers, while trimLows,
 * mixInto, setLevel and fadeEdges change their first argument in place.
 */
#include "Effects.h"

#include "Filters.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

// A feedback delay whose repeats pass through a one-pole smoother, so each trip round the line
// comes back duller. The length must be above zero, because process indexes the line and takes a
// modulo by its size.
class Comb {
public:
    explicit Comb(size_t length) : line_(length, 0.0f) {}
    float process(float x, float feedback, float damp) {
        // The oldest sample is read before its slot is overwritten, which makes the delay exactly
        // the line's length.
        const float out = line_[pos_];
        store_ = out * (1.0f - damp) + store_ * damp;
        line_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    float store_ = 0.0f;
};

// Thickens the combs' echoes into a denser wash. A single 1 comes out as -1 at once, then 1 after
// one line length, then 0.5, 0.25 and so on.
class Allpass {
public:
    explicit Allpass(size_t length) : line_(length, 0.0f) {}
    float process(float x) {
        const float delayed = line_[pos_];
        const float out = delayed - x;
        line_[pos_] = x + delayed * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
};

// One side of the room: eight parallel combs into four allpasses (lengths in samples,
// mutually prime-ish so the echoes never line up into a pitch).
class RoomSide {
public:
    explicit RoomSide(size_t spread) {
        static const size_t combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const size_t allpasses[] = {556, 441, 341, 225};
        for (size_t c : combs) combs_.emplace_back(c + spread);
        for (size_t a : allpasses) allpasses_.emplace_back(a + spread);
    }
    float process(float x, float feedback, float damp) {
        float sum = 0.0f;
        for (auto &c : combs_) sum += c.process(x, feedback, damp);
        for (auto &a : allpasses_) sum = a.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

// Runs a stereo process over the buffer; when circular, a first pass warms the state up
// on the whole loop so the second pass starts with the tail of the end already ringing.
template <typename Process>
Stereo runOver(const Stereo &in, bool circular, Process &&process) {
    Stereo out(in.frames());
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        // The process must assign its outputs, not add to them, so that the second pass replaces
        // what the warm-up pass wrote.
        for (size_t i = 0; i < in.frames(); ++i) process(in.left[i], in.right[i], out.left[i], out.right[i]);
    }
    return out;
}

}  // namespace

Stereo roomReverb(const Stereo &send, const RoomSettings &room, bool circular) {
    // Both sides get the same mono input; the 23 extra samples in every right-hand line make the
    // two tails differ, which gives the stereo width.
    RoomSide left(0), right(23);
    // For size within 0..1 this stays between 0.7 and 0.98, below the 1.0 at which the combs would
    // stop decaying; size 0.8 gives 0.924.
    const float feedback = float(0.7 + 0.28 * room.size);
    const float damp = float(0.2 + 0.6 * room.damping);
    // Width 1 gives 1 and 0, so the sides stay apart; width 0 gives 0.5 and 0.5, so both outputs
    // are the same.
    const float wet1 = float(0.5 * (1.0 + room.width)), wet2 = float(0.5 * (1.0 - room.width));
    const float inputGain = 0.015f;
    return runOver(send, circular, [&](float inL, float inR, float &outL, float &outR) {
        const float mono = (inL + inR) * inputGain;
        const float l = left.process(mono, feedback, damp);
        const float r = right.process(mono, feedback, damp);
        outL = l * wet1 + r * wet2;
        outR = r * wet1 + l * wet2;
    });
}

Stereo pingPongEcho(const Stereo &send, double delaySeconds, double feedback, double toneHz, bool circular) {
    // At least one frame, since a zero delay would leave the lines empty and the modulo dividing
    // by zero.
    const size_t delay = std::max<size_t>(1, secondsToFrames(delaySeconds));
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    size_t pos = 0;
    OnePoleLowpass toneL(toneHz), toneR(toneHz);
    const float fb = float(feedback);
    return runOver(send, circular, [&](float inL, float inR, float &outL, float &outR) {
        // Both reads come before both writes, so a bounce takes a full delay: the first echo is
        // heard left after one delay, the next right after two.
        const float dl = lineL[pos], dr = lineR[pos];
        // Left feeds right and right feeds left: the echoes bounce across the room.
        lineL[pos] = toneL.process(0.5f * (inL + inR) + dr * fb);
        lineR[pos] = toneR.process(dl * fb);
        pos = (pos + 1) % delay;
        outL = dl;
        outR = dr;
    });
}

void trimLows(Stereo &sound, double hz) {
    Biquad left(Biquad::Kind::highpass, hz, 0.707), right(Biquad::Kind::highpass, hz, 0.707);
    // The result goes to a separate buffer because the second pass has to read the unfiltered
    // input again.
    const Stereo trimmed = runOver(sound, true, [&](float inL, float inR, float &outL, float &outR) {
        outL = left.process(inL);
        outR = right.process(inR);
    });
    sound = trimmed;
}

void mixInto(Stereo &mix, const Stereo &other, float gain) {
    const size_t n = std::min(mix.frames(), other.frames());
    for (size_t i = 0; i < n; ++i) {
        mix.left[i] += other.left[i] * gain;
        mix.right[i] += other.right[i] * gain;
    }
}

double rmsOf(const Stereo &sound) {
    double sum = 0.0;
    for (size_t i = 0; i < sound.frames(); ++i)
        sum += double(sound.left[i]) * sound.left[i] + double(sound.right[i]) * sound.right[i];
    // Averages over both channels, so a constant 1 on the left with a silent right gives about
    // 0.707; an empty buffer gives 0.
    return sound.frames() ? std::sqrt(sum / (2.0 * sound.frames())) : 0.0;
}

double peakOf(const Stereo &sound) {
    double peak = 0.0;
    for (size_t i = 0; i < sound.frames(); ++i)
        peak = std::max({peak, double(std::fabs(sound.left[i])), double(std::fabs(sound.right[i]))});
    return peak;
}

void setLevel(Stereo &sound, double rmsDb, double ceilingDb) {
    const double rms = rmsOf(sound);
    // Silence has no level to scale from, and going on would divide by zero.
    if (rms <= 0.0) return;
    const float gain = float(dbToGain(rmsDb) / rms);
    const float ceiling = float(dbToGain(ceilingDb));
    // Samples up to 70% of the ceiling are only scaled. Above that, tanh bends them towards the
    // ceiling, joining at the knee with the same value and slope: with a ceiling of 1, an input of
    // 1.0 becomes about 0.93. The gain is worked out before this rounding, so heavy peaks leave
    // the final RMS a little under the target.
    const float knee = ceiling * 0.7f;
    auto shape = [&](float x) {
        const float a = std::fabs(x);
        if (a <= knee) return x;
        const float over = (a - knee) / (ceiling - knee);
        const float rounded = knee + (ceiling - knee) * std::tanh(over);
        return x < 0 ? -rounded : rounded;
    };
    for (size_t i = 0; i < sound.frames(); ++i) {
        sound.left[i] = shape(sound.left[i] * gain);
        sound.right[i] = shape(sound.right[i] * gain);
    }
}

void fadeEdges(Stereo &sound, double fadeIn, double fadeOut) {
    const size_t n = sound.frames();
    // Fades longer than the sound are cut to its length; if the two overlap, their gains multiply.
    const size_t in = std::min(n, secondsToFrames(fadeIn));
    const size_t out = std::min(n, secondsToFrames(fadeOut));
    for (size_t i = 0; i < in; ++i) {
        // Gain runs from 0 at the outermost sample through 0.5 halfway; a zero-length fade skips
        // the loop, so the division never sees zero.
        const float g = float(0.5 - 0.5 * std::cos(kPi * double(i) / in));
        sound.left[i] *= g;
        sound.right[i] *= g;
    }
    for (size_t i = 0; i < out; ++i) {
        const float g = float(0.5 - 0.5 * std::cos(kPi * double(i) / out));
        sound.left[n - 1 - i] *= g;
        sound.right[n - 1 - i] *= g;
    }
}

}  // namespace soundgen
