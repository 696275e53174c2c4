/*
 * Turns bytes into base64 text of a zlib stream and back, and computes a SHA-256 digest as
 * hexadecimal. Packing and unpacking run the same loop, convertAll, with a GIO compressor or
 * decompressor. The digest stands apart: neither direction computes or checks it.
 */
#include "HostPacking.h"

#include <gio/gio.h>

namespace {

// Runs the whole input through a zlib converter. False on a converter error or when the
// output would pass mostBytes.
bool convertAll(GConverter *converter, const uint8_t *input, size_t size, size_t mostBytes,
                std::vector<uint8_t> *output) {
    output->clear();
    uint8_t chunk[4096];
    for (;;) {
        gsize read = 0, written = 0;
        GError *error = nullptr;
        // One call yields at most a chunk of output, so the loop moves the input on by what was
        // read until the converter reports the end.
        const GConverterResult result = g_converter_convert(converter, input, size, chunk, sizeof chunk,
                                                            G_CONVERTER_INPUT_AT_END, &read, &written, &error);
        if (result == G_CONVERTER_ERROR) {
            g_error_free(error);
            return false;
        }
        input += read;
        size -= read;
        // Tested before the chunk is added: with a limit of 5000, 4096 bytes pass and 905 more
        // fail.
        if (output->size() + written > mostBytes) return false;
        output->insert(output->end(), chunk, chunk + written);
        if (result == G_CONVERTER_FINISHED) return true;
        // No progress with all the input given means the input stopped short.
        if (read == 0 && written == 0) return false;
    }
}

}  // namespace

std::string hostPackBytes(const std::vector<uint8_t> &bytes) {
    GZlibCompressor *compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB, 9);
    std::vector<uint8_t> compressed;
    const bool ok = convertAll(G_CONVERTER(compressor), bytes.data(), bytes.size(), SIZE_MAX, &compressed);
    g_object_unref(compressor);
    if (!ok) return std::string();
    gchar *text = g_base64_encode(compressed.data(), compressed.size());
    std::string packed = text;
    g_free(text);
    return packed;
}

bool hostUnpackBytes(const std::string &text, size_t mostBytes, std::vector<uint8_t> *bytes) {
    bytes->clear();
    // g_base64_decode skips characters outside its alphabet, so they are refused here, line breaks
    // included.
    for (const char c : text)
        if (!g_ascii_isalnum(c) && c != '+' && c != '/' && c != '=') return false;
    gsize size = 0;
    guchar *compressed = g_base64_decode(text.c_str(), &size);
    GZlibDecompressor *decompressor = g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB);
    // Text that decodes to nothing, such as an empty string, fails before the converter runs.
    const bool ok = size > 0 && convertAll(G_CONVERTER(decompressor), compressed, size, mostBytes, bytes);
    g_object_unref(decompressor);
    g_free(compressed);
    // Chunks unpacked before a failure are dropped.
    if (!ok) bytes->clear();
    return ok;
}

std::string hostChecksum(const std::vector<uint8_t> &bytes) {
    gchar *sum = g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size());
    std::string hex = sum;
    g_free(sum);
    return hex;
}
