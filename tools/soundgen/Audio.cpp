/*
 * Mixes a mono sound into a stereo buffer, adding to what is already there.
 */
#include "Audio.h"

namespace soundgen {

void addPanned(Stereo &mix, const Mono &sound, size_t offset, float gain, float pan, bool wrap) {
    const size_t n = mix.frames();
    if (n == 0) return;
    const double angle = (double(pan) + 1.0) * kPi / 4.0;
    // The root of two keeps a centred sound at its plain gain: 0.707 * 1.414 = 1 on both sides.
    const float gl = gain * float(std::cos(angle) * std::sqrt(2.0));
    const float gr = gain * float(std::sin(angle) * std::sqrt(2.0));
    for (size_t i = 0; i < sound.size(); ++i) {
        size_t at = offset + i;
        if (at >= n) {
            if (!wrap) break;
            at %= n;
        }
        mix.left[at] += sound[i] * gl;
        mix.right[at] += sound[i] * gr;
    }
}

}  // namespace soundgen
