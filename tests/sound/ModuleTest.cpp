// Tracker modules rendered by DUMB through the double buffer, heard through the host
// mixer by hand.
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using soundtest::mixFrames;

namespace {

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostAudio::setManualMixing(true);
        modPath = dir.file("tiny.mod");
        testsupport::writeBytes(modPath, testsupport::makeMod());
    }

    static bool silent(const std::vector<int16_t> &out) {
        return std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; });
    }

    testsupport::TempDir dir;
    std::string modPath;
};

}  // namespace

TEST_F(ModuleTest, LoadedModuleIsPreparedAsStereo44100) {
    KSound sound;
    ASSERT_TRUE(sound.loadModule(modPath.c_str()));
    EXPECT_EQ(KSound::kindModule, sound._kind);
    EXPECT_NE(nullptr, sound._duh);
    EXPECT_NE(nullptr, sound._sigRenderer);
    EXPECT_EQ(2, sound._streamFormat.channels);
    EXPECT_EQ(44100u, sound._streamFormat.samplesPerSec);
    EXPECT_EQ(176400u, sound._streamFormat.avgBytesPerSec);
    EXPECT_EQ(&sound._streamFormat, sound._waveFormat);
    EXPECT_EQ(4096u, sound._bufferBytes);
    // The first buffer already holds the loud square wave of order 0.
    EXPECT_TRUE(std::any_of(sound._bufferData[0], sound._bufferData[0] + 4096, [](uint8_t v) { return v != 0; }));
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(silent(mixFrames(1024)));
}

TEST_F(ModuleTest, ModuleWithoutLoopStopsAtItsFirstLoopAndStartsAgainFromOrderZero) {
    KSound sound;
    ASSERT_TRUE(sound.loadModule(modPath.c_str()));
    sound.setVolume(100);
    sound.playModule(false);
    EXPECT_TRUE(sound.isPlaying());
    std::vector<int16_t> first = mixFrames(1024);
    EXPECT_FALSE(silent(first));
    // The song lasts 3528 frames; once it loops back the channel falls silent.
    std::vector<int16_t> rest = mixFrames(10 * 1024);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(sound._stopRequested);
    EXPECT_TRUE(silent(std::vector<int16_t>(rest.begin() + 2 * 5 * 1024, rest.end())));

    sound.playModule(false);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(first, mixFrames(1024));
}

TEST_F(ModuleTest, LoopingModuleKeepsPlaying) {
    KSound sound;
    ASSERT_TRUE(sound.loadModule(modPath.c_str()));
    sound.playModule(true);
    mixFrames(20 * 1024);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(silent(mixFrames(4096)));
    sound.stopModule();
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(silent(mixFrames(4096)));
}

TEST_F(ModuleTest, OrdersAreHeardInTurn) {
    // Order 0 is loud, order 1 quiet: the peak of each half-song tells them apart.
    KSound sound;
    ASSERT_TRUE(sound.loadModule(modPath.c_str()));
    sound.setVolume(100);
    sound.playModule(true);
    std::vector<int16_t> out = mixFrames(3528 * 2);
    auto peak = [&](int from, int to) {
        int best = 0;
        for (int i = 2 * from; i < 2 * to; i++)
            best = std::max(best, std::abs(static_cast<int>(out[i])));
        return best;
    };
    // The song is about 3500 frames long; the renderer glides between the orders.
    int order0 = peak(200, 1500);
    int order1 = peak(2600, 3200);
    int order0Again = peak(3700, 4800);
    EXPECT_GT(order0, 2 * order1);
    EXPECT_GT(order1, 0);
    EXPECT_GT(order0Again, 2 * order1);
}

TEST_F(ModuleTest, FilesThatAreNoModuleFailQuietly) {
    std::vector<uint8_t> mod = testsupport::makeMod();
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty.mod", {}},
        {"text.xm", {'E', 'x', 't', 'e', 'n', 'd', 'e', 'd', ' ', 'n', 'o', 't', '\n'}},
        {"cut.mod", std::vector<uint8_t>(mod.begin(), mod.begin() + 600)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        testsupport::writeBytes(path, c.bytes);
        KSound sound;
        EXPECT_FALSE(sound.loadModule(path.c_str()));
        EXPECT_EQ(nullptr, sound._duh);
        EXPECT_EQ(0, HostAudio::openChannelCount());
        EXPECT_STREQ("", sound._errorText);
        sound.playModule(false);
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST_F(ModuleTest, ModuleWithItsPatternsCutShortPlaysSafely) {
    std::vector<uint8_t> mod = testsupport::makeMod();
    mod.resize(1084 + 1024 + 100);  // the second pattern and the samples are cut off
    std::string path = dir.file("torn.mod");
    testsupport::writeBytes(path, mod);
    KSound sound;
    if (sound.loadModule(path.c_str())) {
        sound.playModule(false);
        mixFrames(20 * 1024);
    }
    SUCCEED();
}

TEST_F(ModuleTest, DestroyingAPlayingModuleWhileTheAudioThreadRendersIt) {
    // A song of 40 ms, so that it often loops back while the rounds run.
    std::string shortSong = dir.file("short.mod");
    testsupport::writeBytes(shortSong, testsupport::makeMod(4, 1));
    {
        soundtest::AudioThread audio;
        for (int round = 0; round < 30; round++) {
            auto music = std::make_unique<KSound>();
            ASSERT_TRUE(music->loadModule(shortSong.c_str()));
            // Without loop the renderer is replaced from inside its own loop callback.
            music->playModule(round % 3 == 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(5 * (round % 10)));
            if (round % 4 == 0)
                music->playModule(false);
        }
    }
    EXPECT_EQ(0, HostAudio::openChannelCount());
}
