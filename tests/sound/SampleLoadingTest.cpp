// Loading samples from WAV and Ogg Vorbis files the tests write themselves.
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using testsupport::makeWav;
using testsupport::writeBytes;

namespace {

// Fixture for loading samples from files written into its own temporary directory. Manual mixing
// is switched on before each test, so sound is rendered only when a test asks for frames.
class SampleLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { HostAudio::setManualMixing(true); }

    // Copies the first voice's buffer using the byte count that loading stored, so call it only
    // after a load that succeeded.
    std::vector<uint8_t> loadedBytes(const KSound &sound) {
        return std::vector<uint8_t>(sound._bufferData[0], sound._bufferData[0] + sound._bufferBytes);
    }

    // Channel 0 advances 0.05 radians a frame and channel 1 0.07, so a decode that swapped or
    // merged the channels would not match the reference.
    std::string sineOgg(const char *name, int channels, int frames) {
        std::string path = dir.file(name);
        testsupport::writeOgg(path, channels, 44100, frames,
                            [](int frame, int channel) { return 0.5f * std::sin(frame * (0.05f + 0.02f * channel)); });
        return path;
    }

    testsupport::TempDir dir;
};

// Six 8-bit samples or three 16-bit ones. The two bytes of each pair differ, so a missing or
// doubled byte swap shows up.
const std::vector<uint8_t> kData = {0x01, 0x02, 0x03, 0x04, 0x80, 0xFF};

}  // namespace

// WAV stores 16-bit samples low byte first, while the loaded buffer holds them high byte first: 01
// 02 becomes 02 01. 8-bit data has no byte order and must come through untouched. The swap depends
// on the "fmt " chunk, so both chunk orders are tried.
TEST_F(SampleLoadingTest, WavSamplesKeepEightBitAndSwapSixteenBit) {
    struct Case {
        const char *name;
        int channels, bits;
        bool fmtAfterData;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"usual order, 16-bit", 1, 16, false, {0x02, 0x01, 0x04, 0x03, 0xFF, 0x80}},
        {"fmt after data", 1, 16, true, {0x02, 0x01, 0x04, 0x03, 0xFF, 0x80}},
        {"8-bit", 2, 8, false, kData},
        {"8-bit, fmt after data", 1, 8, true, kData},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file("sample.wav");
        writeBytes(path, makeWav(c.channels, 22050, c.bits, kData, c.fmtAfterData));
        KSound sound;
        ASSERT_TRUE(sound.loadSample(path.c_str(), 100, false, 1));
        EXPECT_EQ(c.expected, loadedBytes(sound));
        EXPECT_EQ(22050, sound._sampleRate);
        EXPECT_EQ(c.bits, sound._waveFormat->bitsPerSample);
        EXPECT_EQ(c.channels, sound._waveFormat->channels);
        // A loaded sample keeps no image of its file; the bytes compared above are in the voice's
        // buffer.
        EXPECT_EQ(nullptr, sound._memData);
    }
}

TEST_F(SampleLoadingTest, WavDataLengthPastTheEndPlaysWhatTheFileHolds) {
    std::string path = dir.file("long.wav");
    // The header claims 1000000 data bytes where only six follow, so the length has to be cut to
    // what is really there.
    writeBytes(path, makeWav(1, 44100, 16, kData, false, 1000000));
    KSound sound;
    ASSERT_TRUE(sound.loadSample(path.c_str(), 100, false, 1));
    EXPECT_EQ(kData.size(), sound._bufferBytes);
    sound.playSample();
    std::vector<int16_t> out = soundtest::mixFrames(5);
    // Full volume is level 255, not 256, so 0x0201 = 513 is heard as 513 * 255 / 256 = 510.
    EXPECT_EQ(0x0201 * 255 / 256, out[0]);
    // Output is interleaved stereo, so index 4 is the left side of frame 2, the third sample.
    // 0xFF80 is -128, and the division truncates toward zero to give -127.
    EXPECT_EQ(static_cast<int16_t>(0xFF80) * 255 / 256, out[4]);
    // Frame 3 lies past the three samples the file holds.
    EXPECT_EQ(0, out[6]);
}

TEST_F(SampleLoadingTest, BrokenFilesFailWithoutOpeningChannels) {
    std::vector<uint8_t> ogg = testsupport::readBytes(sineOgg("real.ogg", 1, 4410));
    // A complete "data" chunk of two bytes, but nothing that says how to interpret them.
    std::vector<uint8_t> noFmt = {'R', 'I', 'F', 'F', 'd', 'a', 't', 'a', 2, 0, 0, 0, 1, 2};
    std::vector<uint8_t> cutFmt = makeWav(1, 44100, 16, kData);
    cutFmt.resize(30);  // the "fmt " tag is there, its fields are not
    // The tag ends the file, so there is no length field to read after it.
    std::vector<uint8_t> tagAtEnd = {'x', 'x', 'd', 'a', 't', 'a'};
    std::vector<uint8_t> emptyData = makeWav(1, 44100, 16, {});
    std::vector<uint8_t> fiveChannels = makeWav(5, 44100, 16, kData);
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty.wav", {}},
        {"tiny.wav", {'d', 'a', 't'}},
        {"tag-at-end.wav", tagAtEnd},
        {"no-fmt.wav", noFmt},
        {"cut-fmt.wav", cutFmt},
        {"empty-data.wav", emptyData},
        {"five-channels.wav", fiveChannels},
        {"text.ogg", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}},
        {"empty.ogg", {}},
        {"capitals.OGG", ogg},  // not taken as Ogg: read as a WAV, which it is not
    };
    // Two voices are asked for each time, yet a failed load must leave no channel open, and
    // playing the sound afterwards must do nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        writeBytes(path, c.bytes);
        KSound sound;
        EXPECT_FALSE(sound.loadSample(path.c_str(), 100, false, 2));
        EXPECT_EQ(0, HostAudio::openChannelCount());
        sound.playSample();
        EXPECT_FALSE(sound.isPlaying());
    }
    // One object fails twice in a row, once by the Ogg route and once by the WAV route.
    KSound missing;
    EXPECT_FALSE(missing.loadSample(dir.file("nothing-here.ogg").c_str(), 100, false, 1));
    EXPECT_FALSE(missing.loadSample(dir.file("nothing-here.wav").c_str(), 100, false, 1));
}

TEST_F(SampleLoadingTest, OggSampleIsDecodedWholeToBigEndianPcm) {
    std::string path = sineOgg("second.ogg", 2, 44100);
    KSound sound;
    ASSERT_TRUE(sound.loadSample(path.c_str(), 100, false, 1));
    // 44100 frames * 2 channels * 2 bytes = 176400, so the whole second is in the buffer.
    EXPECT_EQ(176400u, sound._bufferBytes);
    EXPECT_EQ(44100, sound._sampleRate);
    EXPECT_EQ(soundtest::decodeOggBigEndian(path), loadedBytes(sound));
}

// Each load first drops what the object held, so the open channels go from 4 to 2 and then to 0
// instead of adding up.
TEST_F(SampleLoadingTest, LoadingAgainReplacesTheSampleAndItsChannels) {
    std::string ogg = sineOgg("mono.ogg", 1, 4410);
    std::string wav = dir.file("sample.wav");
    writeBytes(wav, makeWav(1, 8000, 8, kData));
    KSound sound;
    ASSERT_TRUE(sound.loadSample(ogg.c_str(), 100, false, 4));
    EXPECT_EQ(4, HostAudio::openChannelCount());
    // 4410 mono frames of two bytes each.
    EXPECT_EQ(8820u, sound._bufferBytes);
    // Started so that the next load has to replace a sample that is being played.
    sound.playSample();
    ASSERT_TRUE(sound.loadSample(wav.c_str(), 100, false, 2));
    EXPECT_EQ(2, HostAudio::openChannelCount());
    EXPECT_EQ(kData, loadedBytes(sound));
    EXPECT_EQ(8000, sound._sampleRate);
    // A failed load still costs the object its earlier sample and channels, and the file name it
    // keeps is that of the failed attempt.
    EXPECT_FALSE(sound.loadSample(dir.file("gone.wav").c_str(), 100, false, 2));
    EXPECT_EQ(0, HostAudio::openChannelCount());
    EXPECT_STREQ(dir.file("gone.wav").c_str(), sound._fileName);
}

TEST_F(SampleLoadingTest, ReadFileToMemoryAndParseWaveBounds) {
    KSound sound;
    // The results differ: 0 for a file that can't be opened, -1 for an empty one, otherwise the
    // size in bytes.
    EXPECT_EQ(0, sound.readFileToMemory(dir.file("absent").c_str()));
    writeBytes(dir.file("empty"), {});
    EXPECT_EQ(-1, sound.readFileToMemory(dir.file("empty").c_str()));
    writeBytes(dir.file("five"), {1, 2, 3, 4, 5});
    EXPECT_EQ(5, sound.readFileToMemory(dir.file("five").c_str()));
    EXPECT_EQ(5u, sound._memSize);
    EXPECT_EQ(0u, sound._memPos);

    // The first "data" and the first "fmt " win, wherever they are.
    std::vector<uint8_t> image = makeWav(1, 11025, 8, {9, 9});
    // Appends everything after the 12-byte RIFF header once more, which gives an image with two
    // "fmt " and two "data" chunks.
    std::vector<uint8_t> twice = image;
    twice.insert(twice.end(), image.begin() + 12, image.end());
    EXPECT_EQ(2u, sound.parseWave(twice.data(), static_cast<uint32_t>(twice.size())));
    // The result points into the image passed in, not to a copy. The first payload is the last two
    // bytes of the single image; had the second chunk won, the pointer would be at twice.size() -
    // 2.
    EXPECT_EQ(twice.data() + image.size() - 2, sound._bufferData[0]);
    EXPECT_EQ(11025u, sound._waveFormat->samplesPerSec);
    EXPECT_EQ(0u, sound.parseWave(nullptr, 0));
    // Four bytes can't hold a tag together with its length.
    EXPECT_EQ(0u, sound.parseWave(twice.data(), 4));
}

TEST_F(SampleLoadingTest, MakeSoundHandleReportsAFailedDescription) {
    KSound sound;
    uint8_t *data = sound.makeSoundHandle(2, 44100, 16, 4096, 1);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(4096u, sound._bufferBytes);
    EXPECT_EQ(44100, sound._sampleRate);
    // The new buffer starts as silence.
    EXPECT_EQ(0, std::memcmp(data, std::vector<uint8_t>(4096, 0).data(), 4096));
    // Three channels are refused: the result is null and the error text is set, compared here down
    // to its trailing space.
    EXPECT_EQ(nullptr, sound.makeSoundHandle(3, 44100, 16, 16, 0));
    EXPECT_STREQ("can't create sound header ( makeSoundHandle ) ", sound._errorText);
}
