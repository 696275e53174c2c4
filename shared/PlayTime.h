// How long the child has played, against the play-minutes a grown-up set. Every screen's
// loop asks playTimeIsUp and leaves, saving as it always does, so the rest screen can show.
#pragma once

// Starts counting: at the first menu, and again after each rest.
void startPlayTime();
// Stops counting, as before the first start.
void stopPlayTime();
// True once play-minutes have passed since startPlayTime, or the day's
// play-minutes-per-day are used up (the day's count goes on as it is asked); never while
// no limit is set or the clocks are stopped.
bool playTimeIsUp();
