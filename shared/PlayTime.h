// How long the child has played, against the play-minutes a grown-up set. Every screen's
// loop asks playTimeIsUp and leaves, saving as it always does, so the rest screen can show.
#pragma once

// Starts counting: at the first menu, and again after each rest.
void startPlayTime();
// Stops counting, as before the first start.
void stopPlayTime();
// True once play-minutes have passed since startPlayTime; never while no limit is set
// (play-minutes 0) or the clock is stopped.
bool playTimeIsUp();
