// The gallery's sounds: a page turning, a kept picture brought back into its game, the bin
// asking "are you sure?" before its second tap, and a picture crumpled into the bin.
#pragma once

#include "Audio.h"

namespace soundgen {

Stereo pageTurn();
Stereo bringBack();
Stereo binArmed();
Stereo intoTheBin();

}  // namespace soundgen
