// Sounds through the real SDL audio device (the tests run with SDL's dummy driver).
#include "HostAudio.h"
#include "KSound.h"
#include "SoundFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// Waits up to five seconds for the sound to stop by itself.
bool endsWithin5Seconds(KSound &sound) {
    // 500 polls 10 ms apart make the five seconds; a sound that stops sooner ends the wait at
    // once.
    for (int i = 0; i < 500; i++) {
        if (!sound.isPlaying())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(AudioDeviceTest, SampleAndStreamPlayToTheirEndOnTheDevice) {
    testsupport::TempDir dir;
    // 4410 mono frames of two bytes each, a tenth of a second at 44100 Hz.
    std::vector<uint8_t> data(2 * 4410, 0x10);
    std::string wav = dir.file("beep.wav");
    testsupport::writeBytes(wav, testsupport::makeWav(1, 44100, 16, data));
    std::string ogg = dir.file("tune.ogg");
    // 13230 frames are 0.3 seconds, which the looping check below relies on.
    testsupport::writeOgg(ogg, 2, 44100, 13230, [](int frame, int) { return 0.3f * std::sin(frame * 0.05f); });

    KSound beep;
    ASSERT_TRUE(beep.loadSample(wav.c_str(), 100, false, 2));
    KSound music;
    ASSERT_TRUE(music.loadStream(ogg.c_str()));
    beep.playSample();
    music.playStream(false);
    EXPECT_TRUE(beep.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(endsWithin5Seconds(beep));
    EXPECT_TRUE(endsWithin5Seconds(music));
    // Two channels for the sample, as the last argument of loadSample asked, and one for the
    // stream; they stay open after the sounds have ended.
    EXPECT_EQ(3, HostAudio::openChannelCount());

    // Looping music keeps going on the device until it is stopped.
    music.playStream(true);
    // Twice the tune's 0.3 seconds, so without looping it would be over by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(music.isPlaying());
    music.stopStream();
    EXPECT_FALSE(music.isPlaying());
}

TEST(AudioDeviceTest, WithoutAnAudioDeviceLoadsFailAndTheGameRunsSilently) {
    // SDL picks its audio driver from this variable, and a name that matches none makes opening
    // the device fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::TempDir dir;
    std::string wav = dir.file("beep.wav");
    testsupport::writeBytes(wav, testsupport::makeWav(1, 44100, 16, {1, 2, 3, 4}));
    KSound beep;
    EXPECT_FALSE(beep.loadSample(wav.c_str(), 100, false, 1));
    // Playing and setting the volume must be harmless on a sound whose load failed.
    beep.playSample();
    beep.setVolume(40);
    EXPECT_FALSE(beep.isPlaying());
    EXPECT_EQ(0, HostAudio::openChannelCount());
}
