// Gentle percussion: nothing sharp or booming, so it sits under the tunes for hours.
#pragma once

#include "Audio.h"

namespace soundgen {

Mono softKick(double velocity);
Mono brushSnare(double velocity, uint32_t seed);
Mono shaker(double velocity, uint32_t seed);
// A hollow wooden "tok"; pitch in Hz.
Mono woodBlock(double hz, double velocity);

}  // namespace soundgen
