// The INI reader: any text, asked for values and strings of several sizes.
#include <cstring>

#include "FuzzFiles.h"
#include "KIniReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = writeInput("any.ini", data, size);
    KIniReader reader;
    reader.setIni(path.c_str());
    const char *const keys[][2] = {{"DATA", "MAXMONSTER"}, {"DATA", "e1id"}, {"MONSTER", "x1"}, {"", ""}, {"A", "B"}};
    for (const auto &k : keys) {
        reader.getValue(k[0], k[1]);
        // With room for 2, one character and its terminator fit; 256 is the whole array.
        for (long room : {2L, 5L, 256L}) {
            char text[256];
            // The fill holds no zero byte, so a terminator found by the check below was written by
            // getString; an untouched buffer fails it.
            memset(text, 'x', sizeof text);
            reader.getString(k[0], k[1], text, room);
            fuzzCheck(strnlen(text, size_t(room)) < size_t(room), "a string fits the room given for it");
        }
    }
    return 0;
}
