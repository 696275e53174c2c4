// The three short effects: the button click, the bright sweep of clearing a board or a
// monster, and the soft poof of a part vanishing in a cloud.
#pragma once

#include "Audio.h"

namespace soundgen {

Stereo buttonClick();
Stereo clearSweep();
Stereo cloudPoof();

}  // namespace soundgen
