// Bytes carried as short plain text (inside a picture's text chunk, say): compressed and
// written in base64, with a checksum to tell a damaged copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KPackedText {
public:
    // The bytes compressed and written in base64; empty when that failed.
    static std::string pack(const std::vector<uint8_t> &bytes);
    // The bytes of a packed text. False when the text is not a packed text, or would
    // unpack to more than mostBytes (so a small text cannot ask for a huge buffer).
    static bool unpack(const std::string &text, size_t mostBytes, std::vector<uint8_t> *bytes);
    // A checksum of the bytes, as lowercase hexadecimal digits.
    static std::string checksum(const std::vector<uint8_t> &bytes);
};
