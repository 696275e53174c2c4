/*
 * Compresses a stereo buffer to Ogg Vorbis and writes it page by page. Samples go into the Vorbis
 * analysis state, come out as blocks, then as packets, and the Ogg stream gathers these into pages
 * for writePage. Each stage may hold data back, so every step is drained in a nested loop before
 * more samples go in. A failed write clears `ok`, which stops all the loops but still reaches the
 * clean-up at the end.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace soundgen {

namespace {

// A short write, as on a full disk, counts as failure; the body is not tried once the header has
// failed.
bool writePage(std::FILE *file, const ogg_page &page) {
    return std::fwrite(page.header, 1, size_t(page.header_len), file) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), file) == size_t(page.body_len);
}

}  // namespace

bool writeOgg(const std::string &path, const Stereo &sound, float quality, int serial) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    // Nothing but `info` has been set up at this point, so it and the file are all there is to
    // release.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "zimzam soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    // A decoder needs these three packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing, unlike pageout, gives up pages that are not yet full, so the audio starts on a
    // fresh page as Vorbis requires.
    ogg_page page;
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = writePage(file, page);

    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // 10000 frames go in as 4096, 4096 and 1808; the next pass gets 0 and marks the end.
        const size_t count = std::min(chunk, sound.frames() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float **buffer = vorbis_analysis_buffer(&dsp, int(count));
            std::copy_n(sound.left.begin() + long(done), count, buffer[0]);
            std::copy_n(sound.right.begin() + long(done), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ok && ogg_stream_pageout(&stream, &page) != 0) {
                    ok = writePage(file, page);
                    // The end mark travels with the last packet, so the loop stops only once the
                    // final page has been handed to writePage.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }

    // Taken down in reverse order of set-up: the block and the analysis state lean on `info`, so
    // that goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose stands first so that the file is closed even after a failure; it also reports
    // buffered data that could not be written.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace soundgen
