// Small filters shared by the voices and effects: a one-pole smoother and an RBJ biquad
// whose cutoff may be moved while it runs (for sweeps).
#pragma once

#include "Audio.h"

namespace soundgen {

class OnePoleLowpass {
public:
    explicit OnePoleLowpass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz) { a_ = float(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate)); }
    float process(float x) { y_ += a_ * (x - y_); return y_; }

private:
    float a_ = 1.0f, y_ = 0.0f;
};

class Biquad {
public:
    enum class Kind { lowpass, highpass, bandpass };
    Biquad(Kind kind, double hz, double q) : kind_(kind) { set(hz, q); }
    void set(double hz, double q);
    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return float(y);
    }

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
