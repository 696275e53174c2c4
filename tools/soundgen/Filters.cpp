/*
 * Computes biquad coefficients, normalised by a0 so that process needs no division; the filter's
 * history is left alone, so a sweep carries on smoothly.
 */
#include "Filters.h"

#include <algorithm>

namespace soundgen {

void Biquad::set(double hz, double q) {
    // Keeps the cutoff above zero and below half the sample rate.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (kind_) {
    case Kind::lowpass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
    case Kind::highpass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
    default: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
}

}  // namespace soundgen
