// Small helpers shared by the tests and benchmarks: temporary folders, a temporary
// home folder, and whole-file reads and writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Points $HOME at a temporary folder for the object's life, then puts it back.
class ScopedHome {
public:
    ScopedHome();
    ~ScopedHome();
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;
    const std::string &path() const { return dir_.path(); }
    std::string file(const std::string &name) const { return dir_.file(name); }

private:
    TempDir dir_;
    std::string oldHome_;
    bool hadHome_;
};

std::vector<uint8_t> readBytes(const std::string &path);
void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes);
bool fileExists(const std::string &path);
// Sets the file's modification (and access) time, in seconds since 1970.
void setModified(const std::string &path, long long seconds);
// The names in a folder, sorted; none when it is not a folder.
std::vector<std::string> namesIn(const std::string &folder);
// The most memory the process has held so far, in KiB (ru_maxrss).
long peakMemoryKiB();
// The machine's one-minute load average, for benchmark and soak reports.
double loadAverage();
// A shell command's start that runs a program of the build (quoted): under the build's
// emulator when the build is for another processor.
std::string builtProgram(const std::string &path);
// The last bytes of a file (a helper's log), for failure messages: logs go with their
// temporary folders.
std::string tailOf(const std::string &path, size_t bytes = 2000);
// Where two files' bytes first differ, for failure messages: "same", or the offset and sizes.
std::string firstDifference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b);

}  // namespace testsupport
