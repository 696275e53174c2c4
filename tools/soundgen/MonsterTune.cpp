// The monster tune: a bouncy oom-pah with a tuba-like bass that boings onto its notes,
// marimba hops, wood-block tocks and a whistle that sings the silly bits.
#include "Pieces.h"

#include "Arranger.h"

namespace soundgen {

namespace {

const Chart hopChords = {"G", "C", "G", "D", "G", "C", "D", "G"};
const Chart singChords = {"C", "C", "G", "G", "A7", "A7", "D", "D7"};
const Chart sneakChords = {"Em", "C", "Em", "D", "Em", "C", "A7", "D"};
const Chart returnChords = {"G", "C", "G", "D", "G", "C", "D", "D7"};

const char *hop =
    "B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 D5:1 | E5:0.5 G5:0.5 C6:1 B5:0.5 C6:0.5 G5:1 |"
    "B5:0.5 A5:0.5 G5:0.5 F#5:0.5 G5:1 D5:1 | C#5:0.5 D5:0.5 F#5:0.5 A5:0.5 D6:1 r:1 |"
    "B4:0.5 D5:0.5 G5:1 A5:0.5 B5:0.5 G5:1 | C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 C5:1 |"
    "D5:0.5 E5:0.5 F#5:0.5 G5:0.5 A5:1 F#5:1 |";
const char *hopEnd = "G5:1 D5:1 G4:1 r:1";
const char *returnEnd = "A5:0.5 F#5:0.5 D5:0.5 F#5:0.5 A5:0.5 G5:0.5 F#5:0.5 C5:0.5";
const char *sing =
    "E5:1.5 G5:0.5 E5:1 C5:1 | D5:0.5 E5:0.5 F5:1 E5:2 | D5:1.5 B4:0.5 G4:2 | A4:0.5 B4:0.5 C5:0.5 D5:0.5 B4:2 |"
    "C#5:1.5 E5:0.5 G5:1 E5:1 | A5:1 G5:1 E5:1 C#5:1 | D5:1 F#5:1 A5:2 | C6:1 A5:1 F#5:1 D5:1";
const char *sneak =
    "E5:0.5 r:0.5 E5:0.5 G5:0.5 B5:1 r:1 | C6:0.5 r:0.5 B5:0.5 A5:0.5 G5:1 r:1 |"
    "E5:0.5 r:0.5 E5:0.5 G5:0.5 B5:1 E6:1 | D6:0.5 C6:0.5 B5:0.5 A5:0.5 F#5:2 |"
    "G5:0.5 F#5:0.5 E5:0.5 F#5:0.5 G5:1 B5:1 | A5:0.5 G5:0.5 E5:0.5 G5:0.5 C6:2 |"
    "C#6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 C#5:1 | D5:1 r:1 F#4:0.5 G4:0.5 A4:0.5 A#4:0.5";

// Oom on the beat, pah off it: bass on one and three, short chords on two and four.
void oomPah(Score &s, int bar, const Chart &chart, double velocity) {
    groove(s, Voice::bouncyBass, bar, int(chart.size()), "x.......5.......", 0.25, velocity, &chart, 36, 0.8);
    brokenChords(s, Voice::pluck, bar, chart, 55, {-1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1},
                 0.25, velocity * 0.5, 1.2, -0.35f);
    brokenChords(s, Voice::pluck, bar, chart, 55, {-1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1},
                 0.25, velocity * 0.45, 1.2, 0.0f);
    brokenChords(s, Voice::pluck, bar, chart, 55, {-1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 2, -1, -1, -1},
                 0.25, velocity * 0.45, 1.2, 0.35f);
}

void drums(Score &s, int bar, int bars, bool busy) {
    groove(s, Voice::kick, bar, bars, "x.......x.......", 0.25, 0.75);
    groove(s, Voice::snare, bar, bars, busy ? "....x.......x..o" : "............x...", 0.25, 0.4);
    groove(s, Voice::woodBlock, bar, bars, busy ? "..x...x...x...x." : "..x.......x.....", 0.25, 0.5, nullptr, 79);
}

}  // namespace

Stereo monsterTune() {
    Score s(116.0, 4, 32);

    // Hop (bars 0-7): the marimba hops about over the oom-pah.
    double beat = s.line(Voice::marimba, s.barBeat(0), hop, 0.85, 0.6);
    s.line(Voice::marimba, beat, hopEnd, 0.85, 0.6);
    oomPah(s, 0, hopChords, 0.8);
    padChords(s, Voice::pad, 0, hopChords, 55, 3, 0.3);
    drums(s, 0, 8, true);

    // Sing (bars 8-15): the whistle sings, the marimba answers on the offbeats.
    s.line(Voice::ocarina, s.barBeat(8), sing, 0.75, 0.9);
    oomPah(s, 8, singChords, 0.75);
    brokenChords(s, Voice::marimba, 8, singChords, 67, {-1, -1, -1, 0, -1, -1, -1, 2, -1, -1, -1, 1, -1, -1, -1, 2},
                 0.25, 0.35, 0.6, 0.4f);
    padChords(s, Voice::pad, 8, singChords, 55, 4, 0.4);
    drums(s, 8, 8, true);

    // Sneak (bars 16-23): tiptoeing in E minor, the drums drop to tocks.
    s.line(Voice::marimba, s.barBeat(16), sneak, 0.75, 0.5);
    s.line(Voice::pluck, s.barBeat(16), sneak, 0.35, 0.5, -12, -0.3f);
    groove(s, Voice::bouncyBass, 16, 8, "x.......5.......", 0.25, 0.7, &sneakChords, 36, 0.4);
    padChords(s, Voice::pad, 16, sneakChords, 52, 3, 0.35);
    drums(s, 16, 8, false);

    // Hop again (bars 24-31): marimba and strings together, the whistle holding long notes.
    beat = s.line(Voice::marimba, s.barBeat(24), hop, 0.85, 0.6);
    s.line(Voice::marimba, beat, returnEnd, 0.85, 0.6);
    beat = s.line(Voice::pluck, s.barBeat(24), hop, 0.4, 0.6, 0, 0.3f);
    s.line(Voice::pluck, beat, returnEnd, 0.4, 0.6, 0, 0.3f);
    s.line(Voice::ocarina, s.barBeat(24), "D5:4 | E5:4 | D5:4 | F#5:4 | G5:4 | E5:4 | F#5:4 | A5:4", 0.35, 0.95);
    oomPah(s, 24, returnChords, 0.8);
    padChords(s, Voice::pad, 24, returnChords, 55, 3, 0.3);
    drums(s, 24, 8, true);

    MixSettings mix;
    mix[Voice::marimba] = {1.0f, 0.05f, 0.2f, 0.0f};
    mix[Voice::ocarina] = {0.8f, -0.1f, 0.25f, 0.1f};
    mix[Voice::pluck] = {0.55f, 0.0f, 0.15f, 0.0f};
    mix[Voice::pad] = {0.3f, 0.0f, 0.35f, 0.0f};
    mix[Voice::bouncyBass] = {0.95f, 0.0f, 0.05f, 0.0f};
    mix[Voice::kick] = {0.7f, 0.0f, 0.05f, 0.0f};
    mix[Voice::snare] = {0.5f, -0.1f, 0.15f, 0.0f};
    mix[Voice::woodBlock] = {0.45f, 0.45f, 0.15f, 0.0f};
    mix.room = {0.6, 0.5, 0.8};
    return renderLoop(s, mix, 116);
}

}  // namespace soundgen
