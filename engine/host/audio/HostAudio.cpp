// Sound channels mixed in software onto one SDL audio device. One recursive lock guards
// every channel: the audio thread holds it while mixing (and so while completion
// procedures run), and the main thread takes it for every call, so a command given at
// once never overlaps a running procedure. Opening and closing the device take a lock of
// their own, never while holding the channel lock: SDL's device lock, held around the
// mixing, would otherwise be taken in the opposite order.
#include "HostAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace {

const uint32_t kHeaderTag = 0x4E4F4E45;  // "NONE": uncompressed samples

struct SoundHeader {
    uint32_t tag;
    uint16_t channels;
    uint16_t bits;
    uint32_t rateFixed;
    uint32_t bytes;
    uint8_t baseNote;
};

struct QueueItem {
    const uint8_t *handle;  // a sound to play, or null for a command
    HostSndCommand command;
};

}  // namespace

struct HostSndChannel {
    HostSndCallBack proc = nullptr;
    std::deque<QueueItem> queue;
    bool closed = false;
    bool paused = false;
    int left = 256;
    int right = 256;
    uint32_t rateMultiplier = 65536;

    // The sound now playing: position and step in frames, 32.32 fixed point.
    bool active = false;
    const uint8_t *samples = nullptr;
    SoundHeader header{};
    uint32_t frameCount = 0;
    uint64_t position = 0;
    uint64_t step = 0;
};

namespace {

std::recursive_mutex g_lock;
std::mutex g_deviceLock;  // taken before g_lock, never after it
std::vector<HostSndChannel *> g_channels;
std::vector<HostSndChannel *> g_closedWhileMixing;
bool g_mixing = false;
bool g_manual = false;
SDL_AudioDeviceID g_device = 0;
bool g_startedAudioSubsystem = false;

void computeStep(HostSndChannel *ch) {
    double sourceRate = ch->header.rateFixed / 65536.0;
    double multiplier = ch->rateMultiplier / 65536.0;
    double framesPerOutputFrame = sourceRate * multiplier / HostAudio::kOutputRate;
    ch->step = static_cast<uint64_t>(framesPerOutputFrame * 4294967296.0);
}

void startSound(HostSndChannel *ch, const uint8_t *handle) {
    SoundHeader header;
    std::memcpy(&header, handle, sizeof header);
    ch->active = false;
    if (header.tag != kHeaderTag)
        return;
    uint32_t frameBytes = header.channels * (header.bits / 8u);
    ch->header = header;
    ch->samples = handle + sizeof(SoundHeader);
    ch->frameCount = header.bytes / frameBytes;
    ch->position = 0;
    computeStep(ch);
    ch->active = ch->frameCount > 0;
}

void dropEverything(HostSndChannel *ch) {
    ch->active = false;
    ch->queue.clear();
}

// A command reached in the queue: everything before it has played, so quiet and flush
// have nothing left to act on (what was queued behind them stays).
void runQueuedCommand(HostSndChannel *ch, HostSndCommand &command) {
    switch (command.cmd) {
    case HostAudio::reInitCmd: ch->paused = false; break;
    case HostAudio::pauseCmd: ch->paused = true; break;
    case HostAudio::resumeCmd: ch->paused = false; break;
    case HostAudio::callBackCmd:
        if (ch->proc)
            ch->proc(ch, &command);
        break;
    case HostAudio::volumeCmd:
        ch->left = static_cast<int>(command.param2 & 0xFFFF);
        ch->right = static_cast<int>((command.param2 >> 16) & 0xFFFF);
        break;
    case HostAudio::rateMultiplierCmd:
        ch->rateMultiplier = static_cast<uint32_t>(command.param2);
        if (ch->active)
            computeStep(ch);
        break;
    default: break;
    }
}

inline int readSample(const uint8_t *p, int bits) {
    if (bits == 8)
        return (static_cast<int>(p[0]) - 128) * 256;
    return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

// Adds the current sound into acc from frame `from`; returns the frame where it stopped.
int mixActiveSound(HostSndChannel *ch, int32_t *acc, int from, int frames) {
    const int bytesPerSample = ch->header.bits / 8;
    const bool stereo = ch->header.channels == 2;
    const int frameBytes = bytesPerSample * ch->header.channels;
    int i = from;
    for (; i < frames; ++i) {
        uint64_t frame = ch->position >> 32;
        if (frame >= ch->frameCount) {
            ch->active = false;
            break;
        }
        const uint8_t *p = ch->samples + frame * frameBytes;
        int l = readSample(p, ch->header.bits);
        int r = stereo ? readSample(p + bytesPerSample, ch->header.bits) : l;
        acc[2 * i] += l * ch->left / 256;
        acc[2 * i + 1] += r * ch->right / 256;
        ch->position += ch->step;
    }
    if ((ch->position >> 32) >= ch->frameCount)
        ch->active = false;
    return i;
}

void mixChannel(HostSndChannel *ch, int32_t *acc, int frames) {
    // A chain of commands that queues no sound must not hold the audio thread forever:
    // what is left waits for the next device buffer.
    int commandsWithoutSound = 0;
    int done = 0;
    while (done < frames && !ch->paused && !ch->closed) {
        if (ch->active) {
            done = mixActiveSound(ch, acc, done, frames);
            commandsWithoutSound = 0;
            continue;
        }
        if (ch->queue.empty() || ++commandsWithoutSound > 64)
            break;
        QueueItem item = ch->queue.front();
        ch->queue.pop_front();
        if (item.handle)
            startSound(ch, item.handle);
        else
            runQueuedCommand(ch, item.command);
    }
}

void sdlAudioCallback(void *, Uint8 *stream, int len) {
    HostAudio::mix(reinterpret_cast<int16_t *>(stream), len / 4);
}

bool openDevice() {
    if (g_device != 0)
        return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        g_startedAudioSubsystem = true;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = HostAudio::kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = HostAudio::kDeviceFrames;
    want.callback = sdlAudioCallback;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        if (g_startedAudioSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_startedAudioSubsystem = false;
        }
        return false;
    }
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

}  // namespace

HostSndChannel *HostAudio::newChannel(HostSndCallBack proc) {
    std::lock_guard<std::mutex> device(g_deviceLock);
    if (!g_manual && !openDevice())
        return nullptr;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    HostSndChannel *ch = new HostSndChannel;
    ch->proc = proc;
    g_channels.push_back(ch);
    return ch;
}

void HostAudio::disposeChannel(HostSndChannel *channel) {
    if (!channel)
        return;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    g_channels.erase(std::remove(g_channels.begin(), g_channels.end(), channel), g_channels.end());
    dropEverything(channel);
    channel->closed = true;
    if (g_mixing)
        g_closedWhileMixing.push_back(channel);  // the mixer may still be looking at it
    else
        delete channel;
}

void HostAudio::play(HostSndChannel *channel, const uint8_t *handle) {
    if (!channel || !handle)
        return;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    channel->queue.push_back(QueueItem{handle, HostSndCommand{0, 0, 0}});
}

void HostAudio::doCommand(HostSndChannel *channel, const HostSndCommand &command) {
    if (!channel)
        return;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    channel->queue.push_back(QueueItem{nullptr, command});
}

void HostAudio::doImmediate(HostSndChannel *channel, const HostSndCommand &command) {
    if (!channel)
        return;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    switch (command.cmd) {
    case quietCmd:
    case flushCmd:
        dropEverything(channel);
        break;
    case reInitCmd:
        dropEverything(channel);
        channel->paused = false;
        break;
    default: {
        HostSndCommand copy = command;
        runQueuedCommand(channel, copy);
        break;
    }
    }
}

int HostAudio::setupSoundHeader(uint8_t *handle, size_t handleSize, int channels, uint32_t rateFixed,
                                int bits, uint32_t bytes, size_t *headerLength) {
    if (!handle || handleSize < sizeof(SoundHeader) || (channels != 1 && channels != 2) ||
        (bits != 8 && bits != 16) || rateFixed == 0 || bytes > handleSize - sizeof(SoundHeader))
        return -1;
    SoundHeader header{kHeaderTag, static_cast<uint16_t>(channels), static_cast<uint16_t>(bits), rateFixed,
                       bytes, 0};
    std::memcpy(handle, &header, sizeof header);
    if (headerLength)
        *headerLength = sizeof header;
    return 0;
}

void HostAudio::closeDeviceIfIdle() {
    std::lock_guard<std::mutex> device(g_deviceLock);
    {
        std::lock_guard<std::recursive_mutex> hold(g_lock);
        if (!g_channels.empty() || g_device == 0)
            return;
    }
    // Outside the channel lock: closing waits for the audio thread, which may be waiting for it.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    if (g_startedAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_startedAudioSubsystem = false;
    }
}

void HostAudio::setManualMixing(bool manual) {
    std::lock_guard<std::mutex> device(g_deviceLock);
    g_manual = manual;
}

void HostAudio::mix(int16_t *out, int frames) {
    if (frames <= 0)
        return;
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    // Kept between calls so that the audio thread does not allocate once warmed up.
    static std::vector<int32_t> acc;
    static std::vector<HostSndChannel *> channels;
    acc.assign(static_cast<size_t>(frames) * 2, 0);
    channels.assign(g_channels.begin(), g_channels.end());
    g_mixing = true;
    for (HostSndChannel *ch : channels)
        mixChannel(ch, acc.data(), frames);
    g_mixing = false;
    for (HostSndChannel *ch : g_closedWhileMixing)
        delete ch;
    g_closedWhileMixing.clear();
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

int HostAudio::openChannelCount() {
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    return static_cast<int>(g_channels.size());
}
