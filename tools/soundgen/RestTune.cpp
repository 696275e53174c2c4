// The rest tune: a slow lullaby of music box and soft bells over a warm pad in C, quiet
// enough to say "time to stop" without a word.
#include "Pieces.h"

#include "Arranger.h"

namespace soundgen {

namespace {

const Chart lullabyChords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G7", "C", "F", "C", "G", "Am", "F", "G", "C"};

const char *lullaby =
    "E5:1.5 D5:0.5 C5:1 | E5:1 G5:2 | A5:1.5 G5:0.5 F5:1 | D5:3 |"
    "E5:1.5 D5:0.5 C5:1 | C5:1 A4:2 | F5:1 E5:1 D5:1 | B4:3 |"
    "C5:1.5 E5:0.5 G5:1 | A5:1 F5:2 | G5:1.5 E5:0.5 C5:1 | D5:3 |"
    "C5:1 E5:1 A5:1 | A5:1 F5:2 | D5:1 B4:1 G4:1 | C5:3";
const char *bells = "C6:3 | B5:3 | A5:3 | B5:3 | C6:3 | A5:3 | A5:3 | G5:3 |"
                    "G5:3 | A5:3 | G5:3 | G5:3 | E5:3 | F5:3 | D5:3 | E5:3";

}  // namespace

Stereo restTune() {
    Score s(60.0, 3, 16);
    s.line(Voice::musicBox, s.barBeat(0), lullaby, 0.55, 0.95);
    s.line(Voice::bell, s.barBeat(0), bells, 0.2, 0.95);
    padChords(s, Voice::pad, 0, lullabyChords, 48, 3, 0.4);
    brokenChords(s, Voice::pluck, 0, lullabyChords, 43, {0, 1, 2}, 1.0, 0.25, 1.4, 0.0f);

    MixSettings mix;
    mix[Voice::musicBox] = {0.8f, -0.1f, 0.45f, 0.2f};
    mix[Voice::bell] = {0.5f, 0.2f, 0.5f, 0.3f};
    mix[Voice::pad] = {0.35f, 0.0f, 0.5f, 0.0f};
    mix[Voice::pluck] = {0.35f, 0.0f, 0.3f, 0.0f};
    mix.room = {0.85, 0.4, 0.95};
    return renderLoop(s, mix, 66);
}

}  // namespace soundgen
