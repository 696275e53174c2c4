// Ogg Vorbis music: the whole compressed file is held in memory and decoded 4096 bytes
// at a time into a double buffer that the completion procedure swaps and refills. A looping
// tune is decoded once: its later turns are copied from what the first one gave.
#include "KSound.h"

#include "HostAudio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

size_t KSound::memRead(void *destination, size_t itemSize, size_t itemCount, void *object) {
    KSound *sound = static_cast<KSound *>(object);
    if (!sound)
        return static_cast<size_t>(-1);
    if (sound->_memPos >= sound->_memSize)
        return 0;
    uint32_t left = sound->_memSize - sound->_memPos;
    // Computed wide so that a huge request cannot wrap round to a small one.
    unsigned __int128 wanted = static_cast<unsigned __int128>(itemSize) * itemCount;
    uint32_t n = wanted >= left ? left : static_cast<uint32_t>(wanted);
    std::memcpy(destination, sound->_memData + sound->_memPos, n);
    sound->_memPos += n;
    return n;
}

int KSound::memSeek(void *object, ogg_int64_t offset, int whence) {
    KSound *sound = static_cast<KSound *>(object);
    if (!sound)
        return -1;
    int64_t base;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = sound->_memPos; break;
    case SEEK_END: base = sound->_memSize; break;
    default: return 0;
    }
    // A position before the start is refused; one past the end stops at the end.
    if (offset < -base)
        return -1;
    int64_t position = offset > static_cast<int64_t>(sound->_memSize) ? sound->_memSize : base + offset;
    sound->_memPos = static_cast<uint32_t>(std::min<int64_t>(position, sound->_memSize));
    return 0;
}

int KSound::memClose(void *object) {
    return object ? 0 : -1;
}

long KSound::memTell(void *object) {
    KSound *sound = static_cast<KSound *>(object);
    return sound ? static_cast<long>(sound->_memPos) : -1;
}

bool KSound::loadStream(const char *path) {
    std::snprintf(_fileName, sizeof _fileName, "%s", path ? path : "");
    _kind = kindStream;
    freeSound();
    if (!path || readFileToMemory(path) <= 0)
        return false;
    ov_callbacks callbacks{memRead, memSeek, memClose, memTell};
    if (ov_open_callbacks(this, &_vorbisFile, nullptr, 0, callbacks) != 0) {
        freeSound();
        return false;
    }
    _vorbisOpen = true;
    vorbis_info *info = ov_info(&_vorbisFile, -1);
    if (!info) {
        freeSound();
        return false;
    }
    uint16_t channels = static_cast<uint16_t>(info->channels);
    uint32_t rate = static_cast<uint32_t>(info->rate);
    _streamFormat = WaveFormat{1, channels, rate, rate * channels * 2u, static_cast<uint16_t>(channels * 2), 16, 20};
    _waveFormat = &_streamFormat;
    const ogg_int64_t frames = ov_pcm_total(&_vorbisFile, -1);
    // The length is the file's own claim: compared by division, so no claim can wrap round.
    if (channels > 0 && frames > 0 && static_cast<uint64_t>(frames) <= kMaxDecodedTuneBytes / (2u * channels))
        _decodedTune.reserve(static_cast<size_t>(frames) * channels * 2 + kStreamBufferBytes);

    disposeChannels();
    if (!createChannel(kindStream, 0)) {
        freeSound();
        return false;
    }
    _bufferData[0] = makeSoundHandle(static_cast<int16_t>(channels), static_cast<int32_t>(rate), 16,
                                     kStreamBufferBytes, 0);
    _bufferData[1] = makeSoundHandle(static_cast<int16_t>(channels), static_cast<int32_t>(rate), 16,
                                     kStreamBufferBytes, 1);
    if (!_bufferData[0] || !_bufferData[1]) {
        freeSound();
        return false;
    }
    rewindStream();
    _nextBuffer = 0;
    fillStreamBuffer(0);
    fillStreamBuffer(1);
    return true;
}

void KSound::clearStreamBuffer(int which) {
    if (_soundHandles[which] && _bufferData[which])
        std::memset(_bufferData[which], 0, kStreamBufferBytes);
}

void KSound::fillStreamBuffer(int which) {
    if (!_channels[0] || !_vorbisOpen || !_bufferData[which])
        return;
    if (_stopRequested) {
        stopStream();
        return;
    }
    char *buffer = reinterpret_cast<char *>(_bufferData[which]);
    std::memset(buffer, 0, kStreamBufferBytes);
    const bool ended = _tuneDecoded ? copyDecodedTuneInto(buffer) : decodeStreamInto(buffer);
    if (ended) {
        if (_loop)
            rewindStream();
        else
            _stopRequested = true;
    }
}

bool KSound::decodeStreamInto(char *buffer) {
    int filled = 0;
    long last = 0;
    int section = 0;
    while (filled < static_cast<int>(kStreamBufferBytes)) {
        last = ov_read(&_vorbisFile, buffer + filled, kStreamBufferBytes - filled, 1, 2, 1, &section);
        if (last <= 0)
            break;
        filled += static_cast<int>(last);
    }
    if (last < 0) {
        // A damaged piece stays silent; the stream goes on with the next refill, and this
        // turn is not kept as the tune.
        std::memset(buffer, 0, kStreamBufferBytes);
        _keepingTune = false;
        return false;
    }
    // Never grown here, on the audio thread: a tune longer than its room is not kept.
    if (_keepingTune && _decodedTune.size() + filled > _decodedTune.capacity())
        _keepingTune = false;
    if (_keepingTune) {
        _decodedTune.insert(_decodedTune.end(), buffer, buffer + filled);
        if (last == 0) {
            _tuneDecoded = true;
            _keepingTune = false;
        }
    }
    return last == 0;
}

bool KSound::copyDecodedTuneInto(char *buffer) {
    // Ends where decoding would: in the first buffer the tune does not fill.
    const size_t n = std::min<size_t>(kStreamBufferBytes, _decodedTune.size() - _decodedPos);
    std::memcpy(buffer, _decodedTune.data() + _decodedPos, n);
    _decodedPos += n;
    return n < kStreamBufferBytes;
}

void KSound::rewindStream() {
    if (_tuneDecoded) {
        _decodedPos = 0;
        return;
    }
    ov_time_seek(&_vorbisFile, 0.0);
    _decodedTune.clear();
    _keepingTune = _decodedTune.capacity() > 0;
}

void KSound::streamBufferProc(HostSndChannel *channel, HostSndCommand *command) {
    KSound *sound = reinterpret_cast<KSound *>(command->param2);
    if (!sound || !sound->_playing)
        return;
    sound->turnDoubleBuffer(channel, command, &KSound::fillStreamBuffer, _streamProcMusicVolume);
}

void KSound::turnDoubleBuffer(HostSndChannel *channel, HostSndCommand *command, void (KSound::*fill)(int),
                              std::atomic<int32_t> &lastMusicVolume) {
    // The other buffer is queued before this one is refilled, so playback goes on
    // while the decoder works.
    int played = _nextBuffer == 0 ? 0 : 1;
    _nextBuffer = 1 - played;
    HostAudio::play(channel, _soundHandles[1 - played]);
    (this->*fill)(played);
    if (!_stopRequested)
        HostAudio::doCommand(channel, *command);
    else
        _playing = false;
    int32_t music = _globalMusicVolume;
    if (music != lastMusicVolume) {
        lastMusicVolume = music;
        setVolume(-1);
    }
}

void KSound::playStream(bool loop) {
    if (_kind != kindStream || !_channels[0] || !_vorbisOpen)
        return;
    stopStream();
    rewindStream();
    _nextBuffer = 0;
    _stopRequested = false;
    _loop = loop;
    fillStreamBuffer(0);
    fillStreamBuffer(1);
    _playing = true;
    HostAudio::play(_channels[0], _soundHandles[0]);
    _nextVoice = 0;
    queueCommand(0, HostAudio::callBackCmd, reinterpret_cast<intptr_t>(this));
    setVolume(-1);
}

void KSound::stopStream() {
    if (_kind != kindStream || !_channels[0])
        return;
    // Flags first: a completion procedure that still comes up ends the chain.
    _stopRequested = true;
    _playing = false;
    sendCommandNow(0, HostAudio::quietCmd);
    queueCommand(0, HostAudio::flushCmd);
    queueCommand(0, HostAudio::reInitCmd);
    clearStreamBuffer(0);
    clearStreamBuffer(1);
}
