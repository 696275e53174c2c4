// The game's four settings kept between runs (effects and music volume, full screen,
// printing) and their file, zimzam.prf, directly in the user's home folder.
#pragma once

#include <cstddef>
#include <cstdint>

// The settings as the game uses them. The file holds the same 16 bytes in this order,
// every integer big-endian whatever the machine.
struct GamePreferences {
    int32_t soundSlider;   // left edge of the effects note on the options screen
    int32_t musicSlider;   // left edge of the music note
    uint8_t fullScreen;    // 1: full screen, 0: in a window
    uint8_t printEnabled;  // 1: the monster screen offers printing
    uint8_t reserved1[2];  // not ours: written back as read
    uint8_t reserved2[4];
};
static_assert(sizeof(GamePreferences) == 16, "the preference record is 16 bytes");

constexpr size_t kPreferencesSize = sizeof(GamePreferences);

// The two notes are kept between these left edges: 120 is silence, 340 full volume.
constexpr int32_t kSliderLeft = 120;
constexpr int32_t kSliderRight = 340;

extern GamePreferences preferences;

// Reads the file if there is one (a short file replaces only the bytes it holds), turns
// any non-zero flag into 1, then doVolume().
void loadPrefs();
// Writes the file through a temporary file and a rename, so a crash never leaves it torn;
// skipped when the file already holds these very bytes.
void savePrefs();
// Keeps both notes between 120 and 340 and hands their levels to the sound engine.
void doVolume();

// A note position as a volume percentage: 120 gives 0, 340 gives 100.
int32_t volumeLevel(int32_t sliderPosition);
// The leftmost note position that gives the percentage (0 to 100).
int32_t sliderForVolume(int32_t level);
// The record as the 16 bytes of the file, and back.
void encodePreferences(const GamePreferences &prefs, uint8_t bytes[kPreferencesSize]);
void decodePreferences(const uint8_t bytes[kPreferencesSize], GamePreferences &prefs);
// Full path of the preference file into out; false when there is no home folder or the
// path would not fit (then no file is read or written).
bool preferencesFilePath(char *out, size_t size);
