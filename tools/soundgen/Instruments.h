// The pitched voices of the band. Each renders one note as a mono signal: frequency in Hz,
// how long the key is held in seconds, and velocity 0..1. Every voice starts softly
// (no click) and rings out on its own after the key is let go.
#pragma once

#include "Audio.h"

namespace soundgen {

Mono softBell(double hz, double held, double velocity);
Mono musicBox(double hz, double held, double velocity);
Mono marimba(double hz, double held, double velocity);
Mono pluckedString(double hz, double held, double velocity, uint32_t seed);
Mono warmPad(double hz, double held, double velocity, uint32_t seed);
Mono roundBass(double hz, double held, double velocity);
// A tuba-like bass that lands a little sharp and slides onto its note: bouncy and silly.
Mono bouncyBass(double hz, double held, double velocity);
// A breathy whistle with a slow vibrato, for gentle lead lines.
Mono ocarina(double hz, double held, double velocity, uint32_t seed);

// Sine of a phase given in cycles, from a table (the voices need many millions of them).
float tableSine(double cycles);

}  // namespace soundgen
