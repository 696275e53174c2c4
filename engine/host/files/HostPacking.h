// Bytes carried as short plain text: compressed, written in base64, with a checksum to
// tell a damaged copy, through GLib and GIO.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes compressed and written in base64; empty when compressing failed.
std::string hostPackBytes(const std::vector<uint8_t> &bytes);
// The bytes of a packed text. False when the text is not base64 of compressed bytes,
// or they would unpack to more than mostBytes.
bool hostUnpackBytes(const std::string &text, size_t mostBytes, std::vector<uint8_t> *bytes);
// A checksum of the bytes as hexadecimal digits.
std::string hostChecksum(const std::vector<uint8_t> &bytes);
