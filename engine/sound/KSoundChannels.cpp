// The sound object itself: shared set-up, channels and voices, the volume model and
// sample playback with its completion procedure.
#include "KSound.h"

#include "HostAudio.h"

#include <dumb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int KSound::_instanceCount = 0;
void (*KSound::_moduleProc)(HostSndChannel *, HostSndCommand *) = nullptr;
void (*KSound::_streamProc)(HostSndChannel *, HostSndCommand *) = nullptr;
void (*KSound::_sampleProc)(HostSndChannel *, HostSndCommand *) = nullptr;
std::atomic<int32_t> KSound::_globalSampleVolume{100};
std::atomic<int32_t> KSound::_globalMusicVolume{100};
std::atomic<int32_t> KSound::_streamProcMusicVolume{-1};
std::atomic<int32_t> KSound::_moduleProcMusicVolume{-1};

KSound::KSound()
    : _voices(1), _volume(80), _kind(kindSample), _nextVoice(0), _pan(0), _duh(nullptr),
      _sigRenderer(nullptr), _loopModule(false), _waveFormat(nullptr), _bufferData{nullptr, nullptr},
      _bufferBytes(0), _streamFormat{}, _vorbisOpen(false), _channels{}, _soundHandles{nullptr, nullptr},
      _nextBuffer(1), _stopRequested(false), _playing(false), _loop(false), _sampleRate(0), _memPos(0),
      _memSize(0), _memData(nullptr), _decodedPos(0), _keepingTune(false), _tuneDecoded(false),
      _wavFormat{}, _rendering(false) {
    _errorText[0] = '\0';
    _fileName[0] = '\0';
    std::memset(&_vorbisFile, 0, sizeof _vorbisFile);
    // The first live object registers DUMB's file callbacks and sets the three completion
    // procedures, which createChannel reads later; further objects only raise the count.
    if (_instanceCount == 0) {
        dumb_register_stdfiles();
        dumb_it_max_to_mix = 64;
        _instanceCount++;
        _moduleProc = moduleBufferProc;
        _streamProc = streamBufferProc;
        _sampleProc = sampleDoneProc;
    } else {
        _instanceCount++;
    }
}

KSound::~KSound() {
    _instanceCount--;
    // Raised first so that a completion procedure that still comes up ends its chain.
    _playing = false;
    _stopRequested = true;
    if (_kind == kindSample)
        stopSample();
    else if (_kind == kindModule)
        stopModule();
    else
        stopStream();
    // The channels go before the handles they were given to play, so that no voice reads a buffer
    // already freed.
    disposeChannels();
    for (int i = 0; i < 2; i++) {
        std::free(_soundHandles[i]);
        _soundHandles[i] = nullptr;
    }
    freeSound();
    if (_instanceCount <= 0) {
        _moduleProc = nullptr;
        _streamProc = nullptr;
        _sampleProc = nullptr;
        dumb_exit();
        HostAudio::closeDeviceIfIdle();
    }
}

void KSound::sendCommandNow(int slot, uint16_t cmd, intptr_t param2) {
    HostAudio::doImmediate(_channels[slot], HostSndCommand{cmd, 0, param2});
}

void KSound::queueCommand(int slot, uint16_t cmd, intptr_t param2) {
    HostAudio::doCommand(_channels[slot], HostSndCommand{cmd, 0, param2});
}

// A kind other than module or stream gets the sample procedure. The slot is overwritten, so
// dispose of any channel already in it before calling.
HostSndChannel *KSound::createChannel(int kind, int slot) {
    if (slot < 0 || slot >= kMaxVoices)
        return nullptr;
    void (*proc)(HostSndChannel *, HostSndCommand *) = kind == kindModule   ? _moduleProc
                                                       : kind == kindStream ? _streamProc
                                                                            : _sampleProc;
    _channels[slot] = HostAudio::newChannel(proc);
    return _channels[slot];
}

void KSound::disposeChannels() {
    for (HostSndChannel *&channel : _channels) {
        if (channel) {
            HostAudio::disposeChannel(channel);
            channel = nullptr;
        }
    }
}

// Channels are disposed of first because the stream and module procedures refill buffers from the
// decoder and renderer released below. Sound handles are left alone here; the destructor frees
// those.
void KSound::freeSound() {
    disposeChannels();
    if (_vorbisOpen) {
        ov_clear(&_vorbisFile);
        _vorbisOpen = false;
    }
    std::vector<uint8_t>().swap(_decodedTune);
    _decodedPos = 0;
    _keepingTune = _tuneDecoded = false;
    if (_duh) {
        if (_sigRenderer)
            duh_end_sigrenderer(_sigRenderer);
        unload_duh(_duh);
        _sigRenderer = nullptr;
        _duh = nullptr;
    }
    releaseRetiredRenderers();
    // The image goes whatever the kind: a sample load that failed halfway still holds it.
    if (_memData) {
        delete[] _memData;
        _memData = nullptr;
        if (_kind != kindSample) {
            _bufferData[0] = _bufferData[1] = nullptr;
            _bufferBytes = 0;
        }
    }
    _memPos = 0;
    _memSize = 0;
}

// A volume of -1 keeps the stored one and sends it again, as setPan and playHandleOnVoice need;
// other negatives mean 0. A stored volume of 80 with a global level of 50 and pan -50 gives scale
// 204, level 102, left 102 and right 51, packed as 51 * 65536 + 102.
void KSound::setVolume(int32_t volume) {
    if (volume >= 0)
        _volume = volume;
    else if (volume != -1)
        _volume = 0;
    float scale = 2.55 * _volume.load();
    scale = std::clamp(scale, 0.0f, 255.0f);
    // With nothing playing the volume is only stored; playHandleOnVoice raises _playing and then
    // calls here to send it.
    if (!_channels[0] || !_playing)
        return;
    int32_t master = _kind == kindSample ? _globalSampleVolume.load() : _globalMusicVolume.load();
    int level = static_cast<int>(master * scale / 100.0f);
    level = level <= 0 ? 0 : level >= 255 ? 255 : level;
    int left = level;
    int right = level;
    int32_t pan = _pan;
    if (pan < 0)
        right = static_cast<int>((pan + 100) * level / 100.0f);
    if (pan > 0)
        left = static_cast<int>((100 - pan) * level / 100.0f);
    // Volume and pan belong to the sound, not the voice, so voices still sounding from earlier
    // starts change too.
    for (int slot = 0; slot < kMaxVoices; slot++) {
        if (_channels[slot])
            sendCommandNow(slot, HostAudio::volumeCmd, static_cast<intptr_t>(right) * 65536 + left);
    }
}

// Values above 100 are cut to 100 and negative ones leave that level as it was. Nothing is sent to
// a channel here; a playing sample takes the new level at its next setVolume.
void KSound::setGlobalVolumes(int32_t music, int32_t effects) {
    music = std::min(music, 100);
    effects = std::min(effects, 100);
    if (effects >= 0)
        _globalSampleVolume = effects;
    if (music >= 0)
        _globalMusicVolume = music;
}

void KSound::setPan(int32_t pan) {
    int32_t slot = _nextVoice;
    if (slot < 0 || slot >= kMaxVoices || !_channels[slot])
        return;
    _pan = std::clamp(pan, -100, 100);
    setVolume(-1);
}

void KSound::setLoop(bool loop) {
    if (_kind == kindSample && _channels[0])
        _loop = loop;
}

// Sets the voice the next play will use, so it must come before playHandleOnVoice moves _nextVoice
// on. The multiplier is 16.16 fixed point: 22050 Hz on a 44100 Hz sample gives 32768, half speed.
// The shift is done in 64 bits because 32768 Hz and up would overflow 32.
void KSound::setFrequency(int32_t hz) {
    int32_t slot = _nextVoice;
    if (slot < 0 || slot >= kMaxVoices || !_channels[slot])
        return;
    int64_t multiplier = 65536;
    if (hz > 0 && _sampleRate > 0)
        multiplier = std::min<int64_t>((static_cast<int64_t>(hz) << 16) / _sampleRate, 0x7FFFFFFF);
    sendCommandNow(slot, HostAudio::rateMultiplierCmd, static_cast<intptr_t>(multiplier));
}

bool KSound::isPlaying() {
    return _channels[0] && _playing;
}

void KSound::pause() {
    if (!_channels[0])
        return;
    sendCommandNow(0, HostAudio::pauseCmd);
    _playing = false;
}

void KSound::resume() {
    if (!_channels[0])
        return;
    sendCommandNow(0, HostAudio::resumeCmd);
    _playing = true;
}

void KSound::stopVoice(int slot) {
    if (_kind != kindSample || slot < 0 || slot >= kMaxVoices || !_channels[slot])
        return;
    sendCommandNow(slot, HostAudio::quietCmd);
    sendCommandNow(slot, HostAudio::flushCmd);
    sendCommandNow(slot, HostAudio::reInitCmd);
    // One flag covers all voices, so stopping a single voice clears it for the whole sound until
    // the next start.
    _playing = false;
}

void KSound::stopSample() {
    if (_kind != kindSample || !_channels[0])
        return;
    for (int slot = 0; slot < kMaxVoices; slot++) {
        if (_channels[slot]) {
            sendCommandNow(slot, HostAudio::quietCmd);
            sendCommandNow(slot, HostAudio::flushCmd);
            sendCommandNow(slot, HostAudio::reInitCmd);
        }
    }
    _playing = false;
}

// Plays sound handle 0 on one voice with its completion notice behind it, and moves on
// to the next voice.
void KSound::playHandleOnVoice(int slot) {
    if (slot < 0 || slot >= kMaxVoices || !_channels[slot])
        return;
    HostAudio::play(_channels[slot], _soundHandles[0]);
    _playing = true;
    queueCommand(slot, HostAudio::callBackCmd, reinterpret_cast<intptr_t>(this));
    int32_t next = slot + 1;
    // With _voices at 3 the slots run 0, 1, 2, 0; with 1 every start reuses slot 0.
    _nextVoice = next >= _voices ? 0 : next;
    setVolume(-1);
}

// Only the voice about to be used is stopped, so up to _voices copies overlap and the one started
// longest ago is cut off.
void KSound::playSample() {
    if (_kind != kindSample || !_channels[0])
        return;
    int32_t slot = _nextVoice;
    stopVoice(slot);
    setVolume(-1);
    playHandleOnVoice(slot);
}

void KSound::playSampleFx(int32_t frequency, int32_t volume, int32_t pan, bool loop) {
    if (_kind != kindSample || !_channels[0])
        return;
    // Stopping all voices first also lowers _playing, so the pan and volume calls below only store
    // values; playHandleOnVoice sends them once the sound is under way.
    stopSample();
    _volume = volume;
    setFrequency(frequency);
    setLoop(loop);
    setPan(pan);
    setVolume(volume);
    playHandleOnVoice(_nextVoice);
}

// Runs when the notice queued behind the sound comes up; param2 is the object that queued it.
// Looping plays the handle again and queues the same notice behind it, so setLoop(false) lets the
// current pass finish and ends there.
void KSound::sampleDoneProc(HostSndChannel *channel, HostSndCommand *command) {
    KSound *sound = reinterpret_cast<KSound *>(command->param2);
    if (!sound || !sound->_playing)
        return;
    if (sound->_loop) {
        HostAudio::play(channel, sound->_soundHandles[0]);
        HostAudio::doCommand(channel, *command);
    } else {
        sound->_playing = false;
    }
}
