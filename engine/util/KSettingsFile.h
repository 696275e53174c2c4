// One settings file in the desktop's key-file format ("[group]", "key=value" lines), and
// the folders where the machine's and the account's settings live.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct HostKeyFile;

class KSettingsFile {
public:
    // What reading found besides the values.
    struct Problems {
        bool missing = false;           // there is no such file
        std::string unreadable;         // why nothing of the file could be used, or empty
        std::vector<int> skippedLines;  // lines that were not settings, left out
    };

    // Null when nothing of the file can be used; problems says why.
    static KSettingsFile *read(const char *path, Problems &problems);
    static KSettingsFile *fromText(const char *text, size_t length, Problems &problems);
    ~KSettingsFile();
    KSettingsFile(const KSettingsFile &) = delete;
    KSettingsFile &operator=(const KSettingsFile &) = delete;

    std::vector<std::string> groups() const;
    std::vector<std::string> keys(const char *group) const;
    // Each false when the key is missing or not of that type.
    bool getBoolean(const char *group, const char *key, bool &value) const;
    bool getNumber(const char *group, const char *key, double &value) const;
    bool getWord(const char *group, const char *key, std::string &value) const;
    bool getList(const char *group, const char *key, std::vector<std::string> &value) const;
    // The value as written, and the line it is on (0 when unknown), for messages.
    std::string rawValue(const char *group, const char *key) const;
    int lineOf(const char *group, const char *key) const;

    // Most important first.
    static std::vector<std::string> machineFolders();
    static std::string accountFolder();

private:
    explicit KSettingsFile(HostKeyFile *file) : file_(file) {}
    HostKeyFile *file_;
};
