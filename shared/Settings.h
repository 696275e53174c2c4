// The settings a grown-up writes once: zimzam/settings.ini in the machine's configuration
// folders and in the account's, all keys in the group [zimzam]. The account's file wins
// key by key, except for the keys a machine's file names in "locked". A key written in a
// file sets that choice at every start; what no file sets is left to the saved choices.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum SettingKey {
    kSettingFullScreen,
    kSettingGamepad,
    kSettingGamepadSpeed,
    kSettingWindowSize,
    kSettingHelpLanguage,
    kSettingSoundVolume,
    kSettingMusicVolume,
    kSettingPrinting,
    kSettingSkipWelcome,
    kSettingAllowQuit,
    kSettingAllowPrinting,
    kSettingAllowOptions,
    kSettingAllowFullScreenKeys,
    kSettingAllowDelete,
    kSettingPlayMinutes,
    kSettingPlayEnd,
    kSettingPointerMode,
    kSettingKeyboardPointer,
    kSettingPointerSize,
    kSettingChildren,
    kSettingPlayMinutesPerDay,
    kSettingPrintDelay,
    kSettingCount
};

// Where the value in force came from, weakest first.
enum SettingSource { kFromBuiltIn, kFromMachine, kFromAccount, kFromCommandLine };

// What play-end holds.
enum PlayEnd { kPlayEndMenu = 0, kPlayEndQuit = 1 };
// What pointer-mode holds: a part is carried while the button is held, or from one click to the next.
enum PointerMode { kPointerPress = 0, kPointerClick = 1 };

struct Setting {
    double value;         // a flag is 0 or 1, a choice its index among the rule's words
    std::vector<std::string> list;  // the words of a list setting, in order
    SettingSource source;
    std::string file;     // the file it came from, when it came from one
    bool locked;          // a machine's file fixed it: no account file and no choice may change it
};

// The game's settings in force; built-in values until loadSettings.
extern Setting settings[kSettingCount];

// Reads the machine's files (the most important last, so it wins) and then the account's.
// Every key or file that cannot be used is told on complaints in one line: file, line,
// key, what was wrong and the value used instead; the rest is applied.
void loadSettings(FILE *complaints);
// The same from named files; an empty account path reads no account file.
void loadSettingsFrom(const std::vector<std::string> &machineFilesMostImportantFirst,
                      const std::string &accountFile, FILE *complaints);
// Back to the built-in values.
void resetSettings();
// A choice made on the command line, unless a machine's file locked that key.
void setFromCommandLine(SettingKey key, double value);

bool settingFlag(SettingKey key);
// The words of a list setting ("children=Mia;Leo" gives Mia and Leo); empty when none.
const std::vector<std::string> &settingList(SettingKey key);
double settingNumber(SettingKey key);
// The value of a setting as its file would write it ("auto", "fr", "true", "20").
std::string settingText(SettingKey key);
// True when a file or the command line gave the value (so it overrides a saved choice).
bool settingGiven(SettingKey key);
bool settingLocked(SettingKey key);

// The settings in force, one "key=value" line each, with where it came from.
void printSettings(FILE *out);
// The file names looked for: the machine's, most important first, and the account's.
std::vector<std::string> machineSettingsFiles();
std::string accountSettingsFile();
