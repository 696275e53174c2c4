// Whole-buffer processing: room reverb, echo, level setting and the edges of a sound.
#pragma once

#include "Audio.h"

namespace soundgen {

struct RoomSettings {
    double size = 0.8;      // 0..1, longer tail when larger
    double damping = 0.4;   // 0..1, darker tail when larger
    double width = 1.0;     // 0 mono tail .. 1 wide tail
};

// Returns the reverb's tail (wet only) of `send`. With circular set, the buffer is treated
// as a loop: the tail of its end rings on into its start.
Stereo roomReverb(const Stereo &send, const RoomSettings &room, bool circular);

// Returns a ping-pong echo (wet only) of `send`, delay in seconds, feedback 0..1.
Stereo pingPongEcho(const Stereo &send, double delaySeconds, double feedback, double toneHz, bool circular);

// Takes away the deep rumble below `hz` (what carries through walls), treating the
// buffer as a loop so the seam stays smooth.
void trimLows(Stereo &sound, double hz);

// Adds `other` scaled by `gain` into `mix` (both the same length).
void mixInto(Stereo &mix, const Stereo &other, float gain);

double rmsOf(const Stereo &sound);
double peakOf(const Stereo &sound);

// Scales the sound to the given RMS level; peaks that would then rise above
// `ceilingDb` are rounded off smoothly rather than cut.
void setLevel(Stereo &sound, double rmsDb, double ceilingDb);

// Raised-cosine fades at the two ends (seconds; 0 leaves that end alone).
void fadeEdges(Stereo &sound, double fadeIn, double fadeOut);

}  // namespace soundgen
