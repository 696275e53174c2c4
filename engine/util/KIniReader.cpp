/*
 * Loads a whole text file into one zero-terminated block and answers each lookup by searching that
 * text again. setIni has to succeed first; until then lookups fail or give 0. getString finds the
 * bracketed section name, then the first "key=" after it, and getValue turns that string into a
 * number.
 */
#include "KIniReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

KIniReader::KIniReader() : _path{}, _text(nullptr), _size(0) {}

KIniReader::~KIniReader() {
    free(_text);
    _text = nullptr;
    _size = 0;
}

bool KIniReader::setIni(const char *fileName) {
    // A second file replaces the first.
    free(_text);
    _text = nullptr;
    _size = 0;
    snprintf(_path, sizeof _path, "%s", fileName);

    FILE *file = fopen(fileName, "rb");
    if (!file) return false;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
    // An empty file counts as a failure and leaves no text loaded.
    if (size <= 0 || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return false;
    }
    char *text = static_cast<char *>(malloc(static_cast<size_t>(size) + 1));
    if (!text) {
        fclose(file);
        return false;
    }
    // A file that shrank meanwhile leaves zero bytes, never stale memory, after what was read.
    size_t got = fread(text, 1, static_cast<size_t>(size), file);
    memset(text + got, 0, static_cast<size_t>(size) + 1 - got);
    fclose(file);
    _text = text;
    _size = size;
    return true;
}

// A dstSize of 1 or less leaves dst untouched; any other failure leaves it an empty string.
bool KIniReader::getString(const char *section, const char *key, char *dst, long dstSize) {
    if (dstSize <= 1) return false;
    memset(dst, 0, static_cast<size_t>(dstSize));
    if (!_text) return false;

    char pattern[256];
    snprintf(pattern, sizeof pattern, "[%s]", section);
    const char *sectionStart = strstr(_text, pattern);
    if (!sectionStart) return false;

    snprintf(pattern, sizeof pattern, "%s=", key);
    const char *keyStart = strstr(sectionStart, pattern);
    if (!keyStart) return false;

    const char *value = keyStart + strlen(pattern);
    // The value runs to the end of its line and is cut to fit: "hello" with dstSize 4 gives "hel".
    size_t length = strcspn(value, "\r\n");
    if (length > static_cast<size_t>(dstSize - 1)) length = static_cast<size_t>(dstSize - 1);
    memcpy(dst, value, length);
    dst[length] = '\0';
    return true;
}

// A missing key gives 0, just as a stored 0 does.
int32_t KIniReader::getValue(const char *section, const char *key) {
    if (!_text) return 0;
    char buffer[256];
    if (!getString(section, key, buffer, sizeof buffer)) return 0;
    // Read as atoi does, but a number too large for 32 bits stops at the nearest limit
    // instead of wrapping into nonsense.
    long value = strtol(buffer, nullptr, 10);
    // For example, 99999999999 comes back as 2147483647.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}
