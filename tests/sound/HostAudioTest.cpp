// The host's sound channels, driven through the mixer by hand.
#include "HostAudio.h"
#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using soundtest::mixFrames;

namespace {

// The param2 tags of the callbacks that ran, in the order they ran; SetUp empties it before each
// test.
std::vector<intptr_t> g_calls;

void recordCall(HostSndChannel *, HostSndCommand *command) {
    g_calls.push_back(command->param2);
}

// A sound handle of `frames` frames, every sample `value` (16-bit) or `value` as stored (8-bit).
std::vector<uint8_t> makeHandle(int channels, int rate, int bits, int frames, int value) {
    // Size of the samples alone: 100 mono frames of 16 bits give 200 bytes. The handle gets
    // kHeaderRoom more, as the header shares the buffer and setupSoundHeader reports where the
    // samples begin.
    uint32_t bytes = static_cast<uint32_t>(frames * channels * bits / 8);
    std::vector<uint8_t> handle(bytes + HostAudio::kHeaderRoom, 0);
    size_t header = 0;
    // The rate is passed as 16.16 fixed point, hence the shift by 16.
    EXPECT_EQ(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), channels,
                                             static_cast<uint32_t>(rate) << 16, bits, bytes, &header));
    uint8_t *p = handle.data() + header;
    for (uint32_t i = 0; i < bytes; i += bits / 8) {
        if (bits == 8) {
            p[i] = static_cast<uint8_t>(value);
        } else {
            // 16-bit samples are stored high byte first, whatever the host's own order: 1000 is
            // 0x03E8, stored as 03 E8.
            p[i] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
            p[i + 1] = static_cast<uint8_t>(value);
        }
    }
    return handle;
}

class HostAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With mixing by hand, sounds advance by the frames a test asks of mixFrames, so results
        // can be checked to the exact frame.
        HostAudio::setManualMixing(true);
        g_calls.clear();
    }
};

// The tag travels in param2, where recordCall picks it up.
HostSndCommand callBack(intptr_t tag) {
    return HostSndCommand{HostAudio::callBackCmd, 0, tag};
}

}  // namespace

TEST_F(HostAudioTest, CallbacksRunOnlyOnceEverythingBeforeThemHasPlayed) {
    HostSndChannel *ch = HostAudio::newChannel(recordCall);
    ASSERT_NE(nullptr, ch);
    std::vector<uint8_t> first = makeHandle(1, 44100, 16, 100, 1000);
    std::vector<uint8_t> second = makeHandle(1, 44100, 16, 100, 2000);
    HostAudio::play(ch, first.data());
    HostAudio::doCommand(ch, callBack(1));
    HostAudio::play(ch, second.data());
    HostAudio::doCommand(ch, callBack(2));

    // 150 frames cover the first sound and half of the second, so callback 1, due after frame 100,
    // has run and callback 2, due after 200, has not. The output is interleaved stereo: the left
    // sample of frame n is out[2 * n].
    std::vector<int16_t> out = mixFrames(150);
    EXPECT_EQ(std::vector<intptr_t>{1}, g_calls);
    // The second sound follows the first without a gap.
    EXPECT_EQ(1000 * 256 / 256, out[2 * 99]);
    EXPECT_EQ(2000, out[2 * 100]);
    // The second sound has 50 frames left: frame 49 is its last, frame 50 is silent, and callback
    // 2 has come due.
    out = mixFrames(100);
    EXPECT_EQ((std::vector<intptr_t>{1, 2}), g_calls);
    EXPECT_EQ(2000, out[2 * 49]);
    EXPECT_EQ(0, out[2 * 50]);
    HostAudio::disposeChannel(ch);
}

TEST_F(HostAudioTest, QuietFlushAndReInitAtOnceDropPendingSoundsAndCallbacks) {
    for (uint16_t cmd : {HostAudio::quietCmd, HostAudio::flushCmd, HostAudio::reInitCmd}) {
        SCOPED_TRACE(cmd);
        g_calls.clear();
        HostSndChannel *ch = HostAudio::newChannel(recordCall);
        std::vector<uint8_t> sound = makeHandle(2, 44100, 16, 500, 3000);
        HostAudio::play(ch, sound.data());
        HostAudio::doCommand(ch, callBack(7));
        HostAudio::play(ch, sound.data());
        // Ten frames in, the command lands in the middle of the first sound, with a callback and a
        // second sound still queued behind it.
        mixFrames(10);
        HostAudio::doImmediate(ch, HostSndCommand{cmd, 0, 0});
        // 2000 frames are more than the 990 that were still to play, so anything left in the queue
        // would be heard or recorded here.
        std::vector<int16_t> out = mixFrames(2000);
        EXPECT_TRUE(g_calls.empty());
        for (int16_t s : out)
            ASSERT_EQ(0, s);
        HostAudio::disposeChannel(ch);
    }
}

TEST_F(HostAudioTest, LevelsApplyPerChannelAndSide) {
    // A level of 256 leaves samples as they are, and the result is cut to a whole number: 8000 *
    // 255 / 256 = 7968.75 gives 7968. Levels above 256 amplify: 512 doubles 8000 to 16000. A mono
    // sound goes to both sides, each with its own level.
    struct Case {
        int channels, left, right, expectLeft, expectRight;
    } cases[] = {
        {1, 256, 256, 8000, 8000}, {1, 256, 128, 8000, 4000}, {1, 0, 255, 0, 7968}, {2, 64, 512, 2000, 16000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channels * 1000 + c.left);
        HostSndChannel *ch = HostAudio::newChannel(recordCall);
        std::vector<uint8_t> sound = makeHandle(c.channels, 44100, 16, 64, 8000);
        // Both levels share one parameter: right in the upper 16 bits, left in the lower.
        HostAudio::doImmediate(ch, HostSndCommand{HostAudio::volumeCmd, 0, c.right * 65536 + c.left});
        HostAudio::play(ch, sound.data());
        std::vector<int16_t> out = mixFrames(10);
        EXPECT_EQ(c.expectLeft, out[0]);
        EXPECT_EQ(c.expectRight, out[1]);
        HostAudio::disposeChannel(ch);
    }
}

TEST_F(HostAudioTest, ChannelsAddUpAndClip) {
    HostSndChannel *a = HostAudio::newChannel(recordCall);
    HostSndChannel *b = HostAudio::newChannel(recordCall);
    std::vector<uint8_t> loud = makeHandle(1, 44100, 16, 100, 30000);
    std::vector<uint8_t> soft = makeHandle(1, 44100, 16, 200, -1000);
    HostAudio::play(a, loud.data());
    HostAudio::play(b, loud.data());
    std::vector<int16_t> out = mixFrames(1);
    // 30000 + 30000 = 60000 is held at the 16-bit maximum instead of wrapping round to a negative
    // value.
    EXPECT_EQ(32767, out[0]);
    // Quieting b drops its loud sound, while a plays on: the next frame is 30000 - 1000 = 29000.
    HostAudio::doImmediate(b, HostSndCommand{HostAudio::quietCmd, 0, 0});
    HostAudio::play(b, soft.data());
    out = mixFrames(1);
    EXPECT_EQ(29000, out[0]);
    HostAudio::disposeChannel(a);
    HostAudio::disposeChannel(b);
}

TEST_F(HostAudioTest, RateFollowsTheSoundAndItsMultiplierWithoutInterpolation) {
    // A ramp at 22050 Hz: each of its frames is heard twice at 44100 Hz, unblended.
    const int frames = 8;
    std::vector<uint8_t> handle(frames * 2 + HostAudio::kHeaderRoom, 0);
    size_t header = 0;
    ASSERT_EQ(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), 1, 22050u << 16, 16, frames * 2, &header));
    // Only the low byte of each sample is written; the high byte before it stays zero, giving 10,
    // 20 and so on up to 80.
    for (int i = 0; i < frames; i++)
        handle[header + 2 * i + 1] = static_cast<uint8_t>(10 * (i + 1));
    // The multiplier is 16.16 fixed point, 65536 being 1.0. At 22050 Hz that advances half a
    // source frame per output frame, so each is heard twice. 131072 advances a whole frame, using
    // up the eight frames and leaving two of silence; 32768 advances a quarter, so each is heard
    // four times.
    struct Case {
        uint32_t multiplier;
        std::vector<int16_t> left;
    } cases[] = {
        {65536, {10, 10, 20, 20, 30, 30, 40, 40, 50, 50}},
        {131072, {10, 20, 30, 40, 50, 60, 70, 80, 0, 0}},
        {32768, {10, 10, 10, 10, 20, 20, 20, 20, 30, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.multiplier);
        HostSndChannel *ch = HostAudio::newChannel(recordCall);
        // Set before the sound is queued, so it holds from the very first frame.
        HostAudio::doImmediate(ch, HostSndCommand{HostAudio::rateMultiplierCmd, 0, c.multiplier});
        HostAudio::play(ch, handle.data());
        std::vector<int16_t> out = mixFrames(10);
        std::vector<int16_t> left;
        for (int i = 0; i < 10; i++)
            left.push_back(out[2 * i]);
        EXPECT_EQ(c.left, left);
        HostAudio::disposeChannel(ch);
    }
}

TEST_F(HostAudioTest, EightBitSamplesAreUnsignedAroundTheMiddle) {
    HostSndChannel *ch = HostAudio::newChannel(recordCall);
    std::vector<uint8_t> high = makeHandle(1, 44100, 8, 4, 0xC0);
    std::vector<uint8_t> silent = makeHandle(1, 44100, 8, 4, 0x80);
    HostAudio::play(ch, high.data());
    HostAudio::play(ch, silent.data());
    std::vector<int16_t> out = mixFrames(8);
    // 0x80 is the zero level: 0xC0 lies 64 above it, and is scaled by 256 to 16 bits. The second
    // sound, all 0x80, therefore comes out as 0.
    EXPECT_EQ(64 * 256, out[0]);
    EXPECT_EQ(0, out[2 * 4]);
    HostAudio::disposeChannel(ch);
}

TEST_F(HostAudioTest, PausedChannelHoldsItsPlaceAndItsCallbacks) {
    HostSndChannel *ch = HostAudio::newChannel(recordCall);
    std::vector<uint8_t> sound = makeHandle(1, 44100, 16, 100, 500);
    HostAudio::play(ch, sound.data());
    HostAudio::doCommand(ch, callBack(3));
    mixFrames(60);
    HostAudio::doImmediate(ch, HostSndCommand{HostAudio::pauseCmd, 0, 0});
    // Longer than the 40 frames the sound has left, so a pause that merely muted it would use it
    // up and let the callback run.
    std::vector<int16_t> out = mixFrames(200);
    EXPECT_EQ(0, out[0]);
    EXPECT_TRUE(g_calls.empty());
    HostAudio::doImmediate(ch, HostSndCommand{HostAudio::resumeCmd, 0, 0});
    out = mixFrames(100);
    // 60 of 100 frames were heard before the pause, so the remaining 40 end at frame 39, and only
    // then does the callback run.
    EXPECT_EQ(500, out[2 * 39]);
    EXPECT_EQ(0, out[2 * 40]);
    EXPECT_EQ(std::vector<intptr_t>{3}, g_calls);
    HostAudio::disposeChannel(ch);
}

namespace {
// The channel that closeOtherChannel disposes of; it must be set before mixing starts, and is
// cleared once the channel is gone.
HostSndChannel *g_victim = nullptr;
void closeOtherChannel(HostSndChannel *, HostSndCommand *command) {
    g_calls.push_back(command->param2);
    HostAudio::disposeChannel(g_victim);
    g_victim = nullptr;
}
}  // namespace

TEST_F(HostAudioTest, ClosedChannelRunsNoProcedureEvenWhenClosedDuringMixing) {
    HostSndChannel *ch = HostAudio::newChannel(recordCall);
    // With no sound queued before it, the callback would be due at the very next mix.
    HostAudio::doCommand(ch, callBack(1));
    HostAudio::disposeChannel(ch);
    mixFrames(100);
    EXPECT_TRUE(g_calls.empty());

    // A procedure on one channel closes another whose callback is due in the same buffer.
    HostSndChannel *closer = HostAudio::newChannel(closeOtherChannel);
    g_victim = HostAudio::newChannel(recordCall);
    HostAudio::doCommand(closer, callBack(5));
    HostAudio::doCommand(g_victim, callBack(6));
    mixFrames(100);
    // A lone 5 means that the closer's callback ran first and that the mixer then passed over the
    // channel closed under it, although its own callback was already queued.
    EXPECT_EQ(std::vector<intptr_t>{5}, g_calls);
    EXPECT_EQ(1, HostAudio::openChannelCount());
    HostAudio::disposeChannel(closer);
}

// Refused in turn: six channels, 12-bit samples, a rate of zero, and 190 bytes of samples in a
// buffer of 200, which leave only ten for the header.
TEST_F(HostAudioTest, BadSoundDescriptionsAreRefused) {
    std::vector<uint8_t> handle(200);
    size_t header = 0;
    EXPECT_NE(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), 6, 44100u << 16, 16, 10, &header));
    EXPECT_NE(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), 2, 44100u << 16, 12, 10, &header));
    EXPECT_NE(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), 2, 0, 16, 10, &header));
    EXPECT_NE(0, HostAudio::setupSoundHeader(handle.data(), handle.size(), 2, 44100u << 16, 16, 190, &header));
}
