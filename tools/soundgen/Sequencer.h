// A small sequencer: a score of notes in beats, written by hand in a compact text form,
// rendered through the band into a seamlessly looping stereo piece.
#pragma once

#include "Audio.h"
#include "Effects.h"

#include <array>
#include <string>
#include <vector>

namespace soundgen {

enum class Voice { bell, musicBox, marimba, pluck, pad, bass, bouncyBass, ocarina, kick, snare, shaker, woodBlock, count };

struct Note {
    double beat;      // start, in beats from the top of the piece
    double beats;     // how long the key is held
    double midi;      // pitch (60 is middle C); drums ignore it except the wood block
    double velocity;  // 0..1
    Voice voice;
    float pan;        // -1 left .. 1 right
};

// How one voice sits in the mix.
struct Channel {
    float gain = 1.0f;
    float pan = 0.0f;     // added to each note's own pan
    float reverb = 0.2f;  // send to the room
    float echo = 0.0f;    // send to the ping-pong echo
};

struct MixSettings {
    std::array<Channel, size_t(Voice::count)> channels{};
    RoomSettings room;
    float reverbReturn = 1.0f;
    double echoBeats = 0.75;  // echo time in beats
    float echoFeedback = 0.35f;
    float echoReturn = 0.5f;
    double loudnessDb = -23.0;  // RMS level of the finished piece
    Channel &operator[](Voice v) { return channels[size_t(v)]; }
    const Channel &operator[](Voice v) const { return channels[size_t(v)]; }
};

class Score {
public:
    Score(double bpm, int beatsPerBar, int bars) : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

    void add(Voice voice, double beat, double beats, double midi, double velocity, float pan = 0.0f);

    // Plays a line written as whitespace-separated tokens from `startBeat`:
    //   "E5:1"        E above middle C for one beat ("Bb3", "F#4" too)
    //   "C4+E4+G4:2"  a chord for two beats
    //   "r:0.5"       half a beat of rest;  "|" a bar line (ignored, for reading)
    // `legato` is the part of each note's length the key stays down. Returns the beat after.
    double line(Voice voice, double startBeat, const std::string &text, double velocity,
                double legato = 0.95, int transpose = 0, float pan = 0.0f);

    double bpm() const { return bpm_; }
    int beatsPerBar() const { return beatsPerBar_; }
    int bars() const { return bars_; }
    double totalBeats() const { return double(bars_) * beatsPerBar_; }
    double barBeat(int bar) const { return double(bar) * beatsPerBar_; }
    const std::vector<Note> &notes() const { return notes_; }

private:
    double bpm_;
    int beatsPerBar_;
    int bars_;
    std::vector<Note> notes_;
};

// MIDI number of a written pitch such as "C4", "F#5" or "Bb3"; throws on anything else.
int parsePitch(const std::string &name);

// The looping piece's length in frames: close to the score's length, and one frame short
// of a whole number of the player's 1024-frame buffers. The player leaves the rest of the
// last buffer silent before it starts again, so this keeps the gap to a single frame.
size_t loopFrames(const Score &score);

// Renders the score as a loop: notes ringing past the end come in again at the start,
// and the reverb and echo tails carry across the seam.
Stereo renderLoop(const Score &score, const MixSettings &mix, uint32_t seed);

}  // namespace soundgen
