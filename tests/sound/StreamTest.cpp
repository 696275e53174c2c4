// Ogg Vorbis streams through the double buffer, heard through the host mixer by hand.
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

using soundtest::heard;
using soundtest::mixFrames;

namespace {

// Fixture for Ogg streams, which are refilled while they play. Mixing by hand makes each buffer
// switch fall at a known frame: a buffer of 4096 bytes is 1024 stereo frames.
class StreamTest : public ::testing::Test {
protected:
    void SetUp() override { HostAudio::setManualMixing(true); }

    // The two channels carry different sine waves, so swapped channels would not match the
    // reference.
    std::string stereoOgg(const char *name, int frames) {
        std::string path = dir.file(name);
        testsupport::writeOgg(path, 2, 44100, frames, [](int frame, int channel) {
            return 0.6f * std::sin(frame * (channel ? 0.031f : 0.047f));
        });
        return path;
    }

    // Checks that out (from its first frame) is the big-endian PCM `pcm` heard at `level`.
    static void expectHeard(const std::vector<int16_t> &out, const std::vector<uint8_t> &pcm, int level) {
        // Each output value needs two bytes of pcm, so this keeps the loop from reading past its
        // end. A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_LE(out.size() * 2, pcm.size());
        for (size_t i = 0; i < out.size(); i++)
            ASSERT_EQ(heard(&pcm[2 * i], level), out[i]) << "sample " << i;
    }

    testsupport::TempDir dir;
};

}  // namespace

// The position stays within 0 to the image size of 100. A target past the end stops at 100, one
// before the start fails with -1 and moves nothing, and an unknown whence returns 0 and moves
// nothing either.
TEST_F(StreamTest, MemorySeekAndReadStayInsideTheImage) {
    KSound sound;
    std::vector<uint8_t> bytes(100);
    for (int i = 0; i < 100; i++)
        bytes[i] = static_cast<uint8_t>(i);
    testsupport::writeBytes(dir.file("image"), bytes);
    ASSERT_EQ(100, sound.readFileToMemory(dir.file("image").c_str()));
    struct Case {
        uint32_t from;
        int whence;
        long offset;
        int result;
        uint32_t to;
    } cases[] = {
        {0, SEEK_END, -10, 0, 90}, {0, SEEK_SET, 150, 0, 100}, {50, SEEK_CUR, 5, 0, 55},
        {50, SEEK_CUR, 80, 0, 100}, {50, SEEK_CUR, -20, 0, 30}, {50, SEEK_END, 4, 0, 100},
        {50, SEEK_CUR, -60, -1, 50}, {50, 7, 5, 0, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.whence << " " << c.offset);
        // Set directly, so that no case depends on where the one before it ended.
        sound._memPos = c.from;
        EXPECT_EQ(c.result, KSound::memSeek(&sound, c.offset, c.whence));
        EXPECT_EQ(c.to, sound._memPos);
        EXPECT_EQ(static_cast<long>(c.to), KSound::memTell(&sound));
    }

    uint8_t out[32] = {};
    sound._memPos = 90;
    // Only ten bytes are left from position 90, so the read is cut short and the next one returns
    // 0.
    EXPECT_EQ(10u, KSound::memRead(out, 1, 20, &sound));
    EXPECT_EQ(90, out[0]);
    EXPECT_EQ(99, out[9]);
    EXPECT_EQ(100u, sound._memPos);
    EXPECT_EQ(0u, KSound::memRead(out, 1, 20, &sound));
    sound._memPos = 0;
    // The result counts bytes, not items: six items of four bytes give 24 where fread would return
    // 6.
    EXPECT_EQ(24u, KSound::memRead(out, 4, 6, &sound));
    EXPECT_EQ(24u, sound._memPos);
    EXPECT_EQ(-1, KSound::memSeek(nullptr, 0, SEEK_SET));
    EXPECT_EQ(-1, KSound::memTell(nullptr));
    // Without a sound the result is -1 converted to size_t, which is the largest value, so callers
    // can't test for it with a signed comparison.
    EXPECT_EQ(static_cast<size_t>(-1), KSound::memRead(out, 1, 1, nullptr));
}

TEST_F(StreamTest, LoadedStreamIsPreparedAndSilent) {
    std::string path = stereoOgg("music.ogg", 20000);
    std::vector<uint8_t> pcm = soundtest::decodeOggBigEndian(path);
    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    EXPECT_EQ(KSound::kindStream, sound._kind);
    EXPECT_EQ(2, sound._streamFormat.channels);
    EXPECT_EQ(44100u, sound._streamFormat.samplesPerSec);
    // 44100 frames * 2 channels * 2 bytes.
    EXPECT_EQ(176400u, sound._streamFormat.avgBytesPerSec);
    EXPECT_EQ(4, sound._streamFormat.blockAlign);
    EXPECT_EQ(20, sound._streamFormat.extraSize);
    EXPECT_EQ(4096u, sound._bufferBytes);
    // Loading already decodes the first 8192 bytes, half into each buffer, yet nothing is heard
    // until playStream.
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.begin() + 4096, sound._bufferData[0]));
    EXPECT_TRUE(std::equal(pcm.begin() + 4096, pcm.begin() + 8192, sound._bufferData[1]));
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(0, mixFrames(2048)[0]);
}

TEST_F(StreamTest, LoopingStreamContinuesFromItsStartAfterTheSilentRestOfItsLastBuffer) {
    std::string path = stereoOgg("loop.ogg", 2205);
    std::vector<uint8_t> pcm = soundtest::decodeOggBigEndian(path);
    ASSERT_EQ(8820u, pcm.size());
    // One turn of the loop: the music, then silence to the end of its last buffer.
    std::vector<uint8_t> turn = pcm;
    // 2205 frames are 8820 bytes: two full buffers and 628 bytes of a third. The zeros fill that
    // third buffer up to 12288 bytes, because the next turn starts only at a buffer switch.
    turn.resize(3 * 4096, 0);
    std::vector<uint8_t> expected;
    for (int i = 0; i < 3; i++)
        expected.insert(expected.end(), turn.begin(), turn.end());

    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    sound.setVolume(100);
    sound.playStream(true);
    std::vector<int16_t> out;
    // Chunks of 1000 frames don't line up with buffers of 1024, so the switches fall inside the
    // chunks. The 9000 frames mixed stay within the 9216 that three turns provide.
    for (int chunk = 0; chunk < 9; chunk++) {
        std::vector<int16_t> part = mixFrames(1000);
        out.insert(out.end(), part.begin(), part.end());
    }
    expectHeard(out, expected, 255);
    EXPECT_TRUE(sound.isPlaying());
}

TEST_F(StreamTest, LaterTurnsOfALoopArePlayedFromTheFirstTurnsDecodingAndSoundTheSame) {
    // Decoding is most of what a game resting on a menu costs: after one turn the file is
    // not decoded again, neither by the loop nor by playing the tune again from its start.
    // The file's image is wiped after the first turn to show it.
    std::string path = stereoOgg("tune.ogg", 2205);
    std::vector<uint8_t> turn = soundtest::decodeOggBigEndian(path);
    turn.resize(3 * 4096, 0);
    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    sound.setVolume(100);
    sound.playStream(true);
    // Exactly one turn: three buffers of 1024 frames.
    expectHeard(mixFrames(3 * 1024), turn, 255);
    // The image is overwritten in place, not released, so _memData and _memSize stay as they were.
    // Anything decoded from it from here on could not match the reference.
    std::memset(sound._memData, 0, sound._memSize);
    expectHeard(mixFrames(3 * 1024), turn, 255);
    // Plays again from the start while the stream is still playing, with the image already wiped.
    sound.playStream(true);
    expectHeard(mixFrames(3 * 1024), turn, 255);
    EXPECT_TRUE(sound.isPlaying());
}

TEST_F(StreamTest, StreamWithoutLoopStopsByItselfAndPlaysAgainFromTheStart) {
    std::string path = stereoOgg("once.ogg", 6000);
    std::vector<uint8_t> pcm = soundtest::decodeOggBigEndian(path);
    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    sound.setVolume(100);
    sound.playStream(false);
    // 6000 frames: five whole buffers are heard, then the channel falls silent.
    std::vector<int16_t> out = mixFrames(12 * 1024);
    // Five buffers are 5120 frames, or 20480 of the 24000 bytes of music. The 880 frames left over
    // would only partly fill a sixth buffer, and they are not compared.
    expectHeard(std::vector<int16_t>(out.begin(), out.begin() + 2 * 5 * 1024), pcm, 255);
    EXPECT_FALSE(sound._playing);
    EXPECT_FALSE(sound.isPlaying());
    // Silence is required from frame 8192 on; frames 5120 to 8191 are deliberately not looked at.
    for (size_t i = 2 * 8 * 1024; i < out.size(); i++)
        ASSERT_EQ(0, out[i]);

    sound.playStream(false);
    EXPECT_TRUE(sound.isPlaying());
    // The second play must match the reference from its first byte, so nothing of the first run's
    // position or buffers may remain.
    expectHeard(mixFrames(2048), pcm, 255);
}

TEST_F(StreamTest, MusicLevelChangeIsHeardFromTheNextBufferSwitch) {
    std::string path = stereoOgg("level.ogg", 20000);
    std::vector<uint8_t> pcm = soundtest::decodeOggBigEndian(path);
    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    sound.setVolume(100);
    sound.playStream(true);
    expectHeard(mixFrames(512), pcm, 255);
    // Set halfway through the first buffer. The other 512 frames of it keep level 255, and the
    // next buffer is heard at half, 127.
    KSound::setGlobalVolumes(50, -1);
    expectHeard(mixFrames(512), std::vector<uint8_t>(pcm.begin() + 2048, pcm.end()), 255);
    expectHeard(mixFrames(1024), std::vector<uint8_t>(pcm.begin() + 4096, pcm.end()), 127);
    // Falls exactly on a switch, after 2048 frames. Own volume 20 and music volume 50 combine to
    // 10 percent, or 25.
    sound.setVolume(20);
    expectHeard(mixFrames(1024), std::vector<uint8_t>(pcm.begin() + 8192, pcm.end()), 25);
}

TEST_F(StreamTest, StopStreamSilencesAndClearsBothBuffers) {
    std::string path = stereoOgg("stop.ogg", 20000);
    KSound sound;
    ASSERT_TRUE(sound.loadStream(path.c_str()));
    sound.playStream(true);
    // Stops inside the second buffer, after both have been in use.
    mixFrames(1500);
    sound.stopStream();
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(sound._stopRequested);
    // Both buffers have to be zero, so that no remainder of the music can be heard if a buffer is
    // played again.
    for (int b = 0; b < 2; b++)
        EXPECT_TRUE(std::all_of(sound._bufferData[b], sound._bufferData[b] + 4096, [](uint8_t v) { return v == 0; }));
    for (int16_t s : mixFrames(4096))
        ASSERT_EQ(0, s);
}

TEST_F(StreamTest, FilesThatAreNotOggVorbisFailOrPlaySafely) {
    // A valid file of 20000 frames, from which the cut cases are taken.
    std::vector<uint8_t> ogg = testsupport::readBytes(stereoOgg("whole.ogg", 20000));
    std::vector<uint8_t> wav = testsupport::makeWav(1, 44100, 16, {1, 2, 3, 4});
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
        bool mayLoad;
    } cases[] = {
        {"text.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'}, false},
        {"empty.ogg", {}, false},
        {"wave.ogg", wav, false},
        {"headers-only.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 200), false},
        {"half.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + ogg.size() / 2), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        testsupport::writeBytes(path, c.bytes);
        KSound sound;
        bool loaded = sound.loadStream(path.c_str());
        // Half a file has intact headers but ends early, so its load may go either way. The other
        // cases must fail and leave no channel open.
        if (!c.mayLoad) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(0, HostAudio::openChannelCount());
        }
        sound.playStream(false);
        // Playing has to agree with the load result: a stream that loaded starts, one that failed
        // stays silent.
        EXPECT_EQ(loaded, sound.isPlaying());
        // 20480 frames are more than the whole uncut file lasts, so even the half file must have
        // ended by itself.
        mixFrames(20 * 1024);
        EXPECT_FALSE(sound.isPlaying());
    }
    KSound missing;
    EXPECT_FALSE(missing.loadStream(dir.file("absent.ogg").c_str()));
}

TEST_F(StreamTest, DestroyingAPlayingStreamWhileTheAudioThreadRefillsIt) {
    std::string path = stereoOgg("busy.ogg", 30000);
    {
        // Declared outside the loop, so the thread goes on mixing while each sound is loaded,
        // played and destroyed.
        soundtest::AudioThread audio;
        for (int round = 0; round < 30; round++) {
            auto music = std::make_unique<KSound>();
            ASSERT_TRUE(music->loadStream(path.c_str()));
            music->playStream(round % 2 == 0);
            // Waits of 0 to 1800 microseconds let the destruction land at different points of the
            // playback and its refills.
            std::this_thread::sleep_for(std::chrono::microseconds(300 * (round % 7)));
            // Each third round also changes the music level while the other thread may be
            // switching buffers.
            if (round % 3 == 0)
                KSound::setGlobalVolumes(round % 100, -1);
        }
    }
    // Read after the audio thread has been joined; a channel left behind by one of the 30 rounds
    // would show here.
    EXPECT_EQ(0, HostAudio::openChannelCount());
}
