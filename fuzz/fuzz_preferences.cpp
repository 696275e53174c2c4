// The preferences file: any bytes are read, the values the game uses are in range, and
// what is saved reads back the same.
#include <cstring>

#include "FuzzFiles.h"
#include "Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    writeInput("zimzam.prf", data, size);
    preferences = GamePreferences{300, 280, 1, 0, {0, 0}, {0, 0, 0, 0}};
    loadPrefs();
    fuzzCheck(preferences.soundSlider >= kSliderLeft && preferences.soundSlider <= kSliderRight,
              "the effects note is on its slider");
    fuzzCheck(preferences.musicSlider >= kSliderLeft && preferences.musicSlider <= kSliderRight,
              "the music note is on its slider");
    fuzzCheck(preferences.fullScreen <= 1 && preferences.printEnabled <= 1, "the two flags are 0 or 1");
    const int32_t sound = volumeLevel(preferences.soundSlider), music = volumeLevel(preferences.musicSlider);
    fuzzCheck(sound >= 0 && sound <= 100 && music >= 0 && music <= 100, "volumes are percentages");

    const GamePreferences first = preferences;
    savePrefs();
    loadPrefs();
    fuzzCheck(memcmp(&first, &preferences, sizeof first) == 0, "saved preferences read back the same");
    return 0;
}
