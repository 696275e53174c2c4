// The short effects: the button click, the bright sweep of clearing a board or a monster,
// the soft poof of a part vanishing in a cloud, and the hops of a step taken back (down)
// or made again (up), and the happy run of notes when a pattern card is finished.
#pragma once

#include "Audio.h"

namespace soundgen {

Stereo buttonClick();
Stereo clearSweep();
Stereo cloudPoof();
Stereo undoHop();
Stereo redoHop();
Stereo cardCheer();
// A child picks their animal: a bright little "that's me" of two bells and a marimba.
Stereo childHello();

}  // namespace soundgen
