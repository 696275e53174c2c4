// The grown-up's settings file: any bytes are read as the machine's file and as the
// account's, every value in force is one the game can use, and the settings printed read
// back the same.
#include <cmath>
#include <cstdio>
#include <string>

#include "FuzzFiles.h"
#include "Settings.h"

namespace {

bool within(SettingKey key, double least, double most, bool whole) {
    // Both ends are included; with whole set, 2.5 fails because its floor is 2.
    double v = settingNumber(key);
    return std::isfinite(v) && v >= least && v <= most && (!whole || v == std::floor(v));
}

void checkInForce() {
    for (SettingKey flag : {kSettingFullScreen, kSettingGamepad, kSettingPrinting, kSettingSkipWelcome,
                            kSettingAllowQuit, kSettingAllowPrinting, kSettingAllowOptions, kSettingAllowFullScreenKeys,
                            kSettingAllowDelete, kSettingKeyboardPointer})
        fuzzCheck(within(flag, 0, 1, true), "a flag is 0 or 1");
    fuzzCheck(within(kSettingGamepadSpeed, 1, 5, true), "the gamepad speed is 1 to 5");
    fuzzCheck(within(kSettingSoundVolume, 0, 100, true) && within(kSettingMusicVolume, 0, 100, true),
              "volumes are percentages");
    // The one range checked here that lets fractions through, so half a minute passes.
    fuzzCheck(within(kSettingPlayMinutes, 0, 1440, false), "play minutes are 0 to a day");
    fuzzCheck(within(kSettingPlayEnd, 0, 1, true), "play-end is menu or quit");
    fuzzCheck(within(kSettingPointerMode, 0, 1, true), "pointer-mode is press or click");
    fuzzCheck(within(kSettingPointerSize, 1, 3, true), "the pointer size is 1 to 3");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Opened once and kept for every later input, so a long run does not use up file handles.
    static FILE *quiet = fopen("/dev/null", "w");
    const std::string path = writeInput("settings.ini", data, size);
    loadSettingsFrom({path}, path, quiet);
    checkInForce();

    double held[kSettingCount];
    // Copied out because the second load replaces the values in the same settings table.
    for (int key = 0; key < kSettingCount; key++) held[key] = settings[key].value;
    const std::string printed = fuzzFolder() + "/printed.ini";
    FILE *out = fopen(printed.c_str(), "w");
    printSettings(out);
    // Closing flushes the text to disk; the load below opens the file by name and could otherwise
    // find it empty or cut short.
    fclose(out);
    // The list is empty this time, so the printed file is the only one handed over.
    loadSettingsFrom({}, printed, quiet);
    // The comparison is exact, so printing must keep enough digits: 12.345 printed as 12.3 would
    // fail.
    for (int key = 0; key < kSettingCount; key++)
        fuzzCheck(settings[key].value == held[key], "printed settings read back the same");
    return 0;
}
