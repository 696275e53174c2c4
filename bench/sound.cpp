// Costs of the sound engine's audio-thread work: one 4096-byte refill of an Ogg stream
// and of a module (each must fit in the 23.2 ms a buffer plays), and the mixing of one
// 1024-frame device buffer with four channels playing.
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFiles.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

testsupport::TempDir &files() {
    static testsupport::TempDir dir;
    return dir;
}

// Ten seconds of stereo music-like sound: a chord with a beat and a little noise.
const std::string &musicOgg() {
    static std::string path = [] {
        std::string p = files().file("music.ogg");
        testsupport::writeOgg(p, 2, 44100, 441000, [](int frame, int channel) {
            double t = frame / 44100.0;
            double beat = 0.5 + 0.5 * std::sin(2 * M_PI * 2 * t);
            double chord = std::sin(2 * M_PI * 220 * t) + 0.6 * std::sin(2 * M_PI * 277.2 * t) +
                           0.5 * std::sin(2 * M_PI * (329.6 + channel) * t);
            double noise = (std::rand() / double(RAND_MAX) - 0.5) * 0.05;
            return static_cast<float>(0.25 * beat * chord + noise);
        });
        return p;
    }();
    return path;
}

// A refill on the tune's first turn, decoding (a tune kept from that turn is let go, so every
// turn decodes), and on a later turn, copying from the decoded tune.
void refillOggStream(benchmark::State &state, bool fromDecodedTune) {
    HostAudio::setManualMixing(true);
    KSound sound;
    if (!sound.loadStream(musicOgg().c_str())) {
        state.SkipWithError("stream did not load");
        return;
    }
    sound._loop = true;
    int which = 0;
    if (fromDecodedTune) {
        for (int turn = 0; turn < 100000 && !sound._tuneDecoded; turn++, which ^= 1)
            sound.fillStreamBuffer(which);
        if (!sound._tuneDecoded) {
            state.SkipWithError("the tune was never kept whole");
            return;
        }
    } else {
        std::vector<uint8_t>().swap(sound._decodedTune);
        sound._keepingTune = false;
    }
    for (auto _ : state) {
        sound.fillStreamBuffer(which);
        which ^= 1;
    }
}
void refillOggStreamDecoding(benchmark::State &state) { refillOggStream(state, false); }
void refillOggStreamFromDecodedTune(benchmark::State &state) { refillOggStream(state, true); }
BENCHMARK(refillOggStreamDecoding)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(refillOggStreamFromDecodedTune)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void refillModule(benchmark::State &state) {
    HostAudio::setManualMixing(true);
    std::string path = files().file("busy.mod");
    testsupport::writeBytes(path, testsupport::makeMod(4, 64));
    KSound sound;
    if (!sound.loadModule(path.c_str())) {
        state.SkipWithError("module did not load");
        return;
    }
    int which = 0;
    for (auto _ : state) {
        sound.fillModuleBuffer(which);
        which ^= 1;
    }
}
BENCHMARK(refillModule)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void mixFourChannels(benchmark::State &state) {
    HostAudio::setManualMixing(true);
    // Four looping samples: two at 44100 Hz stereo, two at 22050 Hz mono, panned apart.
    std::vector<uint8_t> stereo(4 * 44100), mono(2 * 22050);
    for (size_t i = 0; i < stereo.size(); i++)
        stereo[i] = static_cast<uint8_t>(i * 37);
    for (size_t i = 0; i < mono.size(); i++)
        mono[i] = static_cast<uint8_t>(i * 11);
    testsupport::writeBytes(files().file("stereo.wav"), testsupport::makeWav(2, 44100, 16, stereo));
    testsupport::writeBytes(files().file("mono.wav"), testsupport::makeWav(1, 22050, 16, mono));
    std::unique_ptr<KSound> sounds[4];
    for (int i = 0; i < 4; i++) {
        sounds[i] = std::make_unique<KSound>();
        const char *name = i < 2 ? "stereo.wav" : "mono.wav";
        sounds[i]->loadSample(files().file(name).c_str(), 60, true, 1);
        sounds[i]->playSampleFx(0, 60, i * 50 - 75, true);
    }
    std::vector<int16_t> out(2 * HostAudio::kDeviceFrames);
    for (auto _ : state) {
        HostAudio::mix(out.data(), HostAudio::kDeviceFrames);
        benchmark::DoNotOptimize(out.data());
    }
    if (HostAudio::openChannelCount() != 4)
        state.SkipWithError("the four channels did not open");
}
BENCHMARK(mixFourChannels)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
