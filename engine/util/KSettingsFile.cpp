/*
 * Wraps a host key file in an object that owns it. Both ways of reading go through the same steps:
 * the host parses, its problems are copied out, and an object is made only when a handle came
 * back. The getters then query that handle and pass the host's answer on unchanged.
 */
#include "KSettingsFile.h"

#include "HostKeyFile.h"

// Copies field by field, so the header need not know the host's type.
static KSettingsFile::Problems fromHost(const HostKeyFileProblems &host) {
    KSettingsFile::Problems problems;
    problems.missing = host.missing;
    problems.unreadable = host.unreadable;
    problems.skippedLines = host.skippedLines;
    return problems;
}

KSettingsFile *KSettingsFile::read(const char *path, Problems &problems) {
    HostKeyFileProblems host;
    HostKeyFile *file = hostReadKeyFile(path, host);
    // Replaces the caller's problems before the null test, so they are reported whether or not
    // reading succeeded; a usable file can still have skipped lines.
    problems = fromHost(host);
    // The new object takes over the handle, and the caller must delete the object.
    return file ? new KSettingsFile(file) : nullptr;
}

KSettingsFile *KSettingsFile::fromText(const char *text, size_t length, Problems &problems) {
    HostKeyFileProblems host;
    HostKeyFile *file = hostReadKeyFileText(text, length, host);
    problems = fromHost(host);
    return file ? new KSettingsFile(file) : nullptr;
}

KSettingsFile::~KSettingsFile() {
    // Copying is deleted, so no second object can free the same handle.
    hostFreeKeyFile(file_);
}

std::vector<std::string> KSettingsFile::groups() const {
    return hostKeyFileGroups(file_);
}

std::vector<std::string> KSettingsFile::keys(const char *group) const {
    return hostKeyFileKeys(file_, group);
}

bool KSettingsFile::getBoolean(const char *group, const char *key, bool &value) const {
    return hostKeyFileBoolean(file_, group, key, value);
}

bool KSettingsFile::getNumber(const char *group, const char *key, double &value) const {
    return hostKeyFileDouble(file_, group, key, value);
}

bool KSettingsFile::getWord(const char *group, const char *key, std::string &value) const {
    return hostKeyFileString(file_, group, key, value);
}

bool KSettingsFile::getList(const char *group, const char *key, std::vector<std::string> &value) const {
    return hostKeyFileList(file_, group, key, value);
}

std::string KSettingsFile::rawValue(const char *group, const char *key) const {
    return hostKeyFileRawValue(file_, group, key);
}

int KSettingsFile::lineOf(const char *group, const char *key) const {
    return hostKeyFileLine(file_, group, key);
}

std::vector<std::string> KSettingsFile::machineFolders() {
    return hostMachineConfigFolders();
}

std::string KSettingsFile::accountFolder() {
    return hostAccountConfigFolder();
}
