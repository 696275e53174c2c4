// Sample objects: the volume model, voices, loops and the shared set-up, heard through
// the host mixer driven by hand.
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using testsupport::makeWav;
using soundtest::mixFrames;

namespace {

// Fixture for hearing samples at exact levels. No device runs on its own, so time passes only by
// the frames a test mixes, and positions can be checked to the frame.
class SamplePlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { HostAudio::setManualMixing(true); }

    // A mono 44100 Hz WAV of `frames` frames, every sample 16384 (so a level L is heard as 64 * L).
    std::string constantWav(int frames) {
        std::vector<uint8_t> data;
        for (int i = 0; i < frames; i++) {
            // Low byte first, as WAV stores it: 00 40 is 0x4000, or 16384.
            data.push_back(0x00);
            data.push_back(0x40);
        }
        std::string path = dir.file("constant.wav");
        testsupport::writeBytes(path, makeWav(1, 44100, 16, data));
        return path;
    }

    testsupport::TempDir dir;
};

}  // namespace

// The level is own volume times effects volume, scaled to 255 and rounded down: 80 and 50 give 40
// percent, or 102. Pan lowers only the far side, so -50 leaves the left at 255 and takes the right
// to 127. An own volume of 150 is heard as 100.
TEST_F(SamplePlaybackTest, VolumeModelGivesTheLevelsHeard) {
    struct Case {
        int own, master, pan, left, right;
    } cases[] = {
        {100, 100, 0, 255, 255}, {80, 100, 0, 204, 204}, {50, 100, 0, 127, 127}, {20, 100, 0, 51, 51},
        {80, 50, 0, 102, 102},   {100, 100, -50, 255, 127}, {100, 100, 50, 127, 255}, {150, 100, 0, 255, 255},
        {100, 0, 0, 0, 0},       {100, 100, -100, 255, 0},
    };
    std::string path = constantWav(44100);
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << "/" << c.master << "/" << c.pan);
        // The global volumes are static, so they can be set before the sound exists and still
        // apply to it.
        KSound::setGlobalVolumes(100, c.master);
        KSound sound;
        ASSERT_TRUE(sound.loadSample(path.c_str(), c.own, false, 1));
        sound.setPan(c.pan);
        sound.playSample();
        std::vector<int16_t> out = mixFrames(4);
        EXPECT_EQ(64 * c.left, out[0]);
        EXPECT_EQ(64 * c.right, out[1]);
    }
}

// The two setters treat odd values differently. setVolume ignores -1, turns -5 into 0 and stores
// 150 unchanged, while setGlobalVolumes leaves a level alone for both -1 and -3 and cuts 120 and
// 200 down to 100.
TEST_F(SamplePlaybackTest, SetVolumeStoresAndTheSetGlobalVolumesRulesHold) {
    KSound sound;
    sound.setVolume(30);
    sound.setVolume(-1);
    EXPECT_EQ(30, sound._volume);
    sound.setVolume(-5);
    EXPECT_EQ(0, sound._volume);
    sound.setVolume(150);
    EXPECT_EQ(150, sound._volume);

    KSound::setGlobalVolumes(40, 60);
    KSound::setGlobalVolumes(120, -1);
    EXPECT_EQ(100, KSound::_globalMusicVolume);
    EXPECT_EQ(60, KSound::_globalSampleVolume);
    KSound::setGlobalVolumes(-3, 200);
    EXPECT_EQ(100, KSound::_globalMusicVolume);
    EXPECT_EQ(100, KSound::_globalSampleVolume);
}

TEST_F(SamplePlaybackTest, VolumeSetWhileSilentIsHeardFromTheNextPlay) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(constantWav(100).c_str(), 100, false, 1));
    sound.playSample();
    // The sample has 100 frames, so mixing 200 also plays it to its end, which the next check
    // relies on.
    EXPECT_EQ(64 * 255, mixFrames(200)[0]);
    ASSERT_FALSE(sound.isPlaying());
    sound.setVolume(50);
    // Not playing: the channel keeps its old level until the next play.
    sound.playSample();
    EXPECT_EQ(64 * 127, mixFrames(4)[0]);
    // Playing: a new volume reaches the channel at once.
    sound.setVolume(20);
    EXPECT_EQ(64 * 51, mixFrames(4)[0]);
    // A new effects level waits for the next play.
    KSound::setGlobalVolumes(-1, 50);
    EXPECT_EQ(64 * 51, mixFrames(4)[0]);
    sound.playSample();
    // 20 percent of 50 percent is 10 percent, and 255 / 10 rounds down to 25.
    EXPECT_EQ(64 * 25, mixFrames(4)[0]);
}

TEST_F(SamplePlaybackTest, VoicesRotateAndTheOldestIsCut) {
    KSound sound;
    // Volume 20 keeps the sum of three voices at 3 * 3264 = 9792. At full volume three would add
    // up to 48960, beyond 16 bits, and the voices could no longer be counted.
    ASSERT_TRUE(sound.loadSample(constantWav(1000).c_str(), 20, false, 3));
    const int one = 64 * 51;
    std::vector<int> voicesHeard;
    for (int play = 0; play < 4; play++) {
        sound.playSample();
        // The index names the voice the next play will take, so it runs 1, 2, 0, 1.
        EXPECT_EQ((play + 1) % 3, sound._nextVoice);
        // The plays start 100 frames apart and each lasts 1000, so the first mixed value divided
        // by one voice's level is the number of voices sounding.
        voicesHeard.push_back(mixFrames(100)[0] / one);
    }
    // The fourth play restarted the first voice instead of adding a fourth.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 3}), voicesHeard);
    // The first voice's restart is heard longest: frames 400 to 1300 from the start.
    std::vector<int16_t> out = mixFrames(1000);
    // This output begins at frame 400, so index 699 is frame 1099. The voices end at frames 1100,
    // 1200 and 1300, and the sum drops by one voice each time.
    EXPECT_EQ(3 * one, out[2 * 699]);  // until the second voice ends at frame 1100
    EXPECT_EQ(2 * one, out[2 * 700]);
    EXPECT_EQ(1 * one, out[2 * 800]);
    EXPECT_EQ(0, out[2 * 900]);
    EXPECT_FALSE(sound.isPlaying());

    KSound single;
    ASSERT_TRUE(single.loadSample(constantWav(1000).c_str(), 20, false, 1));
    single.playSample();
    mixFrames(600);
    single.playSample();
    out = mixFrames(1100);
    // With one voice the second play restarts it at frame 600: a full 1000 frames follow, not the
    // 400 that were left, and the level stays that of one voice.
    EXPECT_EQ(one, out[2 * 999]);
    EXPECT_EQ(0, out[2 * 1000]);
}

// Requests outside 1 to 10 are moved to the nearer limit, not refused, and one channel is opened
// for each voice.
TEST_F(SamplePlaybackTest, VoiceCountIsKeptBetweenOneAndTen) {
    std::string path = constantWav(10);
    struct Case {
        int16_t asked, voices;
    } cases[] = {{0, 1}, {-4, 1}, {1, 1}, {10, 10}, {25, 10}};
    for (const Case &c : cases) {
        KSound sound;
        ASSERT_TRUE(sound.loadSample(path.c_str(), 100, false, c.asked));
        EXPECT_EQ(c.voices, sound._voices);
        EXPECT_EQ(c.voices, HostAudio::openChannelCount());
    }
}

TEST_F(SamplePlaybackTest, LoopingSampleReplaysUntilStopped) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(constantWav(100).c_str(), 100, true, 1));
    sound.playSample();
    std::vector<int16_t> out = mixFrames(1050);
    // Ten and a half turns of 100 frames; checking each frame would expose a gap where one turn
    // meets the next.
    for (size_t i = 0; i < out.size(); i += 2)
        ASSERT_EQ(64 * 255, out[i]) << "frame " << i / 2;
    EXPECT_TRUE(sound.isPlaying());
    // Clearing the loop halfway through a turn doesn't cut the sound: the remaining 50 frames are
    // heard, then silence.
    sound.setLoop(false);
    out = mixFrames(200);
    EXPECT_EQ(64 * 255, out[2 * 49]);
    EXPECT_EQ(0, out[2 * 50]);
    EXPECT_FALSE(sound.isPlaying());

    sound.setLoop(true);
    sound.playSample();
    mixFrames(30);
    sound.stopSample();
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(0, mixFrames(10)[0]);
}

TEST_F(SamplePlaybackTest, PlaySampleFxSetsRatePanVolumeAndLoop) {
    // A 22050 Hz sample played at 44100 Hz lasts half as long; the rate stays for later plays.
    std::vector<uint8_t> data(2 * 200, 0);
    for (size_t i = 0; i < data.size(); i += 2)
        data[i + 1] = 0x40;
    std::string path = dir.file("half.wav");
    testsupport::writeBytes(path, makeWav(1, 22050, 16, data));
    KSound sound;
    ASSERT_TRUE(sound.loadSample(path.c_str(), 100, false, 1));
    sound.playSample();
    std::vector<int16_t> out = mixFrames(500);
    // 200 frames at half the output rate last 400 output frames.
    EXPECT_NE(0, out[2 * 399]);
    EXPECT_EQ(0, out[2 * 400]);

    // Full right pan silences the left side, and volume 50 gives 127 on the right. At 44100 Hz the
    // 200 frames end at output frame 200.
    sound.playSampleFx(44100, 50, 100, false);
    out = mixFrames(300);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(64 * 127, out[1]);
    EXPECT_EQ(64 * 127, out[2 * 199 + 1]);
    EXPECT_EQ(0, out[2 * 200 + 1]);
    // A plain play keeps the rate set above; at the file's own rate, frame 200 would still sound.
    sound.playSample();
    out = mixFrames(300);
    EXPECT_EQ(0, out[2 * 200 + 1]);

    sound.playSampleFx(22050, 100, 0, true);
    // 2000 output frames are five turns of 400, so only the loop can keep it playing.
    mixFrames(2000);
    EXPECT_TRUE(sound.isPlaying());
}

// Without a channel each call has to return quietly. setPan and setLoop don't even store their
// values here, unlike setVolume, which keeps its value on a sound that was never loaded.
TEST_F(SamplePlaybackTest, OperationsOnAnUnloadedSoundDoNothing) {
    KSound sound;
    EXPECT_FALSE(sound.loadSample(dir.file("missing.wav").c_str(), 100, false, 1));
    sound.playSample();
    sound.playSampleFx(44100, 100, 0, true);
    sound.setPan(50);
    sound.setLoop(true);
    sound.setFrequency(22050);
    sound.pause();
    sound.resume();
    sound.stopSample();
    sound.playStream(true);
    sound.playModule(true);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(0, sound._pan);
    EXPECT_FALSE(sound._loop);
    EXPECT_EQ(0, HostAudio::openChannelCount());
    EXPECT_EQ(0, mixFrames(10)[0]);
}

TEST_F(SamplePlaybackTest, PauseAndResumeHoldTheFirstChannel) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(constantWav(300).c_str(), 100, false, 1));
    sound.playSample();
    mixFrames(100);
    sound.pause();
    EXPECT_FALSE(sound.isPlaying());
    // The pause outlasts the 300-frame sample, so the sound can only go on afterwards if its
    // position was held.
    EXPECT_EQ(0, mixFrames(500)[0]);
    sound.resume();
    EXPECT_TRUE(sound.isPlaying());
    std::vector<int16_t> out = mixFrames(300);
    // 100 frames were heard before the pause, so exactly 200 remain.
    EXPECT_NE(0, out[2 * 199]);
    EXPECT_EQ(0, out[2 * 200]);
}

TEST_F(SamplePlaybackTest, SharedSetUpFollowsTheInstanceCount) {
    // Counts on no other KSound being alive in the process.
    EXPECT_EQ(0, KSound::_instanceCount);
    {
        KSound first;
        EXPECT_EQ(1, KSound::_instanceCount);
        EXPECT_EQ(&KSound::sampleDoneProc, KSound::_sampleProc);
        {
            KSound second;
            EXPECT_EQ(2, KSound::_instanceCount);
        }
        // The callbacks are shared, so destroying the second sound must not release them while the
        // first remains; they go with the last one.
        EXPECT_EQ(&KSound::streamBufferProc, KSound::_streamProc);
    }
    EXPECT_EQ(0, KSound::_instanceCount);
    EXPECT_EQ(nullptr, KSound::_sampleProc);
    EXPECT_EQ(nullptr, KSound::_moduleProc);
    // A new first instance has to create the callbacks again.
    auto again = std::make_unique<KSound>();
    EXPECT_EQ(&KSound::moduleBufferProc, KSound::_moduleProc);
    // The module library works again after its shutdown.
    std::string path = dir.file("tiny.mod");
    testsupport::writeBytes(path, testsupport::makeMod());
    EXPECT_TRUE(again->loadModule(path.c_str()));
}
