// Sound channels on one SDL audio device (44100 Hz, 16-bit stereo), opened when the
// first channel is made. Each channel plays its queue of PCM buffers and commands in
// order; a callback command runs the channel's completion procedure on the audio thread
// once everything queued before it has played. Quiet and flush given at once drop what
// is pending, callbacks included; once a channel is closed none of its procedures runs.
#pragma once

#include <cstddef>
#include <cstdint>

struct HostSndChannel;

// A command: number, 16-bit parameter and a pointer-wide parameter (the owner's object
// for a callback, levels or a 16.16 multiplier otherwise).
struct HostSndCommand {
    uint16_t cmd;
    int16_t param1;
    intptr_t param2;
};

using HostSndCallBack = void (*)(HostSndChannel *channel, HostSndCommand *command);

class HostAudio {
public:
    enum : uint16_t {
        quietCmd = 3,           // stop the sound now playing
        flushCmd = 4,           // drop everything still queued
        reInitCmd = 5,          // reset the channel (stop, drop the queue, unpause)
        pauseCmd = 11,
        resumeCmd = 12,
        callBackCmd = 13,       // run the completion procedure
        volumeCmd = 46,         // param2 = right level * 65536 + left level, 256 = full
        rateMultiplierCmd = 86  // param2 = 16.16 multiplier of the sound's own rate
    };

    static const int kOutputRate = 44100;
    static const int kDeviceFrames = 1024;
    // Room a sound header needs in front of its sample bytes.
    static const size_t kHeaderRoom = 100;

    // Opens a stereo channel without interpolation whose completion procedure is proc.
    // Null when no audio device can be opened.
    static HostSndChannel *newChannel(HostSndCallBack proc);
    // Stops the channel at once and closes it; none of its procedures runs afterwards.
    static void disposeChannel(HostSndChannel *channel);
    // Queues the sound described at the start of handle (see setupSoundHeader).
    static void play(HostSndChannel *channel, const uint8_t *handle);
    // Appends a command to the channel's queue.
    static void doCommand(HostSndChannel *channel, const HostSndCommand &command);
    // Performs a command now, ahead of the queue.
    static void doImmediate(HostSndChannel *channel, const HostSndCommand &command);

    // Writes the description of uncompressed PCM (channels 1 or 2, rate as 16.16 Hz,
    // 8-bit unsigned or 16-bit signed big-endian samples, byte count) at the start of
    // handle and gives its length; the sample bytes follow right behind it. Returns 0,
    // or -1 when the description cannot be made.
    static int setupSoundHeader(uint8_t *handle, size_t handleSize, int channels, uint32_t rateFixed,
                                int bits, uint32_t bytes, size_t *headerLength);

    // Closes the device when no channel is open (the next channel opens it again).
    static void closeDeviceIfIdle();

    // For tests and benchmarks: make channels without a device and mix by hand with mix().
    // Call before the first channel is made.
    static void setManualMixing(bool manual);
    // Mixes frames of 16-bit native-order stereo into out, running completion procedures.
    static void mix(int16_t *out, int frames);
    // Number of channels open now.
    static int openChannelCount();
};
