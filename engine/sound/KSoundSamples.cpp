// Loading samples: Ogg Vorbis decoded whole, anything else read as a WAV file; the sound
// handles every buffer of the engine lives in; whole-file reads.
#include "KSound.h"

#include "HostAudio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Built byte by byte, so neither the alignment of p nor the machine's byte order matters: 44 AC
// gives 0xAC44, which is 44100.
uint16_t readLE16(const uint8_t *p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift; a top byte of 0x80 or more would not fit a signed int
// when shifted by 24.
uint32_t readLE32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// First position of a four-character tag whose record of `recordBytes` (counted from
// the tag) lies wholly inside the image, or -1.
long findTag(const uint8_t *image, uint32_t size, const char *tag, uint32_t recordBytes) {
    // The size is checked first because the subtraction is unsigned: 10 - 26 would wrap to
    // 4294967280 and let the scan run off the image.
    for (uint32_t i = 0; size >= recordBytes && i <= size - recordBytes; i++) {
        if (std::memcmp(image + i, tag, 4) == 0)
            return static_cast<long>(i);
    }
    return -1;
}

}  // namespace

// Both routes end with the samples in sound handle 0 and one channel for each voice; any failure
// returns false.
bool KSound::loadSample(const char *path, int32_t volume, bool loop, int16_t voices) {
    _voices = std::clamp<int16_t>(voices, 1, kMaxVoices);
    _nextVoice = 0;
    std::snprintf(_fileName, sizeof _fileName, "%s", path ? path : "");
    _kind = kindSample;
    freeSound();
    disposeChannels();
    // Nulled as well as freed, because makeSoundHandle frees whatever this slot still holds.
    std::free(_soundHandles[0]);
    _soundHandles[0] = nullptr;
    _bufferData[0] = nullptr;
    _loop = loop;
    _volume = volume;
    if (!path)
        return false;

    // The match is case-sensitive and may fall anywhere in the path, so "HIT.OGG" is read as a WAV
    // file.
    if (std::strstr(path, ".ogg"))
        return loadOggSample(path);

    long size = readFileToMemory(path);
    if (size <= 0)
        return false;
    // On success _bufferData[0] points into _memData, not at memory of its own.
    uint32_t length = parseWave(_memData, static_cast<uint32_t>(size));
    if (length == 0) {
        freeSound();
        return false;
    }
    const uint8_t *data = _bufferData[0];
    uint8_t *sampleBytes = makeSoundHandle(static_cast<int16_t>(_waveFormat->channels),
                                           static_cast<int32_t>(_waveFormat->samplesPerSec),
                                           static_cast<int16_t>(_waveFormat->bitsPerSample), length, 0);
    if (!sampleBytes) {
        freeSound();
        return false;
    }
    disposeChannels();
    for (int i = 0; i < _voices; i++) {
        if (!createChannel(kindSample, i)) {
            freeSound();
            return false;
        }
    }
    // The copy has to come before _memData is deleted, since data points into it. _waveFormat
    // stays valid afterwards because it points at a member, not into the file image.
    std::memcpy(sampleBytes, data, _bufferBytes);
    _bufferData[0] = sampleBytes;
    delete[] _memData;
    _memData = nullptr;
    _memPos = 0;
    _memSize = 0;
    return true;
}

// Decodes the file twice, first to measure and then to store, so the handle can be allocated once
// at its final size.
bool KSound::loadOggSample(const char *path) {
    freeSound();
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return false;
    OggVorbis_File decoder;
    if (ov_open(file, &decoder, nullptr, 0) != 0) {
        // When ov_open fails the file is still ours to close; once it succeeds, ov_clear closes
        // it.
        std::fclose(file);
        return false;
    }
    // First pass: how many bytes the whole sound decodes to.
    uint64_t total = 0;
    {
        char scratch[4096];
        int section = 0;
        long n;
        // The arguments ask for big-endian, 16-bit, signed samples, the order our buffers hold.
        // Zero means the end and a negative result an error; either ends the count.
        while ((n = ov_read(&decoder, scratch, sizeof scratch, 1, 2, 1, &section)) > 0)
            total += static_cast<uint64_t>(n);
    }
    ov_clear(&decoder);
    // The limit is 2147483647 bytes, about 3.4 hours of 16-bit stereo at 44100 Hz.
    if (total == 0 || total > 0x7FFFFFFFu)
        return false;

    // ov_clear closed the first handle, so the second pass needs the file opened afresh.
    file = std::fopen(path, "rb");
    if (!file)
        return false;
    if (ov_open(file, &decoder, nullptr, 0) != 0) {
        std::fclose(file);
        return false;
    }
    // info belongs to the decoder, so it is used only before ov_clear.
    vorbis_info *info = ov_info(&decoder, -1);
    bool ready = info != nullptr;
    for (int i = 0; ready && i < _voices; i++)
        ready = createChannel(kindSample, i) != nullptr;
    uint8_t *sampleBytes = nullptr;
    if (ready) {
        sampleBytes = makeSoundHandle(static_cast<int16_t>(info->channels), static_cast<int32_t>(info->rate), 16,
                                      static_cast<uint32_t>(total), 0);
        _bufferData[0] = sampleBytes;
    }
    if (!sampleBytes) {
        ov_clear(&decoder);
        freeSound();
        return false;
    }

    // Second pass: decode into the handle, never past the room measured.
    _bufferBytes = static_cast<uint32_t>(total);
    uint32_t position = 0;
    int section = 0;
    long n;
    while (position < _bufferBytes) {
        // At most 65536 bytes are asked for at once, and less near the end: with 100000 bytes in
        // all and 96000 done, the room is 4000.
        int room = static_cast<int>(std::min<uint32_t>(_bufferBytes - position, 65536));
        n = ov_read(&decoder, reinterpret_cast<char *>(sampleBytes + position), room, 1, 2, 1, &section);
        if (n <= 0)
            break;
        position += static_cast<uint32_t>(n);
    }
    ov_clear(&decoder);
    // One decoded byte is enough for success. If this pass stops early, the rest of the handle
    // keeps its zeros and plays as silence.
    if (position == 0) {
        freeSound();
        return false;
    }
    return true;
}

// Returns where the samples start, just past the header, or null on failure. The handle stays
// owned by _soundHandles, so callers must not free the result. _sampleRate and _bufferBytes are
// overwritten as well.
uint8_t *KSound::makeSoundHandle(int16_t channels, int32_t rate, int16_t bits, uint32_t bytes, int which) {
    if (which < 0 || which > 1)
        return nullptr;
    _sampleRate = rate;
    _bufferBytes = bytes;
    // A handle left from an earlier load goes first; its channel has been closed.
    std::free(_soundHandles[which]);
    size_t handleSize = static_cast<size_t>(bytes) + HostAudio::kHeaderRoom;
    // Zeroed memory makes the buffer silent until it is filled.
    _soundHandles[which] = static_cast<uint8_t *>(std::calloc(handleSize, 1));
    if (!_soundHandles[which])
        return nullptr;
    // The header takes the rate as 16.16 fixed point in 32 bits: 44100 becomes 2890137600 and
    // fits, while 65536 becomes 4294967296 and is refused below.
    uint64_t rateFixed = rate > 0 ? static_cast<uint64_t>(rate) << 16 : 0;
    size_t headerLength = 0;
    if (rateFixed > 0xFFFFFFFFu ||
        HostAudio::setupSoundHeader(_soundHandles[which], handleSize, channels, static_cast<uint32_t>(rateFixed),
                                    bits, bytes, &headerLength) != 0) {
        std::snprintf(_errorText, sizeof _errorText, "%.255s", "can't create sound header ( makeSoundHandle ) ");
        return nullptr;
    }
    return _soundHandles[which] + headerLength;
}

// Returns the number of bytes read, 0 when the file cannot be opened and -1 for other failures, so
// callers test for <= 0. The image stays in _memData.
long KSound::readFileToMemory(const char *path) {
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return 0;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    // An empty file is refused, and so is one whose size would not fit the 32-bit _memSize.
    if (size <= 0 || static_cast<unsigned long>(size) > 0xFFFFFFFFul || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return -1;
    }
    delete[] _memData;
    _memData = new (std::nothrow) uint8_t[static_cast<size_t>(size)];
    _memPos = 0;
    _memSize = 0;
    if (!_memData) {
        std::fclose(file);
        return -1;
    }
    size_t got = std::fread(_memData, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    // A short read is accepted, and _memSize then records what really arrived.
    if (got == 0) {
        delete[] _memData;
        _memData = nullptr;
        return -1;
    }
    _memSize = static_cast<uint32_t>(got);
    return static_cast<long>(got);
}

// Returns the length of the sample data, or 0 on failure. Nothing is copied: _bufferData[0] points
// into image, whose samples are swapped in place, so image must outlive that pointer.
uint32_t KSound::parseWave(uint8_t *image, uint32_t size) {
    _waveFormat = nullptr;
    _bufferData[0] = nullptr;
    _bufferBytes = 0;
    if (!image)
        return 0;

    // "data" is searched before "fmt ", each anywhere in the file, the first one winning.
    long dataTag = findTag(image, size, "data", 8);
    if (dataTag < 0)
        return 0;
    // Skips the tag and its length. In a 1000-byte file with the tag at 36, start is 44, and a
    // claimed length of 5000 is cut to 956.
    uint32_t start = static_cast<uint32_t>(dataTag) + 8;
    // A length that runs past the end of the file plays what the file holds.
    uint32_t length = std::min(readLE32(image + dataTag + 4), size - start);
    _bufferData[0] = image + start;
    _bufferBytes = length;

    // 26 is the 8 bytes of tag and length plus the 18 bytes of fields read below.
    long fmtTag = findTag(image, size, "fmt ", 26);
    if (fmtTag < 0)
        return 0;
    const uint8_t *f = image + fmtTag + 8;
    _wavFormat.formatTag = readLE16(f);
    _wavFormat.channels = readLE16(f + 2);
    _wavFormat.samplesPerSec = readLE32(f + 4);
    _wavFormat.avgBytesPerSec = readLE32(f + 8);
    _wavFormat.blockAlign = readLE16(f + 12);
    _wavFormat.bitsPerSample = readLE16(f + 14);
    _wavFormat.extraSize = readLE16(f + 16);
    _waveFormat = &_wavFormat;

    if (_wavFormat.bitsPerSample == 8)
        return length;
    // 16-bit samples are little-endian in the file and big-endian in our buffers.
    uint8_t *data = image + start;
    // Testing i + 1 keeps an odd last byte out of the swap: with length 5, bytes 0 to 3 are
    // swapped and byte 4 stays.
    for (uint32_t i = 0; i + 1 < length; i += 2)
        std::swap(data[i], data[i + 1]);
    return length;
}
