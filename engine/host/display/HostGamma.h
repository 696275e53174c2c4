// The display's gamma ramps: 256 entries per colour, each the output intensity (0 to 1)
// of one of 256 evenly spaced input levels. Where the display gives no access to its
// ramps (X11 without a DirectColor visual), reading gives the plain linear ramp and
// setting changes nothing on the screen.
#pragma once

#include <functional>

void hostGetGammaRamps(float red[256], float green[256], float blue[256]);
void hostSetGammaRamps(const float red[256], const float green[256], const float blue[256]);

// Called with every set of ramps given to the display, for tests of the fades.
void hostSetGammaObserver(std::function<void(const float *red, const float *green, const float *blue)> observer);
