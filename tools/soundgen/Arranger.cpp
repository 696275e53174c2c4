/*
 * Turns chord names into pitches and adds them to a Score as pads, broken chords or grooves. Every
 * name goes through parseChord, which yields a root and its semitone intervals; chordRoot,
 * chordPitches and closeVoicing then place these from a lowest pitch. Pitches count semitones,
 * with C at multiples of 12. The three writers work bar by bar, so a bad name late in a chart
 * throws after earlier bars have been added.
 */
#include "Arranger.h"

#include <algorithm>
#include <stdexcept>

namespace soundgen {

namespace {

struct ChordShape {
    int root;  // pitch class, 0 = C
    std::vector<int> intervals;
};

ChordShape parseChord(const std::string &name) {
    if (name.empty()) throw std::invalid_argument("empty chord");
    // The octave is only there to make a full pitch name; the remainder drops it again.
    ChordShape shape{parsePitch(name.substr(0, 1) + "4") % 12, {}};
    size_t i = 1;
    // A flat adds 11 rather than taking 1 away, so the root stays in 0..11: Cb gives 11.
    if (i < name.size() && name[i] == '#') { shape.root = (shape.root + 1) % 12; ++i; }
    else if (i < name.size() && name[i] == 'b') { shape.root = (shape.root + 11) % 12; ++i; }
    const std::string kind = name.substr(i);
    if (kind.empty()) shape.intervals = {0, 4, 7};
    else if (kind == "m") shape.intervals = {0, 3, 7};
    else if (kind == "7") shape.intervals = {0, 4, 7, 10};
    else if (kind == "m7") shape.intervals = {0, 3, 7, 10};
    else if (kind == "maj7") shape.intervals = {0, 4, 7, 11};
    else if (kind == "sus") shape.intervals = {0, 5, 7};
    else throw std::invalid_argument("bad chord " + name);
    return shape;
}

}  // namespace

int chordRoot(const std::string &name, int lowest) {
    const ChordShape shape = parseChord(name);
    // Steps down to the nearest root, then up an octave if that fell short: F from 36 goes to 29,
    // then 41.
    int pitch = lowest - ((lowest % 12) - shape.root + 12) % 12;
    if (pitch < lowest) pitch += 12;
    return pitch;
}

std::vector<int> chordPitches(const std::string &name, int lowest, int count) {
    const ChordShape shape = parseChord(name);
    const int root = chordRoot(name, lowest);
    std::vector<int> pitches;
    for (int octave = 0; int(pitches.size()) < count; ++octave)
        for (int interval : shape.intervals)
            if (int(pitches.size()) < count) pitches.push_back(root + 12 * octave + interval);
    return pitches;
}

std::vector<int> closeVoicing(const std::string &name, int lowest, int notes) {
    const ChordShape shape = parseChord(name);
    std::vector<int> pitches;
    for (int interval : shape.intervals) pitches.push_back(chordRoot(name, lowest) + interval);
    // Folding the high notes down inverts the chord: F from 48 is 53, 57, 60 and becomes 48, 53,
    // 57. A fourth note would be 48 + 12 = 60.
    for (int &p : pitches)
        while (p >= lowest + 12) p -= 12;
    std::sort(pitches.begin(), pitches.end());
    for (size_t i = 0; int(pitches.size()) < notes; ++i) pitches.push_back(pitches[i] + 12);
    // With fewer notes than the chord has, the highest is lost, whichever it is: C7 from 48 in
    // three notes drops 58.
    pitches.resize(size_t(notes));
    return pitches;
}

void padChords(Score &score, Voice voice, int firstBar, const Chart &chart, int lowest, int notes, double velocity) {
    for (size_t bar = 0; bar < chart.size(); ++bar) {
        const double beat = score.barBeat(firstBar + int(bar));
        for (int pitch : closeVoicing(chart[bar], lowest, notes))
            score.add(voice, beat, score.beatsPerBar(), pitch, velocity);
    }
}

void brokenChords(Score &score, Voice voice, int firstBar, const Chart &chart, int lowest,
                  const std::vector<int> &steps, double stepBeats, double velocity, double legato, float pan) {
    // Rounded, so an inexact step length doesn't lose the last step of the bar.
    const int perBar = int(score.beatsPerBar() / stepBeats + 0.5);
    for (size_t bar = 0; bar < chart.size(); ++bar) {
        // Eight pitches run into higher octaves, so for a triad index 3 is the root an octave up.
        // Indices from 8 wrap round, and `steps` must not be empty.
        const std::vector<int> pitches = chordPitches(chart[bar], lowest, 8);
        for (int s = 0; s < perBar; ++s) {
            const int index = steps[size_t(s) % steps.size()];
            if (index < 0) continue;
            const double beat = score.barBeat(firstBar + int(bar)) + s * stepBeats;
            // Gently accent the first of each beat so the pattern breathes.
            const double accent = (std::fmod(s * stepBeats, 1.0) < 1e-9) ? 1.0 : 0.8;
            score.add(voice, beat, stepBeats * legato, pitches[size_t(index) % pitches.size()], velocity * accent, pan);
        }
    }
}

void groove(Score &score, Voice voice, int firstBar, int bars, const std::string &pattern,
            double stepBeats, double velocity, const Chart *chart, int lowest, double holdBeats) {
    const double hold = holdBeats > 0 ? holdBeats : stepBeats;
    for (int bar = 0; bar < bars; ++bar) {
        // A chart shorter than the groove repeats, but it must not be empty. Without one, "C"
        // merely satisfies the chord calls, and the notes added use `lowest` itself.
        const std::string chord = chart ? (*chart)[size_t(bar) % chart->size()] : std::string("C");
        const int root = chordRoot(chord, lowest);
        // Every shape parseChord knows has its fifth, 7 semitones, in third place.
        const int fifth = chordPitches(chord, lowest, 3)[2];
        for (size_t s = 0; s < pattern.size(); ++s) {
            const char c = pattern[s];
            if (c == '.') continue;
            const double beat = score.barBeat(firstBar + bar) + double(s) * stepBeats;
            // A pattern longer than the bar is cut at the bar line; the tolerance catches a step
            // that rounding puts just before it.
            if (beat >= score.barBeat(firstBar + bar + 1) - 1e-9) break;
            const double v = (c == 'o' || c == 'f') ? velocity * 0.6 : velocity;
            const int pitch = (c == '5' || c == 'f') ? fifth : root;
            score.add(voice, beat, hold, chart ? pitch : lowest, v);
        }
    }
}

}  // namespace soundgen
