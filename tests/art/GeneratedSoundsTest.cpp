// Checks the generated sounds and tunes as the game will play them: they decode, their
// lengths suit their use, nothing clips, the tunes sit at one loudness, the effects stand
// out over the music at the default volumes, and every tune loops without a bump or a gap.
#include "HostAudio.h"
#include "KSound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> left, right;  // -1..1
    size_t frames() const { return left.size(); }
};

std::string audioPath(const std::string &name) { return std::string(ZIMZAM_DATA_DIR) + "/audio/" + name; }

// Decodes a file as the game does: its format as the music stream reads it, its sound as
// the sample loader decodes it whole (16-bit big-endian).
Decoded decode(const std::string &name) {
    Decoded d;
    const std::string path = audioPath(name);
    KSound stream;
    if (!stream.loadStream(path.c_str())) {
        ADD_FAILURE() << name << " does not open as a music stream";
        return d;
    }
    d.channels = stream._streamFormat.channels;
    d.rate = long(stream._streamFormat.samplesPerSec);
    KSound sample;
    if (!sample.loadSample(path.c_str(), 100, false, 1)) {
        ADD_FAILURE() << name << " does not load as a sample";
        return d;
    }
    const uint8_t *bytes = sample._bufferData[0];
    const size_t frameBytes = size_t(2 * std::max(d.channels, 1));
    for (size_t at = 0; at + frameBytes <= sample._bufferBytes; at += frameBytes) {
        auto read = [&](size_t channel) {
            const uint8_t *p = bytes + at + 2 * channel;
            return int16_t(uint16_t(p[0] << 8 | p[1])) / 32768.0f;
        };
        d.left.push_back(read(0));
        d.right.push_back(read(size_t(d.channels) - 1));
    }
    return d;
}

double rms(const Decoded &d, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(d.left[i]) * d.left[i] + double(d.right[i]) * d.right[i];
    return to > from ? std::sqrt(sum / (2.0 * double(to - from))) : 0.0;
}

double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// The loudest stretch of `window` frames: how loud a short effect sounds.
double loudestWindow(const Decoded &d, size_t window) {
    double best = 0.0;
    for (size_t start = 0; start + window <= d.frames(); start += window / 4) best = std::max(best, rms(d, start, start + window));
    return best;
}

struct SoundFile {
    const char *name;
    double minSeconds, maxSeconds;
};

const SoundFile effects[] = {{"click.ogg", 0.01, 0.1},   {"clear.ogg", 0.5, 1.0},     {"cloud.ogg", 0.3, 0.7},
                             {"undo.ogg", 0.15, 0.5},   {"redo.ogg", 0.15, 0.5},     {"shutter.ogg", 0.1, 0.4},
                             {"nopicture.ogg", 0.3, 0.8}, {"cardcheer.ogg", 1.0, 2.0},
                             {"pageturn.ogg", 0.1, 0.5},  {"bringback.ogg", 0.4, 1.0},  {"binarm.ogg", 0.3, 0.8},
                             {"trash.ogg", 0.4, 1.0},     {"hello.ogg", 0.4, 1.0}};
const SoundFile tunes[] = {{"musicintro.ogg", 45, 120}, {"game2.ogg", 45, 120}, {"game3.ogg", 45, 120},
                           {"rest.ogg", 45, 120}};

std::vector<SoundFile> everySound() {
    std::vector<SoundFile> all(std::begin(effects), std::end(effects));
    all.insert(all.end(), std::begin(tunes), std::end(tunes));
    return all;
}

// Default levels: effects 81 % and music 72 % of the full level; the music object plays at
// its own 80, the click, cloud, undo and redo sounds load at 100, the clear sound is set to
// 50 and the cloud sound to 20 before each play.
constexpr double kEffectsLevel = 0.81, kMusicLevel = 0.72 * 0.80;

// The sound channels are mixed by hand, so no sound device is needed.
class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override { HostAudio::setManualMixing(true); }
};

TEST_F(GeneratedSounds, EveryFileDecodesAtTheGamesRateWithALengthThatSuitsIt) {
    for (const SoundFile &file : everySound()) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        const double seconds = double(d.frames()) / 44100.0;
        EXPECT_GE(seconds, file.minSeconds);
        EXPECT_LE(seconds, file.maxSeconds);
    }
}

TEST_F(GeneratedSounds, NoSampleComesWithinOneDecibelOfFullScale) {
    const double ceiling = std::pow(10.0, -1.0 / 20.0);
    for (const SoundFile &file : everySound()) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 0u);
        float peak = 0.0f;
        for (size_t i = 0; i < d.frames(); ++i) peak = std::max({peak, std::fabs(d.left[i]), std::fabs(d.right[i])});
        EXPECT_LE(peak, ceiling) << "peak " << db(peak) << " dBFS";
        EXPECT_GT(db(peak), -20.0) << "far too quiet to be heard";
    }
}

TEST_F(GeneratedSounds, TheTunesAreStereoAndWithinTwoDecibelsOfOneAnother) {
    std::vector<double> loudness;
    for (const SoundFile &file : tunes) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 0u);
        loudness.push_back(db(rms(d, 0, d.frames())));
        double difference = 0.0;
        for (size_t i = 0; i < d.frames(); ++i) difference += std::fabs(d.left[i] - d.right[i]);
        EXPECT_GT(difference / double(d.frames()), 1e-3) << "left and right are the same";
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*loudest - *quietest, 2.0) << "loudest " << *loudest << " dB, quietest " << *quietest << " dB";
}

TEST_F(GeneratedSounds, EachEffectStandsOutOverTheMusicAtTheDefaultVolumes) {
    double loudestMusic = -1e9;
    for (const SoundFile &file : tunes) {
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 0u);
        loudestMusic = std::max(loudestMusic, db(rms(d, 0, d.frames()) * kMusicLevel));
    }
    const struct {
        const char *name;
        double ownVolume;
    } played[] = {{"click.ogg", 1.0},   {"clear.ogg", 0.5}, {"cloud.ogg", 0.2},    {"undo.ogg", 1.0},
                  {"redo.ogg", 1.0},    {"shutter.ogg", 1.0}, {"nopicture.ogg", 1.0},
                  {"cardcheer.ogg", 1.0}, {"pageturn.ogg", 1.0}, {"bringback.ogg", 1.0},
                  {"binarm.ogg", 1.0},    {"trash.ogg", 1.0},    {"hello.ogg", 1.0}};
    for (const auto &effect : played) {
        SCOPED_TRACE(effect.name);
        const Decoded d = decode(effect.name);
        ASSERT_GT(d.frames(), 0u);
        const double heard = db(loudestWindow(d, std::min<size_t>(d.frames(), 2205)) * effect.ownVolume * kEffectsLevel);
        EXPECT_GE(heard, loudestMusic + 3.0) << "effect " << heard << " dB against music " << loudestMusic << " dB";
    }
}

TEST_F(GeneratedSounds, EffectsSoundTheMomentTheyArePlayed) {
    for (const SoundFile &file : effects) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 882u);
        const double early = rms(d, 0, 882);  // the first 20 ms
        EXPECT_GT(early, loudestWindow(d, 882) * 0.25) << "the sound starts late";
    }
}

TEST_F(GeneratedSounds, EveryTuneLoopsWithoutABumpOrAGap) {
    for (const SoundFile &file : tunes) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 44100u);
        const size_t n = d.frames();

        // The step from the last frame to the first is no bigger than the steps between
        // neighbouring frames just before and after the seam.
        float largestStep = 0.01f;
        for (size_t i = 1; i < 441; ++i) {
            largestStep = std::max({largestStep, std::fabs(d.left[i] - d.left[i - 1]), std::fabs(d.right[i] - d.right[i - 1]),
                                    std::fabs(d.left[n - i] - d.left[n - i - 1]), std::fabs(d.right[n - i] - d.right[n - i - 1])});
        }
        EXPECT_LE(std::fabs(d.left[0] - d.left[n - 1]), largestStep);
        EXPECT_LE(std::fabs(d.right[0] - d.right[n - 1]), largestStep);

        // The music runs right up to the seam and on from it: no silent stretch either side.
        const double whole = db(rms(d, 0, n));
        EXPECT_GT(db(rms(d, n - 4410, n)), whole - 12.0) << "the end fades out";
        EXPECT_GT(db(rms(d, 0, 4410)), whole - 12.0) << "the start fades in";
    }
}

TEST_F(GeneratedSounds, EveryTunePlaysOnFromItsStartAfterItsEndWithAtMostOneSilentFrame) {
    for (const SoundFile &file : tunes) {
        SCOPED_TRACE(file.name);
        const size_t n = decode(file.name).frames();
        ASSERT_GT(n, 44100u);
        KSound music;
        ASSERT_TRUE(music.loadStream(audioPath(file.name).c_str()));
        music.playStream(true);
        // Hear the whole tune and a tenth of a second of its second time round.
        const size_t after = 4410;
        std::vector<int16_t> out(2 * (n + 1024 + after));
        for (size_t done = 0; done < out.size() / 2;) {
            const int chunk = int(std::min<size_t>(4096, out.size() / 2 - done));
            HostAudio::mix(out.data() + 2 * done, chunk);
            done += size_t(chunk);
        }
        music.stopStream();

        // The second time round sounds exactly like the first; find how many silent
        // frames the player put between them.
        auto restartsAt = [&](size_t at) {
            return std::equal(out.begin(), out.begin() + long(2 * after), out.begin() + long(2 * at));
        };
        size_t gap = 0;
        while (gap <= 1024 && !restartsAt(n + gap)) ++gap;
        ASSERT_LE(gap, 1024u) << "the tune does not start again from its beginning";
        EXPECT_LE(gap, 1u) << "silent frames between the end and the start";
    }
}

TEST_F(GeneratedSounds, TheGeneratorWritesTheSameFilesEveryTime) {
    testsupport::TempDir dir;
    const std::string command =
        testsupport::builtProgram(std::string(ZIMZAM_BINARY_DIR) + "/tools/soundgen/soundgen") + " " + dir.path();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const SoundFile &file : everySound()) {
        SCOPED_TRACE(file.name);
        const auto fresh = testsupport::readBytes(dir.file(file.name));
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == testsupport::readBytes(std::string(ZIMZAM_DATA_DIR) + "/audio/" + file.name));
    }
}

}  // namespace
