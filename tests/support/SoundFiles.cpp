/*
 * Makes small sound files for tests: WAV and MOD as bytes in memory, Ogg Vorbis straight to disk.
 * The WAV and MOD makers lay out their headers by hand, so the sizes and offsets they write must
 * agree with the data that follows. The Ogg writer feeds samples from a callback through
 * libvorbis, which turns them into packets, and libogg, which gathers the packets into pages. Its
 * calls follow the order the libraries need: set-up, headers, audio, end of stream, clearing.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace testsupport {

namespace {

void put16(std::vector<uint8_t> &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters, without the terminator, so a tag must have at least four.
void putTag(std::vector<uint8_t> &out, const char *tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> makeWav(int channels, int rate, int bits, const std::vector<uint8_t> &data, bool fmtAfterData,
                             long declaredLength) {
    std::vector<uint8_t> fmt;
    putTag(fmt, "fmt ");
    put32(fmt, 16);
    put16(fmt, 1);
    put16(fmt, channels);
    put32(fmt, rate);
    // Bytes a second, followed by bytes a frame: 22050 Hz in 16-bit stereo gives 88200 and 4.
    put32(fmt, rate * channels * bits / 8);
    put16(fmt, channels * bits / 8);
    put16(fmt, bits);
    put16(fmt, 0);  // extra size, read by the loader though plain PCM has none
    std::vector<uint8_t> chunk;
    putTag(chunk, "data");
    // A declaredLength of 0 or more is written in place of the true size, which lets a test claim
    // more or less data than is there.
    put32(chunk, declaredLength >= 0 ? static_cast<uint32_t>(declaredLength) : data.size());
    chunk.insert(chunk.end(), data.begin(), data.end());

    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // Counts the "WAVE" tag and both chunks as really built, whatever length the data chunk
    // declares. With 100 bytes of data that is 4 + 26 + 108 = 138.
    put32(out, 4 + fmt.size() + chunk.size());
    putTag(out, "WAVE");
    const std::vector<uint8_t> &first = fmtAfterData ? chunk : fmt;
    const std::vector<uint8_t> &second = fmtAfterData ? fmt : chunk;
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

// Calls wave(frame, channel) for every sample, frame by frame, with frames counted from the start
// of the sound.
void writeOgg(const std::string &path, int channels, int rate, int frames,
              const std::function<float(int, int)> &wave) {
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
        throw std::runtime_error("vorbis encoder set-up failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the three header packets out now, so that the audio begins on a fresh page,
    // as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page)) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    // Moves everything the encoder has ready into the file: blocks to packets, packets to pages.
    // pageout holds packets back until a page is worth writing, so some may remain in the stream
    // afterwards.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    std::fwrite(page.header, 1, page.header_len, out);
                    std::fwrite(page.body, 1, page.body_len, out);
                }
            }
        }
    };
    const int chunk = 1024;
    for (int start = 0; start < frames; start += chunk) {
        // The last piece may be shorter: 2500 frames go in as 1024, 1024 and 452.
        int n = std::min(chunk, frames - start);
        float **buffers = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; i++)
            for (int c = 0; c < channels; c++)
                buffers[c][i] = wave(start + i, c);
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Zero samples tell the encoder that the sound is over. It then completes its last blocks,
    // which the second drain has to collect.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    // Cleared in the reverse order of set-up, since the block refers to the dsp state and that
    // refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(out);
}

std::vector<uint8_t> makeMod(int voices, int rows) {
    // Values out of range are brought to the nearest limit without an error.
    voices = std::clamp(voices, 1, 4);
    rows = std::clamp(rows, 1, 64);
    // A 20-byte title, 31 sample headers of 30 bytes, two bytes of song settings, 128 orders and
    // the four-byte mark: 1084 in all.
    std::vector<uint8_t> mod(1084, 0);
    std::memcpy(mod.data(), "tiny", 4);
    // Samples 1 and 2: 32-byte square waves looping over their whole length.
    for (int s = 0; s < 2; s++) {
        uint8_t *h = &mod[20 + s * 30];
        h[23] = 16;  // length in words
        h[25] = 64;  // volume
        h[29] = 16;  // loop length in words
    }
    mod[950] = 2;    // song length in orders
    mod[951] = 127;
    mod[952] = 0;    // order table: pattern 0, then pattern 1
    mod[953] = 1;
    std::memcpy(&mod[1080], "M.K.", 4);
    const int periods[4] = {428, 339, 285, 214};  // C-2, E-2, G-2, C-3
    for (int pattern = 0; pattern < 2; pattern++) {
        // 64 rows of four channels at four bytes a cell, 1024 bytes. A pattern has this size even
        // when the song leaves it early.
        std::vector<uint8_t> cells(64 * 4 * 4, 0);
        int sample = pattern + 1;
        for (int channel = 0; channel < voices; channel++) {
            // Notes go into row 0. Channel 0 with sample 1 and period 428 = 0x1AC gives 01 AC 10:
            // the sample number is split between the first and third bytes, around the period.
            uint8_t *note = &cells[channel * 4];
            note[0] = static_cast<uint8_t>((sample & 0xF0) | (periods[channel] >> 8));
            note[1] = static_cast<uint8_t>(periods[channel] & 0xFF);
            note[2] = static_cast<uint8_t>((sample & 0x0F) << 4);
        }
        // Combined with OR because the upper half of this byte already holds part of the sample
        // number.
        cells[2] |= 0x0F;  // channel 0: speed 1, one tick per row
        cells[3] = 1;
        // A row is 16 bytes, so with 8 rows the byte changed is 7 * 16 + 6 = 118. A full pattern
        // of 64 rows ends by itself.
        if (rows < 64)
            cells[(rows - 1) * 16 + 4 + 2] |= 0x0D;  // channel 1 of the last row: break to the next order
        mod.insert(mod.end(), cells.begin(), cells.end());
    }
    // Sample data follows the patterns in the order of the sample headers, 32 bytes each to match
    // their lengths. Values are signed: -120 is stored as 136.
    for (int s = 0; s < 2; s++) {
        int amplitude = s == 0 ? 120 : 30;
        for (int i = 0; i < 32; i++)
            mod.push_back(static_cast<uint8_t>(static_cast<int8_t>(i < 16 ? amplitude : -amplitude)));
    }
    return mod;
}

}  // namespace testsupport
