// The glow-peg tune: a slow, dreamy waltz. A music box carries the tune through an echo,
// harp-like strings roll under it, a soft pad breathes, and little high notes twinkle
// here and there like the pegs on the board.
#include "Pieces.h"

#include "Arranger.h"

namespace soundgen {

namespace {

const Chart firstChords = {"D", "Gmaj7", "D", "A", "Bm", "G", "Em", "A"};
const Chart secondChords = {"G", "A", "F#m", "Bm", "G", "A", "D", "D"};
const Chart bridgeChords = {"Bm", "F#m", "G", "D", "Em", "Bm", "G", "A"};

const char *first =
    "F#5:1 A5:1 D6:1 | B5:2 A5:1 | F#5:1.5 E5:0.5 D5:1 | E5:3 |"
    "D5:1 F#5:1 B5:1 | A5:1.5 G5:0.5 F#5:1 | G5:1 E5:1 B4:1 | C#5:1 E5:1 A5:1";
const char *second =
    "D6:2 B5:1 | C#6:2 A5:1 | A5:2 C#6:1 | B5:3 |"
    "G5:1 B5:1 D6:1 | E6:2 C#6:1 | D6:2 A5:1 | F#5:3";
const char *bridge =
    "D5:1 F#5:1 B5:1 | C#6:2 A5:1 | B5:1 A5:1 G5:1 | F#5:3 |"
    "G5:1 B5:1 E6:1 | D6:2 B5:1 | D6:1 B5:1 G5:1 | A5:2 E5:1";

// A few high chord notes scattered over each bar, different every time.
void twinkles(Score &s, int firstBar, const Chart &chart, int perBar, uint32_t seed) {
    Noise pick(seed);
    for (size_t bar = 0; bar < chart.size(); ++bar) {
        const std::vector<int> pitches = chordPitches(chart[bar], 86, 4);
        for (int k = 0; k < perBar; ++k) {
            const int step = int((pick.next() + 1.0f) * 3.0f) % 6;  // one of six eighths
            const int which = int((pick.next() + 1.0f) * 2.0f) % 4;
            const double beat = s.barBeat(firstBar + int(bar)) + step * 0.5;
            s.add(Voice::musicBox, beat, 0.3, pitches[size_t(which)], 0.22 + 0.08 * pick.next(), 0.8f * pick.next());
        }
    }
}

}  // namespace

Stereo glowTune() {
    Score s(84.0, 3, 32);
    const std::vector<int> harp = {0, 1, 2, 3, 2, 1};
    const std::vector<int> harpHigh = {0, 2, 3, 4, 3, 2};

    // First theme (bars 0-7)
    s.line(Voice::musicBox, s.barBeat(0), first, 0.75, 0.95);
    padChords(s, Voice::pad, 0, firstChords, 50, 3, 0.5);
    brokenChords(s, Voice::pluck, 0, firstChords, 50, harp, 0.5, 0.4, 1.0, -0.3f);
    groove(s, Voice::bass, 0, 8, "x.....", 0.5, 0.5, &firstChords, 38, 2.8);
    twinkles(s, 0, firstChords, 1, 7);

    // Second theme (bars 8-15): bells, a fuller pad and a whisper of shaker.
    s.line(Voice::bell, s.barBeat(8), second, 0.6, 0.95);
    padChords(s, Voice::pad, 8, secondChords, 50, 4, 0.55);
    brokenChords(s, Voice::pluck, 8, secondChords, 50, harpHigh, 0.5, 0.4, 1.0, -0.3f);
    groove(s, Voice::bass, 8, 8, "x...5.", 0.5, 0.5, &secondChords, 38, 1.8);
    groove(s, Voice::shaker, 8, 8, "x.o.o.", 0.5, 0.35);
    twinkles(s, 8, secondChords, 2, 11);

    // Bridge (bars 16-23): the tune drops lower and the strings thin out.
    s.line(Voice::musicBox, s.barBeat(16), bridge, 0.7, 0.95, -12);
    s.line(Voice::bell, s.barBeat(16), bridge, 0.25, 0.95);
    padChords(s, Voice::pad, 16, bridgeChords, 50, 4, 0.6);
    brokenChords(s, Voice::pluck, 16, bridgeChords, 50, {0, -1, 2, -1, 3, -1}, 0.5, 0.4, 1.0, 0.3f);
    groove(s, Voice::bass, 16, 8, "x.....", 0.5, 0.5, &bridgeChords, 38, 2.8);
    twinkles(s, 16, bridgeChords, 3, 13);

    // First theme again (bars 24-31), the bells an octave below the music box.
    s.line(Voice::musicBox, s.barBeat(24), first, 0.75, 0.95);
    s.line(Voice::bell, s.barBeat(24), first, 0.3, 0.95, -12);
    padChords(s, Voice::pad, 24, firstChords, 50, 3, 0.5);
    brokenChords(s, Voice::pluck, 24, firstChords, 50, harp, 0.5, 0.4, 1.0, -0.3f);
    groove(s, Voice::bass, 24, 8, "x.....", 0.5, 0.5, &firstChords, 38, 2.8);
    groove(s, Voice::shaker, 24, 8, "x.o.o.", 0.5, 0.3);
    twinkles(s, 24, firstChords, 2, 17);

    MixSettings mix;
    mix[Voice::musicBox] = {0.9f, 0.1f, 0.4f, 0.5f};
    mix[Voice::bell] = {0.7f, -0.15f, 0.45f, 0.3f};
    mix[Voice::pad] = {0.4f, 0.0f, 0.5f, 0.0f};
    mix[Voice::pluck] = {0.6f, 0.0f, 0.35f, 0.0f};
    mix[Voice::bass] = {0.8f, 0.0f, 0.1f, 0.0f};
    mix[Voice::shaker] = {0.3f, 0.4f, 0.2f, 0.0f};
    mix.room = {0.9, 0.5, 1.0};
    mix.reverbReturn = 1.2f;
    mix.echoBeats = 1.5;
    mix.echoFeedback = 0.4f;
    mix.echoReturn = 0.45f;
    return renderLoop(s, mix, 84);
}

}  // namespace soundgen
