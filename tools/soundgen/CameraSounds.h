// The camera's two sounds: the shutter when a picture is kept, and a soft "uh-oh" when it
// cannot be.
#pragma once

#include "Audio.h"

namespace soundgen {

Stereo cameraShutter();
Stereo pictureNotKept();

}  // namespace soundgen
