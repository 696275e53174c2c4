// The menu tune: marimba and a whistled lead over plucked strings and a warm pad, in four
// sections (theme, answer, a softer bridge, the theme again with bells) so hours of it in
// the menu never feel like one bar going round.
#include "Pieces.h"

#include "Arranger.h"

namespace soundgen {

namespace {

const Chart themeChords = {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C"};
const Chart answerChords = {"Bb", "F", "Gm", "C", "Bb", "F", "C7", "F"};
const Chart bridgeChords = {"Dm", "Am", "Bb", "F", "Gm", "Am", "Bb", "C7"};

const char *theme =
    "A4:1 C5:1 F5:1.5 E5:0.5 | D5:1 C5:1 G4:2 | F4:0.5 A4:0.5 D5:1 C5:0.5 D5:0.5 F5:1 | D5:1.5 C5:0.5 Bb4:1 D5:1 |"
    "C5:1 A4:0.5 C5:0.5 F5:1 A5:1 | G5:1.5 F5:0.5 E5:1 C5:1 | D5:0.5 E5:0.5 F5:1 D5:1 Bb4:1 | C5:2 r:1 E4:0.5 G4:0.5";
const char *answer =
    "F5:2 D5:1 Bb4:1 | C5:1.5 A4:0.5 F4:2 | G4:1 Bb4:1 D5:1 G5:1 | F5:1 E5:1 C5:2 |"
    "D5:1 F5:1 Bb5:1.5 A5:0.5 | A5:1 G5:0.5 F5:0.5 C5:2 | Bb4:1 D5:1 E5:1 G5:1 | F5:3 r:1";
const char *bridge =
    "A5:1.5 F5:0.5 D5:2 | E5:1.5 C5:0.5 A4:2 | D5:1 F5:1 Bb5:1 A5:1 | F5:3 r:1 |"
    "G5:1.5 F5:0.5 D5:1 Bb4:1 | C5:1.5 E5:0.5 A5:2 | Bb5:1 A5:1 G5:1 F5:1 | E5:1 G5:1 Bb5:1 C6:1";
// Long notes the bells sing above the theme when it comes back.
const char *themeBells =
    "F5:2 A5:2 | G5:2 E5:2 | F5:2 A5:2 | F5:2 D5:2 | A5:2 C6:2 | G5:2 E5:2 | F5:2 D5:2 | E5:2 G5:2";

void drums(Score &s, int bar, int bars, bool full) {
    groove(s, Voice::kick, bar, bars, full ? "x.......o.x....." : "x...............", 0.25, 0.8);
    if (full) groove(s, Voice::snare, bar, bars, "....x.......x...", 0.25, 0.45);
    groove(s, Voice::shaker, bar, bars, "o.x.o.x.o.x.o.xo", 0.25, 0.5);
}

}  // namespace

Stereo menuTune() {
    Score s(104.0, 4, 32);
    const std::vector<int> rolling = {0, 1, 2, 3, 2, 1, 2, 3};
    const std::vector<int> gentle = {0, -1, 2, -1, 3, -1, 2, -1};

    // Theme (bars 0-7)
    s.line(Voice::marimba, s.barBeat(0), theme, 0.8, 0.9);
    padChords(s, Voice::pad, 0, themeChords, 53, 3, 0.5);
    brokenChords(s, Voice::pluck, 0, themeChords, 48, rolling, 0.5, 0.45, 0.9, 0.3f);
    groove(s, Voice::bass, 0, 8, "x.....5.x...5...", 0.25, 0.7, &themeChords, 36, 0.9);
    drums(s, 0, 8, true);

    // Answer (bars 8-15): the whistle takes the tune, the bass walks a little.
    s.line(Voice::ocarina, s.barBeat(8), answer, 0.7, 0.95);
    padChords(s, Voice::pad, 8, answerChords, 53, 4, 0.55);
    brokenChords(s, Voice::pluck, 8, answerChords, 48, rolling, 0.5, 0.4, 0.9, 0.3f);
    brokenChords(s, Voice::marimba, 8, answerChords, 60, {-1, -1, 2, -1, -1, -1, 1, -1}, 0.5, 0.35, 0.5, -0.4f);
    groove(s, Voice::bass, 8, 8, "x...5...x...5.o.", 0.25, 0.7, &answerChords, 36, 0.9);
    drums(s, 8, 8, true);

    // Bridge (bars 16-23): lighter, the bells lead and the drums step back.
    s.line(Voice::bell, s.barBeat(16), bridge, 0.6, 0.95);
    padChords(s, Voice::pad, 16, bridgeChords, 53, 4, 0.6);
    brokenChords(s, Voice::pluck, 16, bridgeChords, 48, gentle, 0.5, 0.45, 1.0, -0.2f);
    groove(s, Voice::bass, 16, 8, "x...............", 0.25, 0.6, &bridgeChords, 36, 3.5);
    drums(s, 16, 8, false);

    // Theme again (bars 24-31), with bells above it.
    s.line(Voice::marimba, s.barBeat(24), theme, 0.8, 0.9);
    s.line(Voice::bell, s.barBeat(24), themeBells, 0.3, 0.95);
    padChords(s, Voice::pad, 24, themeChords, 53, 3, 0.5);
    brokenChords(s, Voice::pluck, 24, themeChords, 48, rolling, 0.5, 0.45, 0.9, 0.3f);
    groove(s, Voice::bass, 24, 8, "x.....5.x...5...", 0.25, 0.7, &themeChords, 36, 0.9);
    drums(s, 24, 8, true);

    MixSettings mix;
    mix[Voice::marimba] = {1.0f, -0.1f, 0.25f, 0.0f};
    mix[Voice::ocarina] = {0.8f, 0.1f, 0.3f, 0.15f};
    mix[Voice::bell] = {0.7f, 0.15f, 0.35f, 0.2f};
    mix[Voice::pad] = {0.35f, 0.0f, 0.4f, 0.0f};
    mix[Voice::pluck] = {0.6f, 0.0f, 0.2f, 0.0f};
    mix[Voice::bass] = {0.9f, 0.0f, 0.05f, 0.0f};
    mix[Voice::kick] = {0.7f, 0.0f, 0.05f, 0.0f};
    mix[Voice::snare] = {0.5f, 0.1f, 0.2f, 0.0f};
    mix[Voice::shaker] = {0.45f, 0.35f, 0.1f, 0.0f};
    mix.room = {0.75, 0.45, 0.9};
    return renderLoop(s, mix, 104);
}

}  // namespace soundgen
