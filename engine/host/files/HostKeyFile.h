// Settings files in the desktop's key-file format, read with GLib's GKeyFile, and the
// folders the desktop keeps them in. Values come out typed; nothing here knows the game's keys.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct HostKeyFile;

// What reading a file found besides its values: lines that are not settings (each left
// out, the rest of the file still read), or why the file could not be read at all.
struct HostKeyFileProblems {
    bool missing = false;            // no such file: nothing to say about it
    std::string unreadable;          // set when nothing of the file could be used
    std::vector<int> skippedLines;   // 1-based numbers of lines that were not settings
};

// Files larger than this are not settings files; they are refused unread.
constexpr size_t kHostKeyFileMostBytes = 64 * 1024;

// Reads a file; null when nothing of it can be used (problems says why).
HostKeyFile *hostReadKeyFile(const char *path, HostKeyFileProblems &problems);
// The same from text in memory, for tests and the fuzzer.
HostKeyFile *hostReadKeyFileText(const char *text, size_t length, HostKeyFileProblems &problems);
void hostFreeKeyFile(HostKeyFile *file);

std::vector<std::string> hostKeyFileGroups(HostKeyFile *file);
std::vector<std::string> hostKeyFileKeys(HostKeyFile *file, const char *group);
// Each false when the key is missing or its value is not of that type.
bool hostKeyFileBoolean(HostKeyFile *file, const char *group, const char *key, bool &value);
bool hostKeyFileDouble(HostKeyFile *file, const char *group, const char *key, double &value);
bool hostKeyFileString(HostKeyFile *file, const char *group, const char *key, std::string &value);
bool hostKeyFileList(HostKeyFile *file, const char *group, const char *key, std::vector<std::string> &value);
// The value exactly as written, for messages.
std::string hostKeyFileRawValue(HostKeyFile *file, const char *group, const char *key);
// The 1-based line on which the key is set (its last setting in the group), 0 when unknown.
// Found in the file's text for messages only; values always come from GKeyFile.
int hostKeyFileLine(HostKeyFile *file, const char *group, const char *key);

// The machine's configuration folders, most important first ($XDG_CONFIG_DIRS, /etc/xdg by
// default), and the account's ($XDG_CONFIG_HOME, ~/.config by default).
std::vector<std::string> hostMachineConfigFolders();
std::string hostAccountConfigFolder();
