// One sound: a sample kept whole in memory and played on up to ten voices, an Ogg Vorbis
// stream or a tracker module, both played through a double buffer of 4096 bytes that the
// channel's completion procedure swaps and refills on the audio thread.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct DUH;
struct DUH_SIGRENDERER;
struct HostSndChannel;
struct HostSndCommand;

// Format record of a sound (values in native order).
struct WaveFormat {
    uint16_t formatTag;       // 1 = PCM
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};

class KSound {
public:
    enum : uint8_t { kindModule = 0, kindStream = 1, kindSample = 2 };
    static const int kMaxVoices = 10;
    static const uint32_t kStreamBufferBytes = 4096;
    static const int kModuleFramesPerBuffer = 1024;
    // The longest tune kept decoded for the later turns of its loop (about three minutes of
    // stereo at 44.1 kHz); a longer one is decoded on every turn.
    static const size_t kMaxDecodedTuneBytes = 32u << 20;

    KSound();
    ~KSound();
    KSound(const KSound &) = delete;
    KSound &operator=(const KSound &) = delete;

    // Samples.
    bool loadSample(const char *path, int32_t volume = 100, bool loop = false, int16_t voices = 1);
    void playSample();
    void playSampleFx(int32_t frequency, int32_t volume, int32_t pan, bool loop);
    void stopSample();

    // Volume and playing state. Volumes are 0..100; global levels are percentages.
    void setVolume(int32_t volume);
    static void setGlobalVolumes(int32_t music, int32_t effects);
    void setPan(int32_t pan);
    void setLoop(bool loop);
    void setFrequency(int32_t hz);
    bool isPlaying();
    void pause();
    void resume();

    // Ogg Vorbis streams.
    bool loadStream(const char *path);
    void playStream(bool loop);
    void stopStream();

    // Tracker modules (IT, XM, S3M, MOD).
    bool loadModule(const char *path);
    void playModule(bool loop);
    void stopModule();

    // Shared between the kinds.
    HostSndChannel *createChannel(int kind, int slot);
    void disposeChannels();
    void stopVoice(int slot);
    void freeSound();

    // Sample loading.
    bool loadOggSample(const char *path);
    uint8_t *makeSoundHandle(int16_t channels, int32_t rate, int16_t bits, uint32_t bytes, int which);
    long readFileToMemory(const char *path);
    uint32_t parseWave(uint8_t *image, uint32_t size);

    // Double buffers.
    void fillStreamBuffer(int which);
    void clearStreamBuffer(int which);
    // Each returns true when the tune ended inside the buffer.
    bool decodeStreamInto(char *buffer);
    bool copyDecodedTuneInto(char *buffer);
    void rewindStream();
    void fillModuleBuffer(int which);
    void rewindModule(int order);

    // Completion procedures (run on the audio thread) and the module's loop callback.
    static void sampleDoneProc(HostSndChannel *channel, HostSndCommand *command);
    static void streamBufferProc(HostSndChannel *channel, HostSndCommand *command);
    static void moduleBufferProc(HostSndChannel *channel, HostSndCommand *command);
    // The turn both double buffers take when a buffer has played: queue the other one,
    // refill this one, re-arm unless stopped, and pass on a change of the music level.
    void turnDoubleBuffer(HostSndChannel *channel, HostSndCommand *command, void (KSound::*fill)(int),
                          std::atomic<int32_t> &lastMusicVolume);
    static int moduleLoopCallback(void *object);

    // The decoder reads the in-memory Ogg file through these.
    static size_t memRead(void *destination, size_t itemSize, size_t itemCount, void *object);
    static int memSeek(void *object, ogg_int64_t offset, int whence);
    static int memClose(void *object);
    static long memTell(void *object);

    // Fields. Those the audio thread shares with the main thread are atomic.
    int16_t _voices;
    char _errorText[260];
    char _fileName[4096];  // room for any Linux path
    std::atomic<int32_t> _volume;
    uint8_t _kind;
    std::atomic<int32_t> _nextVoice;
    std::atomic<int32_t> _pan;
    DUH *_duh;
    DUH_SIGRENDERER *_sigRenderer;
    std::atomic<bool> _loopModule;
    WaveFormat *_waveFormat;
    uint8_t *_bufferData[2];
    uint32_t _bufferBytes;
    WaveFormat _streamFormat;
    OggVorbis_File _vorbisFile;
    bool _vorbisOpen;
    HostSndChannel *_channels[kMaxVoices];
    uint8_t *_soundHandles[2];
    std::atomic<int32_t> _nextBuffer;
    std::atomic<bool> _stopRequested;
    std::atomic<bool> _playing;
    std::atomic<bool> _loop;
    int32_t _sampleRate;
    uint32_t _memPos;
    uint32_t _memSize;
    uint8_t *_memData;
    // The tune as decoded on its first turn, played from memory on every later one: decoding
    // is most of what a game at rest costs the processor. Room is made when it loads.
    std::vector<uint8_t> _decodedTune;
    size_t _decodedPos;
    bool _keepingTune;  // this turn began at the start and is going into _decodedTune
    bool _tuneDecoded;  // _decodedTune holds the whole tune

    // The format read from a WAV file, decoded out of the file image (which may be
    // unaligned and is released once the sample is made).
    WaveFormat _wavFormat;
    // Renderers replaced while they were rendering (from their own loop callback); the
    // main thread releases them once the channel is silent.
    std::vector<DUH_SIGRENDERER *> _retiredRenderers;
    bool _rendering;

    // Class-wide state.
    static int _instanceCount;
    static void (*_moduleProc)(HostSndChannel *, HostSndCommand *);
    static void (*_streamProc)(HostSndChannel *, HostSndCommand *);
    static void (*_sampleProc)(HostSndChannel *, HostSndCommand *);
    static std::atomic<int32_t> _globalSampleVolume;
    static std::atomic<int32_t> _globalMusicVolume;
    // The music level each double-buffer procedure last applied (-1: none yet).
    static std::atomic<int32_t> _streamProcMusicVolume;
    static std::atomic<int32_t> _moduleProcMusicVolume;

private:
    void releaseRetiredRenderers();
    void sendCommandNow(int slot, uint16_t cmd, intptr_t param2 = 0);
    void queueCommand(int slot, uint16_t cmd, intptr_t param2 = 0);
    void playHandleOnVoice(int slot);
};
