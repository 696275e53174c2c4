/*
 * Gives the process one temporary folder, made on the first call and reused, with helpers that
 * write inputs there, read files back and abort on a broken promise.
 */
#include "FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

const std::string &fuzzFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/zimzam-fuzz-XXXXXX";
        const char *made = mkdtemp(pattern);
        if (!made) abort();
        setenv("HOME", made, 1);
        return std::string(made);
    }();
    return folder;
}

std::string writeInput(const char *name, const uint8_t *data, size_t size) {
    const std::string path = fuzzFolder() + "/" + name;
    FILE *file = fopen(path.c_str(), "wb");
    if (!file) abort();
    // An empty input skips fwrite but still leaves an empty file.
    if (size && fwrite(data, 1, size, file) != size) abort();
    fclose(file);
    return path;
}

// A file that cannot be opened gives an empty vector, just like an empty file.
std::vector<uint8_t> readWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void fuzzCheck(bool holds, const char *promise) {
    if (holds) return;
    fprintf(stderr, "broken promise: %s\n", promise);
    abort();
}
