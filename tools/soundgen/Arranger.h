// Helpers that turn a chord chart into accompaniment: held pads, broken-chord patterns,
// bass lines and drum grooves. Chords are written as names: "F", "Dm", "A7", "Gmaj7".
#pragma once

#include "Sequencer.h"

#include <string>
#include <vector>

namespace soundgen {

using Chart = std::vector<std::string>;  // one chord name per bar

// Pitches of a chord from `lowest` upwards (root position, as many as asked for).
std::vector<int> chordPitches(const std::string &name, int lowest, int count);
// The chord's root, at or just above `lowest`.
int chordRoot(const std::string &name, int lowest);

// The chord's notes packed into the octave from `lowest` (so that neighbouring chords move
// by small steps), with notes above it added from the bottom up when more are asked for.
std::vector<int> closeVoicing(const std::string &name, int lowest, int notes);

// Each bar's chord held for the whole bar, closely voiced from `lowest`.
void padChords(Score &score, Voice voice, int firstBar, const Chart &chart, int lowest, int notes, double velocity);

// Broken chords: `steps` holds indices into the chord's pitches from `lowest`, one per
// step of `stepBeats`; -1 is a rest. The pattern repeats through every bar.
void brokenChords(Score &score, Voice voice, int firstBar, const Chart &chart, int lowest,
                  const std::vector<int> &steps, double stepBeats, double velocity, double legato, float pan = 0.0f);

// A drum or bass groove on a grid of `stepBeats`: 'x' a full hit, 'o' a soft one, '.' nothing.
// For pitched voices 'x' and 'o' play the chord's root and '5' (full) or 'f' (soft) its fifth.
void groove(Score &score, Voice voice, int firstBar, int bars, const std::string &pattern,
            double stepBeats, double velocity, const Chart *chart = nullptr, int lowest = 36,
            double holdBeats = 0.0);

}  // namespace soundgen
