/*
 * Turns written lines into timed notes and a finished score into looping audio. Score::line parses
 * the text and stores notes through add, with times still in beats. renderLoop then fixes the loop
 * length, converts beats to frames, has renderNote play each note, and adds the result to a dry
 * mix and two effect sends. The effects return into the dry mix before it is levelled. Random
 * choices all stem from the seed and the order of the notes, so reordering notes changes the
 * sound.
 */
#include "Sequencer.h"

#include "Drums.h"
#include "Instruments.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// The kick, snare and shaker take neither pitch nor held time, and the wood block takes pitch
// alone. `count` is no instrument and gives an empty sound.
Mono renderNote(const Note &note, double heldSeconds, uint32_t seed) {
    const double hz = midiToHz(note.midi);
    const double v = note.velocity;
    switch (note.voice) {
    case Voice::bell: return softBell(hz, heldSeconds, v);
    case Voice::musicBox: return musicBox(hz, heldSeconds, v);
    case Voice::marimba: return marimba(hz, heldSeconds, v);
    case Voice::pluck: return pluckedString(hz, heldSeconds, v, seed);
    case Voice::pad: return warmPad(hz, heldSeconds, v, seed);
    case Voice::bass: return roundBass(hz, heldSeconds, v);
    case Voice::bouncyBass: return bouncyBass(hz, heldSeconds, v);
    case Voice::ocarina: return ocarina(hz, heldSeconds, v, seed);
    case Voice::kick: return softKick(v);
    case Voice::snare: return brushSnare(v, seed);
    case Voice::shaker: return shaker(v, seed);
    case Voice::woodBlock: return woodBlock(hz, v);
    case Voice::count: break;
    }
    return {};
}

}  // namespace

// "Bb3" starts from B at 11, drops to 10 for the flat, and gives 12 * (3 + 1) + 10 = 58.
int parsePitch(const std::string &name) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad pitch " + name);
    int semitone = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    // The octave must be a single last digit. For "C#" the index has already passed the last
    // character, so the length test throws first.
    if (i != name.size() - 1 || name[i] < '0' || name[i] > '8') throw std::invalid_argument("bad pitch " + name);
    return 12 * (name[i] - '0' + 1) + semitone;
}

void Score::add(Voice voice, double beat, double beats, double midi, double velocity, float pan) {
    notes_.push_back({beat, beats, midi, velocity, voice, pan});
}

// With legato 0.95, "C4+E4+G4:2" adds three notes on the same beat, each held 1.9 beats, and moves
// on by the full 2. A bad token throws, leaving the notes before it in the score.
double Score::line(Voice voice, double startBeat, const std::string &text, double velocity,
                   double legato, int transpose, float pan) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '|', ' ');
    std::istringstream in(spaced);
    std::string token;
    double beat = startBeat;
    while (in >> token) {
        const size_t colon = token.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("no length in " + token);
        const double length = std::stod(token.substr(colon + 1));
        const std::string pitches = token.substr(0, colon);
        if (pitches != "r") {
            std::istringstream chord(pitches);
            std::string pitch;
            while (std::getline(chord, pitch, '+'))
                add(voice, beat, length * legato, parsePitch(pitch) + transpose, velocity, pan);
        }
        beat += length;
    }
    return beat;
}

// A score of 48 beats at 60 bpm is 2116800 frames, or 2067.19 buffers; that rounds to 2067 and
// gives 2116607 frames. The score must last at least half a buffer, or the unsigned subtraction
// wraps.
size_t loopFrames(const Score &score) {
    const double nominal = score.totalBeats() * 60.0 / score.bpm() * kSampleRate;
    const size_t buffers = size_t(nominal / 1024.0 + 0.5);
    return buffers * 1024 - 1;
}

Stereo renderLoop(const Score &score, const MixSettings &mix, uint32_t seed) {
    const size_t frames = loopFrames(score);
    // Taken from the rounded length rather than the bpm, so the last beat ends exactly on the
    // seam.
    const double framesPerBeat = double(frames) / score.totalBeats();
    const double secondsPerBeat = framesPerBeat / kSampleRate;
    Stereo dry(frames), reverbSend(frames), echoSend(frames);
    Noise feel(seed);
    uint32_t noteSeed = seed;
    for (const Note &note : score.notes()) {
        // A touch of looseness in timing and touch, as a person playing would have.
        const double nudge = note.voice == Voice::pad ? 0.0 : 0.002 * feel.next();
        // A nudge can pull a note on beat 0 before the start, and a negative value must not reach
        // the size_t cast below.
        const double start = std::max(0.0, note.beat * framesPerBeat + nudge * kSampleRate);
        Note played = note;
        played.velocity *= 1.0 + 0.06 * feel.next();
        // Every note gets its own seed, so repeats of one pitch on a seeded instrument need not
        // sound identical.
        const Mono sound = renderNote(played, note.beats * secondsPerBeat, ++noteSeed * 2654435761u);
        const Channel &ch = mix[note.voice];
        const float pan = std::clamp(note.pan + ch.pan, -1.0f, 1.0f);
        // A note nudged past the end lands at the start of the loop.
        const size_t offset = size_t(start) % frames;
        addPanned(dry, sound, offset, ch.gain, pan, true);
        // Sends scale with the channel's gain, so turning a voice down keeps its balance of dry
        // and wet.
        if (ch.reverb > 0) addPanned(reverbSend, sound, offset, ch.gain * ch.reverb, pan, true);
        if (ch.echo > 0) addPanned(echoSend, sound, offset, ch.gain * ch.echo, pan, true);
    }
    // Each effect reads only its own send, so the echo gets no reverb and the reverb no echo.
    mixInto(dry, roomReverb(reverbSend, mix.room, true), mix.reverbReturn);
    mixInto(dry, pingPongEcho(echoSend, mix.echoBeats * secondsPerBeat, mix.echoFeedback, 3500.0, true),
            mix.echoReturn);
    // Cutting the lows changes the measured level, so it comes before setLevel.
    trimLows(dry, 55.0);
    setLevel(dry, mix.loudnessDb, -3.0);
    // The player joins the end to the start with one silent frame between them; a few
    // milliseconds' dip on each side keeps that from ticking.
    fadeEdges(dry, 0.003, 0.003);
    return dry;
}

}  // namespace soundgen
