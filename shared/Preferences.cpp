#include "Preferences.h"

#include <cstdio>
#include <cstring>

#include "BackgroundSave.h"
#include "BigEndian.h"
#include "HomeFiles.h"
#include "KMiscTools.h"
#include "KSound.h"

GamePreferences preferences = {300, 280, 1, 0, {0, 0}, {0, 0, 0, 0}};

namespace {

// True when the file holds exactly these bytes and nothing more. Asked of the file itself,
// not remembered, so a file removed or changed behind the game's back is written again.
bool fileHolds(const char *path, const uint8_t bytes[kPreferencesSize]) {
    FILE *file = fopen(path, "rb");
    if (!file) return false;
    uint8_t held[kPreferencesSize];
    bool same = fread(held, 1, sizeof held, file) == kPreferencesSize && fgetc(file) == EOF &&
                memcmp(held, bytes, sizeof held) == 0;
    fclose(file);
    return same;
}

int32_t clampSlider(int32_t position) {
    if (position < kSliderLeft) return kSliderLeft;
    if (position > kSliderRight) return kSliderRight;
    return position;
}

}  // namespace

void encodePreferences(const GamePreferences &prefs, uint8_t bytes[kPreferencesSize]) {
    putBigEndian(bytes, prefs.soundSlider);
    putBigEndian(bytes + 4, prefs.musicSlider);
    bytes[8] = prefs.fullScreen;
    bytes[9] = prefs.printEnabled;
    memcpy(bytes + 10, prefs.reserved1, sizeof prefs.reserved1);
    memcpy(bytes + 12, prefs.reserved2, sizeof prefs.reserved2);
}

void decodePreferences(const uint8_t bytes[kPreferencesSize], GamePreferences &prefs) {
    prefs.soundSlider = getBigEndian(bytes);
    prefs.musicSlider = getBigEndian(bytes + 4);
    prefs.fullScreen = bytes[8];
    prefs.printEnabled = bytes[9];
    memcpy(prefs.reserved1, bytes + 10, sizeof prefs.reserved1);
    memcpy(prefs.reserved2, bytes + 12, sizeof prefs.reserved2);
}

int32_t volumeLevel(int32_t sliderPosition) {
    // Wide arithmetic: a position read from a strange file must not overflow.
    int64_t level = (int64_t(sliderPosition) - kSliderLeft) * 100 / (kSliderRight - kSliderLeft);
    if (level < 0) return 0;
    if (level > 100) return 100;
    return static_cast<int32_t>(level);
}

int32_t sliderForVolume(int32_t level) {
    if (level <= 0) return kSliderLeft;
    if (level >= 100) return kSliderRight;
    // Rounded up, so that volumeLevel gives the same percentage back.
    const int32_t span = kSliderRight - kSliderLeft;
    return kSliderLeft + (level * span + 99) / 100;
}

bool preferencesFilePath(char *out, size_t size) {
    return homeFilePath("zimzam.prf", out, size);
}

void doVolume() {
    preferences.soundSlider = clampSlider(preferences.soundSlider);
    preferences.musicSlider = clampSlider(preferences.musicSlider);
    KSound::setGlobalVolumes(volumeLevel(preferences.musicSlider), volumeLevel(preferences.soundSlider));
}

void loadPrefs() {
    char path[KMiscTools::kPathSize];
    if (preferencesFilePath(path, sizeof path)) {
        if (FILE *file = fopen(path, "rb")) {
            // Bytes the file does not hold keep their current values.
            uint8_t bytes[kPreferencesSize];
            encodePreferences(preferences, bytes);
            size_t got = fread(bytes, 1, sizeof bytes, file);
            fclose(file);
            if (got > 0) decodePreferences(bytes, preferences);
        }
    }
    // The game and the options screen know a flag only as 0 or 1; any other byte means
    // on and is written back as 1.
    if (preferences.fullScreen != 0) preferences.fullScreen = 1;
    if (preferences.printEnabled != 0) preferences.printEnabled = 1;
    doVolume();
}

void savePrefs() {
    char path[KMiscTools::kPathSize];
    if (!preferencesFilePath(path, sizeof path)) return;
    uint8_t bytes[kPreferencesSize];
    encodePreferences(preferences, bytes);
    // Nothing is written when nothing changed (and no other copy waits to be written over
    // it); a short or long file is rewritten whole.
    if (fileHolds(path, bytes) && !fileWaiting(path)) return;
    // Written now, in order with the other files; one that cannot be written is said and
    // tried again every few seconds.
    saveUserFile(path, bytes, sizeof bytes, false);
}
