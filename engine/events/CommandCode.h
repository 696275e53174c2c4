// Four-character command codes ('help', 'ok  ', 'quit') as one number, first character in
// the high byte, as dialog buttons send them.
#pragma once

#include <cstdint>

constexpr uint32_t commandCode(const char (&code)[5]) {
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) |
           (uint32_t(uint8_t(code[2])) << 8) | uint32_t(uint8_t(code[3]));
}
