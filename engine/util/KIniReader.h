// Reads values from an INI text file held whole in memory.
#pragma once

#include <cstdint>

class KIniReader {
public:
    KIniReader();
    ~KIniReader();
    KIniReader(const KIniReader &) = delete;
    KIniReader &operator=(const KIniReader &) = delete;

    bool setIni(const char *fileName);
    bool getString(const char *section, const char *key, char *dst, long dstSize);
    int32_t getValue(const char *section, const char *key);

private:
    char _path[4096];  // room for any Linux path
    char *_text;
    long _size;
};
