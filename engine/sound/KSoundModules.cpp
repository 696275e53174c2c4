// Tracker modules (IT, XM, S3M, MOD) rendered by DUMB at 44100 Hz, 16-bit stereo, 1024
// frames at a time into the same double buffer as the streams.
#include "KSound.h"

#include "HostAudio.h"

#include <dumb.h>

#include <cstdio>
#include <cstring>

// Returns true with a renderer, one channel and two filled buffers ready for playModule; a null
// path still resets the object but returns false.
bool KSound::loadModule(const char *path) {
    std::snprintf(_fileName, sizeof _fileName, "%s", path ? path : "");
    _kind = kindModule;
    freeSound();
    disposeChannels();
    _nextBuffer = 0;
    if (!path)
        return false;
    DUH *(*const loaders[])(const char *) = {dumb_load_it, dumb_load_xm, dumb_load_s3m, dumb_load_mod};
    // The first loader to return a DUH wins, so MOD is tried only after the other three have
    // failed.
    for (auto load : loaders) {
        _duh = load(path);
        if (_duh)
            break;
    }
    if (!_duh)
        return false;
    _sigRenderer = duh_start_sigrenderer(_duh, 0, 2, 0);
    if (!_sigRenderer) {
        unload_duh(_duh);
        _duh = nullptr;
        return false;
    }
    // Each frame takes 4 bytes (2 channels of 2 bytes), so a second takes 44100 * 4 = 176400
    // bytes.
    _streamFormat = WaveFormat{1, 2, 44100, 176400, 4, 16, 20};
    _waveFormat = &_streamFormat;

    disposeChannels();
    if (!createChannel(kindModule, 0)) {
        freeSound();
        return false;
    }
    _bufferData[0] = makeSoundHandle(2, 44100, 16, kStreamBufferBytes, 0);
    if (!_bufferData[0]) {
        std::snprintf(_errorText, sizeof _errorText, "%s", "impossible to create sound buffer ( loadModule ) ");
        freeSound();
        return false;
    }
    _bufferData[1] = makeSoundHandle(2, 44100, 16, kStreamBufferBytes, 1);
    if (!_bufferData[1]) {
        freeSound();
        return false;
    }
    _nextBuffer = 0;
    fillModuleBuffer(0);
    fillModuleBuffer(1);
    return true;
}

// Silence is written first, so a render that gives fewer frames than asked leaves a quiet tail
// instead of old sound.
void KSound::fillModuleBuffer(int which) {
    if (!_channels[0] || !_bufferData[which])
        return;
    uint8_t *buffer = _bufferData[which];
    std::memset(buffer, 0, kStreamBufferBytes);
    if (!_sigRenderer)
        return;
    // The loop callback may replace the renderer while it renders; see rewindModule.
    _rendering = true;
    // DUMB counts time in 65536ths of a second, so the step per output frame is 65536 / 44100,
    // about 1.486; 1024 frames cover some 23 ms.
    long frames = duh_render(_sigRenderer, 16, 0, 1.0f, 65536.0f / 44100.0f, kModuleFramesPerBuffer, buffer);
    _rendering = false;
    if (frames < 0 || frames > kModuleFramesPerBuffer)
        frames = 0;
    // DUMB renders in the machine's order; our buffers hold big-endian samples.
    for (long i = 0; i < frames * 4; i += 2)
        std::swap(buffer[i], buffer[i + 1]);
}

// param2 carries the object that playModule queued with the callback command; turnDoubleBuffer
// queues the command again until a stop is requested.
void KSound::moduleBufferProc(HostSndChannel *channel, HostSndCommand *command) {
    KSound *sound = reinterpret_cast<KSound *>(command->param2);
    if (!sound)
        return;
    sound->turnDoubleBuffer(channel, command, &KSound::fillModuleBuffer, _moduleProcMusicVolume);
}

void KSound::playModule(bool loop) {
    if (_kind != kindModule || !_channels[0] || !_duh)
        return;
    // This also rewinds to order 0, so the two fills below hold the start of the tune.
    stopModule();
    _nextBuffer = 0;
    fillModuleBuffer(0);
    fillModuleBuffer(1);
    HostAudio::play(_channels[0], _soundHandles[0]);
    _loopModule = loop;
    // The callback belongs to one renderer, and stopModule has just replaced it, so it has to be
    // installed again for each play.
    if (!loop && _sigRenderer)
        dumb_it_set_loop_callback(duh_get_it_sigrenderer(_sigRenderer), moduleLoopCallback, this);
    // stopModule left this set; it must be cleared before the command is queued, or the first turn
    // would end the chain.
    _stopRequested = false;
    _playing = true;
    _nextVoice = 0;
    queueCommand(0, HostAudio::callBackCmd, reinterpret_cast<intptr_t>(this));
    setVolume(-1);
}

// DUMB calls this from inside duh_render when the tune loops. Returning 0 lets that render finish
// on the old renderer, which rewindModule has only retired.
int KSound::moduleLoopCallback(void *object) {
    KSound *sound = static_cast<KSound *>(object);
    if (sound && !sound->_loopModule) {
        sound->_stopRequested = true;
        sound->stopModule();
    }
    return 0;
}

void KSound::stopModule() {
    if (_kind != kindModule || !_channels[0])
        return;
    _stopRequested = true;
    _playing = false;
    sendCommandNow(0, HostAudio::quietCmd);
    sendCommandNow(0, HostAudio::flushCmd);
    sendCommandNow(0, HostAudio::reInitCmd);
    rewindModule(0);
    // Outside a render the channel is silent now, so renderers retired earlier can go.
    if (!_rendering)
        releaseRetiredRenderers();
}

// The new renderer is made before the old one is given up, so a failure leaves the current one in
// use at its present position.
void KSound::rewindModule(int order) {
    if (!_duh || !_sigRenderer)
        return;
    DUH_SIGRENDERER *fresh = dumb_it_start_at_order(_duh, 2, order);
    if (!fresh)
        return;
    DUH_SIGRENDERER *old = _sigRenderer;
    _sigRenderer = fresh;
    // From inside its own loop callback the old renderer is still rendering.
    if (_rendering)
        _retiredRenderers.push_back(old);
    else
        duh_end_sigrenderer(old);
}

// Must not run during a render, since the renderer in use may be on this list.
void KSound::releaseRetiredRenderers() {
    for (DUH_SIGRENDERER *renderer : _retiredRenderers)
        duh_end_sigrenderer(renderer);
    _retiredRenderers.clear();
}
