// The four tunes, each a finished seamless loop.
#pragma once

#include "Audio.h"

namespace soundgen {

// Menu and options: a sunny, easy-going tune in F.
Stereo menuTune();
// Glow pegs: a dreamy waltz of music boxes and bells in D.
Stereo glowTune();
// Monsters: a bouncy, slightly silly oom-pah in G.
Stereo monsterTune();
// The rest screen after the play time a grown-up set: a slow, soft lullaby in C.
Stereo restTune();

}  // namespace soundgen
