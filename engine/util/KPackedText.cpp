/*
 * Passes packing, unpacking and checksums straight to the host functions, returns their results
 * unchanged and keeps nothing between calls.
 */
#include "KPackedText.h"

#include "HostPacking.h"

std::string KPackedText::pack(const std::vector<uint8_t> &bytes) {
    return hostPackBytes(bytes);
}

bool KPackedText::unpack(const std::string &text, size_t mostBytes, std::vector<uint8_t> *bytes) {
    return hostUnpackBytes(text, mostBytes, bytes);
}

std::string KPackedText::checksum(const std::vector<uint8_t> &bytes) {
    return hostChecksum(bytes);
}
