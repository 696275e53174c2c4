/*
 * Keeps one table of settings in force and fills it in layers: built-in values, then the machine
 * files, then the account file, then the command line. A later layer overwrites the value, source
 * and file name left by an earlier one. Reading, complaining and printing all go through one rule
 * table, and a value that breaks its rule is reported while the earlier layer's value stays. Locks
 * come only from machine files and hold back the account file and the command line, not another
 * machine file. Loading begins with a reset, so command-line values must be set after it.
 */
#include "Settings.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "KSettingsFile.h"

// Indexed by SettingKey, as kRules is. A number stands in value itself, a flag as 0 or 1, a word
// as its index among the rule's words; a list stands in list. This must be defined above
// settingsStartBuiltIn, which fills it during start-up: globals of one file are initialised in the
// order of their definitions.
Setting settings[kSettingCount];

namespace {

const char kGroup[] = "zimzam";
const char kLockedKey[] = "locked";
const char kFileInFolder[] = "/zimzam/settings.ini";

// Decides which fields of a rule count: kWhole and kDecimal are checked against least and most,
// both ends included, and kWord against words. For the other types those fields are not consulted.
enum RuleType { kFlag, kWhole, kDecimal, kWord, kList };

struct SettingRule {
    const char *key;
    RuleType type;
    double least, most;  // the range of a number
    const char *words;   // the words a word setting takes, separated by '|'
    // For a word this is an index, so 0 for window-size means "auto". A list starts empty whatever
    // stands here.
    double builtIn;
};

// One row per key, in the order of SettingKey. The volumes' built-in values are the
// first run's note positions as percentages.
const SettingRule kRules[kSettingCount] = {
    {"full-screen", kFlag, 0, 1, nullptr, 1},
    {"gamepad", kFlag, 0, 1, nullptr, 0},
    {"gamepad-speed", kWhole, 1, 5, nullptr, 1},
    {"window-size", kWord, 0, 4, "auto|1|2|3|4", 0},
    {"help-language", kWord, 0, 7, "desktop|en|de|fr|es|it|pt_BR|ar", 0},
    {"sound-volume", kWhole, 0, 100, nullptr, 81},
    {"music-volume", kWhole, 0, 100, nullptr, 72},
    {"printing", kFlag, 0, 1, nullptr, 0},
    {"skip-welcome", kFlag, 0, 1, nullptr, 0},
    {"allow-quit", kFlag, 0, 1, nullptr, 1},
    {"allow-printing", kFlag, 0, 1, nullptr, 1},
    {"allow-options", kFlag, 0, 1, nullptr, 1},
    {"allow-full-screen-keys", kFlag, 0, 1, nullptr, 1},
    {"allow-delete", kFlag, 0, 1, nullptr, 1},
    {"play-minutes", kDecimal, 0, 1440, nullptr, 0},
    {"play-end", kWord, 0, 1, "menu|quit", kPlayEndMenu},
    {"pointer-mode", kWord, 0, 1, "press|click", kPointerPress},
    {"keyboard-pointer", kFlag, 0, 1, nullptr, 0},
    {"pointer-size", kWhole, 1, 3, nullptr, 1},
    {"children", kList, 0, 0, nullptr, 0},
    {"play-minutes-per-day", kDecimal, 0, 1440, nullptr, 0},
    {"print-delay", kWhole, 0, 3600, nullptr, 0},
};

// Indexed by a setting's source, so the order must follow SettingSource.
const char *const kSourceNames[] = {"built-in", "machine", "account", "command line"};

// The index found serves as the SettingKey too. The match is exact, case included; -1 means no
// such key. "locked" has no row, so applyFile must deal with it before asking here.
int ruleFor(const std::string &key) {
    for (int i = 0; i < kSettingCount; i++)
        if (key == kRules[i].key) return i;
    return -1;
}

// A word's place in the result is the number stored for it: "menu|quit" makes quit 1. Reordering
// the words in a rule therefore changes what stored numbers mean. A rule without words gives an
// empty list.
std::vector<std::string> wordsOf(const SettingRule &rule) {
    std::vector<std::string> words;
    const char *start = rule.words;
    while (start) {
        const char *bar = strchr(start, '|');
        words.emplace_back(start, bar ? size_t(bar - start) : strlen(start));
        start = bar ? bar + 1 : nullptr;
    }
    return words;
}

// A list as a settings file writes it: words between semicolons, a semicolon or
// backslash inside a word escaped.
std::string listText(const std::vector<std::string> &list) {
    std::string text;
    for (const std::string &word : list) {
        for (char c : word) {
            if (c == ';' || c == '\\') text += '\\';
            text += c;
        }
        text += ';';
    }
    // Each word was followed by a separator, so the last one goes: Ann and Bo give "Ann;Bo". With
    // no words the text is empty, and pop_back must not be called on it.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string formatValue(int key, const Setting &setting) {
    const SettingRule &rule = kRules[key];
    const double value = setting.value;
    char text[64];
    switch (rule.type) {
    case kList:
        return listText(setting.list);
    case kFlag:
        return value != 0 ? "true" : "false";
    case kWord: {
        std::vector<std::string> words = wordsOf(rule);
        // setFromCommandLine stores its number without checking it, so an index past the last word
        // is shown as the first word: 2 for play-end prints "menu".
        size_t index = static_cast<size_t>(value);
        return index < words.size() ? words[index] : words[0];
    }
    case kWhole:
        snprintf(text, sizeof text, "%.0f", value);
        return text;
    case kDecimal:
    default:
        // Six significant digits without trailing zeros: 7.5 stays "7.5" and 45 prints as "45".
        snprintf(text, sizeof text, "%g", value);
        return text;
    }
}

// What a value must be, for the complaint about one that is not.
std::string expected(const SettingRule &rule) {
    char text[128];
    switch (rule.type) {
    case kFlag:
        return "true or false";
    case kWhole:
        snprintf(text, sizeof text, "a whole number from %.0f to %.0f", rule.least, rule.most);
        return text;
    case kDecimal:
        snprintf(text, sizeof text, "a number from %g to %g", rule.least, rule.most);
        return text;
    case kList:
        return "names between semicolons";
    case kWord:
    default: {
        // "menu or quit", "auto, 1, 2, 3 or 4"
        const std::vector<std::string> all = wordsOf(rule);
        std::string words;
        for (size_t i = 0; i < all.size(); i++) words += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + all[i];
        return words;
    }
    }
}

// The value of key in file, checked against its rule; false when it is not one.
bool readValue(const KSettingsFile &file, int key, double &value) {
    // value is written only on success, so after false the caller's variable is as it was.
    const SettingRule &rule = kRules[key];
    switch (rule.type) {
    case kFlag: {
        bool flag = false;
        if (!file.getBoolean(kGroup, rule.key, flag)) return false;
        value = flag ? 1 : 0;
        return true;
    }
    case kWhole:
    case kDecimal: {
        double number = 0;
        // NaN has to be refused here: both range comparisons below are false for it, so a decimal
        // setting would take it.
        if (!file.getNumber(kGroup, rule.key, number) || !std::isfinite(number)) return false;
        // A number equals its floor only when it is whole: 2 passes for pointer-size, 2.5 does
        // not.
        if (rule.type == kWhole && number != std::floor(number)) return false;
        if (number < rule.least || number > rule.most) return false;
        value = number;
        return true;
    }
    case kWord:
    // The word must match exactly, case included, and its index becomes the value. A list would
    // end here too and be refused, having no words to match, which is why applyFile handles lists
    // before calling.
    default: {
        std::string word;
        if (!file.getWord(kGroup, rule.key, word)) return false;
        std::vector<std::string> words = wordsOf(rule);
        for (size_t i = 0; i < words.size(); i++)
            if (word == words[i]) {
                value = static_cast<double>(i);
                return true;
            }
        return false;
    }
    }
}

// Tells one thing wrong with a file, in one line; key may be null.
void complain(FILE *out, const std::string &path, int line, const char *key, const std::string &what) {
    // A null out silences complaints without the callers having to test for it. A line of 0 means
    // the complaint concerns the whole file, and no line is named.
    if (!out) return;
    std::string where = path;
    if (line > 0) where += ", line " + std::to_string(line);
    if (key) where += std::string(", key '") + key + "'";
    fprintf(out, "zimzam: settings %s: %s\n", where.c_str(), what.c_str());
}

// Keeps a complaint to one readable line whatever the file holds. It works byte by byte: a line
// break becomes one '?', a two-byte UTF-8 letter becomes two, and 41 bytes are shown as 40 and
// "...".
std::string shortened(const std::string &text) {
    std::string shown;
    for (char c : text.substr(0, 40)) shown += (c >= 32 && c < 127) ? c : '?';
    return text.size() > 40 ? shown + "..." : shown;
}

// Locks add up over the machine files: nothing here unlocks a key, only resetSettings does. A key
// can be locked without being given a value, which fixes it at what the machine files or the
// built-in value say.
void takeLocks(const KSettingsFile &file, const std::string &path, FILE *complaints) {
    std::vector<std::string> names;
    if (!file.getList(kGroup, kLockedKey, names)) return;
    for (const std::string &name : names) {
        int key = ruleFor(name);
        if (key < 0)
            complain(complaints, path, file.lineOf(kGroup, kLockedKey), kLockedKey,
                     "'" + shortened(name) + "' is not a setting; nothing locked for it");
        else
            settings[key].locked = true;
    }
}

void applyFile(const std::string &path, SettingSource source, FILE *complaints) {
    KSettingsFile::Problems problems;
    std::unique_ptr<KSettingsFile> file(KSettingsFile::read(path.c_str(), problems));
    // A file that does not exist is normal and passes without a complaint; one that exists but
    // cannot be read is reported below.
    if (problems.missing) return;
    for (int line : problems.skippedLines)
        complain(complaints, path, line, nullptr, "not a setting (key=value) nor a [group]; left out");
    if (!file) {
        complain(complaints, path, 0, nullptr, "cannot be read (" + problems.unreadable + "); none of it is used");
        return;
    }
    for (const std::string &group : file->groups())
        if (group != kGroup)
            complain(complaints, path, 0, nullptr, "the group [" + shortened(group) + "] is not read; every setting stands in [zimzam]");

    if (source == kFromMachine) takeLocks(*file, path, complaints);
    for (const std::string &name : file->keys(kGroup)) {
        int line = file->lineOf(kGroup, name.c_str());
        if (name == kLockedKey) {
            if (source != kFromMachine)
                complain(complaints, path, line, kLockedKey, "only the machine's settings can lock keys; left out");
            continue;
        }
        int key = ruleFor(name);
        if (key < 0) {
            complain(complaints, path, line, shortened(name).c_str(), "no such setting; left out");
            continue;
        }
        Setting &setting = settings[key];
        // Only the account is held back, so a more important machine file can still replace a
        // value that a less important one locked. The test comes before the value is read, so a
        // locked key gets this one complaint even if its value is also wrong.
        if (source == kFromAccount && setting.locked) {
            complain(complaints, path, line, kRules[key].key,
                     "locked by the computer's administrator; using " + formatValue(key, setting));
            continue;
        }
        // Lists have no range or words to check, so they skip readValue. The new list replaces the
        // earlier layer's list; the two are not merged.
        if (kRules[key].type == kList) {
            std::vector<std::string> list;
            file->getList(kGroup, kRules[key].key, list);
            setting.list = list;
            setting.source = source;
            setting.file = path;
            continue;
        }
        // Read into a local first, so a bad value leaves the setting alone and the complaint can
        // name what stays in force. With pointer-size 2 from the machine and 9 from the account,
        // it ends "is not a whole number from 1 to 3; using 2".
        double value = 0;
        if (!readValue(*file, key, value)) {
            complain(complaints, path, line, kRules[key].key,
                     "'" + shortened(file->rawValue(kGroup, name.c_str())) + "' is not " + expected(kRules[key]) +
                         "; using " + formatValue(key, setting));
            continue;
        }
        setting.value = value;
        setting.source = source;
        setting.file = path;
    }
}

}  // namespace

// Clears locks, lists and sources as well as values, so a key removed from a file since the last
// load falls back to its built-in value.
void resetSettings() {
    for (int i = 0; i < kSettingCount; i++) settings[i] = Setting{kRules[i].builtIn, {}, kFromBuiltIn, std::string(), false};
}

// Until the files are read, the game runs on the built-in values.
static const bool settingsStartBuiltIn = (resetSettings(), true);

std::vector<std::string> machineSettingsFiles() {
    std::vector<std::string> files;
    for (const std::string &folder : KSettingsFile::machineFolders()) files.push_back(folder + kFileInFolder);
    return files;
}

std::string accountSettingsFile() {
    return KSettingsFile::accountFolder() + kFileInFolder;
}

// The account file must come after all the machine files, because applyFile tests a lock only at
// the moment it applies a key.
void loadSettingsFrom(const std::vector<std::string> &machineFiles, const std::string &accountFile, FILE *complaints) {
    resetSettings();
    // The most important folder comes first, so it is read last and wins.
    for (auto file = machineFiles.rbegin(); file != machineFiles.rend(); ++file)
        applyFile(*file, kFromMachine, complaints);
    if (!accountFile.empty()) applyFile(accountFile, kFromAccount, complaints);
}

void loadSettings(FILE *complaints) {
    loadSettingsFrom(machineSettingsFiles(), accountSettingsFile(), complaints);
}

// A locked key is left as it is, without a complaint. The value is not checked against the rule,
// so the caller must pass one that fits; a word is passed as its index.
void setFromCommandLine(SettingKey key, double value) {
    if (settings[key].locked) return;
    settings[key].value = value;
    settings[key].source = kFromCommandLine;
    settings[key].file.clear();
}

std::string settingText(SettingKey key) {
    return formatValue(key, settings[key]);
}

// The reference points into the table, so the next load changes the list under whoever still holds
// it.
const std::vector<std::string> &settingList(SettingKey key) {
    return settings[key].list;
}

bool settingFlag(SettingKey key) {
    return settings[key].value != 0;
}

// For a word setting this is the index of the word, to be compared with constants such as
// kPlayEndMenu.
double settingNumber(SettingKey key) {
    return settings[key].value;
}

// Tells where the value came from, not whether it differs: a file that says gamepad=false counts
// as given, though false is built in.
bool settingGiven(SettingKey key) {
    return settings[key].source != kFromBuiltIn;
}

bool settingLocked(SettingKey key) {
    return settings[key].locked;
}

void printSettings(FILE *out) {
    fprintf(out, "# The settings in force and where each came from. Files read, the last winning:\n");
    std::vector<std::string> machine = machineSettingsFiles();
    // Walks the folders backwards, as loadSettingsFrom does, so the printed order is the order of
    // reading. These are the places looked in; a file listed need not exist.
    for (auto file = machine.rbegin(); file != machine.rend(); ++file) fprintf(out, "#   machine: %s\n", file->c_str());
    fprintf(out, "#   account: %s\n[%s]\n", accountSettingsFile().c_str(), kGroup);
    for (int i = 0; i < kSettingCount; i++) {
        const Setting &setting = settings[i];
        std::string from = kSourceNames[setting.source];
        if (!setting.file.empty()) from += " " + setting.file;
        if (setting.locked) from += ", locked";
        // The comment stands on its own line, so the output can serve as a settings file.
        fprintf(out, "# %s\n%s=%s\n", from.c_str(), kRules[i].key, formatValue(i, setting).c_str());
    }
}
