// 32-bit integers stored big-endian in the user's files, whatever the machine.
#pragma once

#include <cstdint>

inline void putBigEndian(uint8_t *out, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    out[0] = static_cast<uint8_t>(v >> 24);
    out[1] = static_cast<uint8_t>(v >> 16);
    out[2] = static_cast<uint8_t>(v >> 8);
    out[3] = static_cast<uint8_t>(v);
}

inline int32_t getBigEndian(const uint8_t *in) {
    uint32_t v = (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | uint32_t(in[3]);
    return static_cast<int32_t>(v);
}
