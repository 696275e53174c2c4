// The studio splash: the logo fades in over black, stays half a second and fades out.
// It runs once at start-up and cannot be skipped.
#pragma once

void doSplash();

// Calls frame(a) for a = 0, step, 2 × step, … while a stays at most 1, adding in single
// precision: a step of 0.005 gives 201 frames and 0.01 gives 101.
template <typename Frame>
void forEachFadeStep(float step, Frame frame) {
    for (float a = 0.0f; a <= 1.0f; a += step) frame(a);
}
