/*
 * File, folder, environment and measurement helpers, most of them free functions that keep no
 * state between calls. The two classes undo in their destructors what their constructors did.
 * ScopedHome holds a TempDir as a member, so HOME is put back in its destructor's body first and
 * the folder is removed after that.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so this must be a writable array, and path_ can be taken
    // from it only after the call.
    char pattern[] = "/tmp/zimzam-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code does not throw for file errors; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedHome::ScopedHome() {
    // The value is copied before setenv, which may invalidate the pointer. hadHome_ tells an unset
    // HOME from an empty one, so the destructor can restore either.
    const char *home = getenv("HOME");
    hadHome_ = home != nullptr;
    if (home) oldHome_ = home;
    setenv("HOME", dir_.path().c_str(), 1);
}

ScopedHome::~ScopedHome() {
    if (hadHome_)
        setenv("HOME", oldHome_.c_str(), 1);
    else
        unsetenv("HOME");
}

std::vector<uint8_t> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool fileExists(const std::string &path) {
    return std::filesystem::exists(path);
}

std::string builtProgram(const std::string &path) {
#ifdef ZIMZAM_TEST_EMULATOR
    return std::string(ZIMZAM_TEST_EMULATOR) + " '" + path + "'";
#else
    return "'" + path + "'";
#endif
}

void setModified(const std::string &path, long long seconds) {
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("cannot set the time of " + path);
}

std::vector<std::string> namesIn(const std::string &folder) {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives names in no set order; sorting lets tests compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

long peakMemoryKiB() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double loadAverage() {
    double load = 0;
    if (FILE *f = fopen("/proc/loadavg", "r")) {
        if (fscanf(f, "%lf", &load) != 1) load = 0;
        fclose(f);
    }
    return load;
}

std::string firstDifference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
    // For {1,2,3} and {1,2} the loop stops at i = 2, the end of the shorter one, and the text says
    // byte 2 of 3 and 2 bytes.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    if (i == a.size() && i == b.size()) return "same";
    return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " +
           std::to_string(b.size()) + " bytes";
}

}  // namespace testsupport

// AddressSanitizer's options for every test program, built in here (a file every test
// program links): the environment test discovery hands each test carries one setting only,
// the LeakSanitizer suppressions, so these never arrived that way. Without
// intercept_tls_get_addr=0, LeakSanitizer's tracer crashed at the exit of tests that had
// passed (see docs/testing.md).
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__asan_default_options() {
    return "detect_odr_violation=0:intercept_tls_get_addr=0";
}
#endif

namespace testsupport {

std::string tailOf(const std::string &path, size_t bytes) {
    const std::vector<uint8_t> all = readBytes(path);
    // 5000 bytes with a limit of 2000 start at 3000. A file of 300 starts at 0, as the unsigned
    // subtraction would wrap.
    const size_t from = all.size() > bytes ? all.size() - bytes : 0;
    return std::string(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

}  // namespace testsupport
