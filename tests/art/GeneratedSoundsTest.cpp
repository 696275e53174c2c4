// Checks the generated sounds and tunes as the game will play them: they decode, their
// lengths suit their use, nothing clips, the tunes sit at one loudness, the effects stand
// out over the music at the default volumes, and every tune loops without a bump or a gap.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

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

Decoded decode(const std::string &name) {
    Decoded d;
    const std::string path = std::string(ZIMZAM_DATA_DIR) + "/audio/" + name;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        ADD_FAILURE() << name << " does not open as Ogg Vorbis";
        return d;
    }
    const vorbis_info *info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    std::vector<char> buffer(4096);
    std::vector<int16_t> pcm;
    int section = 0;
    long got;
    while ((got = ov_read(&vf, buffer.data(), int(buffer.size()), 0, 2, 1, &section)) > 0) {
        const auto *samples = reinterpret_cast<const int16_t *>(buffer.data());
        pcm.insert(pcm.end(), samples, samples + got / 2);
    }
    EXPECT_EQ(got, 0) << name << " has a decoding error";
    ov_clear(&vf);
    if (d.channels < 1) return d;
    for (size_t i = 0; i + size_t(d.channels) <= pcm.size(); i += size_t(d.channels)) {
        d.left.push_back(pcm[i] / 32768.0f);
        d.right.push_back(pcm[i + size_t(d.channels) - 1] / 32768.0f);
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

const SoundFile effects[] = {{"click.ogg", 0.01, 0.1}, {"clear.ogg", 0.5, 1.0}, {"cloud.ogg", 0.3, 0.7}};
const SoundFile tunes[] = {{"musicintro.ogg", 45, 120}, {"game2.ogg", 45, 120}, {"game3.ogg", 45, 120}};

// Default levels: effects 81 % and music 72 % of the full level; the music object plays at
// its own 80, the click and cloud sounds load at 100, the clear sound is set to 50 and the
// cloud sound to 20 before each play.
constexpr double kEffectsLevel = 0.81, kMusicLevel = 0.72 * 0.80;

TEST(GeneratedSounds, EveryFileDecodesAtTheGamesRateWithALengthThatSuitsIt) {
    std::vector<SoundFile> all(std::begin(effects), std::end(effects));
    all.insert(all.end(), std::begin(tunes), std::end(tunes));
    for (const SoundFile &file : all) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        const double seconds = double(d.frames()) / 44100.0;
        EXPECT_GE(seconds, file.minSeconds);
        EXPECT_LE(seconds, file.maxSeconds);
    }
}

TEST(GeneratedSounds, NoSampleComesWithinOneDecibelOfFullScale) {
    const double ceiling = std::pow(10.0, -1.0 / 20.0);
    for (const auto *list : {&effects, &tunes}) {
        for (const SoundFile &file : *list) {
            SCOPED_TRACE(file.name);
            const Decoded d = decode(file.name);
            ASSERT_GT(d.frames(), 0u);
            float peak = 0.0f;
            for (size_t i = 0; i < d.frames(); ++i) peak = std::max({peak, std::fabs(d.left[i]), std::fabs(d.right[i])});
            EXPECT_LE(peak, ceiling) << "peak " << db(peak) << " dBFS";
            EXPECT_GT(db(peak), -20.0) << "far too quiet to be heard";
        }
    }
}

TEST(GeneratedSounds, TheTunesAreStereoAndWithinTwoDecibelsOfOneAnother) {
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

TEST(GeneratedSounds, EachEffectStandsOutOverTheMusicAtTheDefaultVolumes) {
    double loudestMusic = -1e9;
    for (const SoundFile &file : tunes) {
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 0u);
        loudestMusic = std::max(loudestMusic, db(rms(d, 0, d.frames()) * kMusicLevel));
    }
    const struct {
        const char *name;
        double ownVolume;
    } played[] = {{"click.ogg", 1.0}, {"clear.ogg", 0.5}, {"cloud.ogg", 0.2}};
    for (const auto &effect : played) {
        SCOPED_TRACE(effect.name);
        const Decoded d = decode(effect.name);
        ASSERT_GT(d.frames(), 0u);
        const double heard = db(loudestWindow(d, std::min<size_t>(d.frames(), 2205)) * effect.ownVolume * kEffectsLevel);
        EXPECT_GE(heard, loudestMusic + 3.0) << "effect " << heard << " dB against music " << loudestMusic << " dB";
    }
}

TEST(GeneratedSounds, EffectsSoundTheMomentTheyArePlayed) {
    for (const SoundFile &file : effects) {
        SCOPED_TRACE(file.name);
        const Decoded d = decode(file.name);
        ASSERT_GT(d.frames(), 882u);
        const double early = rms(d, 0, 882);  // the first 20 ms
        EXPECT_GT(early, loudestWindow(d, 882) * 0.25) << "the sound starts late";
    }
}

TEST(GeneratedSounds, EveryTuneLoopsWithoutABumpOrAGap) {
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

        // Music is refilled in buffers of 1024 stereo frames and the rest of the last one is
        // left silent before the tune starts again: the tune must fill it to within a frame.
        EXPECT_LE(1024 - n % 1024, 1u) << n << " frames";
    }
}

TEST(GeneratedSounds, TheGeneratorWritesTheSameFilesEveryTime) {
    testsupport::TempDir dir;
    const std::string command = std::string(ZIMZAM_BINARY_DIR) + "/tools/soundgen/soundgen " + dir.path();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto *list : {&effects, &tunes}) {
        for (const SoundFile &file : *list) {
            SCOPED_TRACE(file.name);
            const auto fresh = testsupport::readBytes(dir.file(file.name));
            ASSERT_FALSE(fresh.empty());
            EXPECT_TRUE(fresh == testsupport::readBytes(std::string(ZIMZAM_DATA_DIR) + "/audio/" + file.name));
        }
    }
}

}  // namespace
