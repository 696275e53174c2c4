#include "HostKeyFile.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

struct HostKeyFile {
    GKeyFile *keys = nullptr;
    std::vector<std::string> lines;  // the text as read, for the lines of messages
};

namespace {

// A file that cannot be parsed line by line is taken apart: the first line that makes it
// fail is found by reading ever longer beginnings of it, left out, and the rest tried again.
// So one stray line costs only itself. Past this many such lines the file is not settings.
constexpr int kMostSkippedLines = 20;

std::vector<std::string> splitLines(const char *text, size_t length) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= length; i++) {
        if (i == length || text[i] == '\n') {
            if (i > start || i < length) lines.emplace_back(text + start, i - start);
            start = i + 1;
        }
    }
    return lines;
}

std::string joinLines(const std::vector<std::string> &lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); i++) {
        text += lines[i];
        text += '\n';
    }
    return text;
}

bool parses(GKeyFile *keys, const std::string &text) {
    return g_key_file_load_from_data(keys, text.data(), text.size(), G_KEY_FILE_NONE, nullptr);
}

// The number of lines of the shortest beginning that fails, knowing the whole fails.
size_t firstFailingLine(const std::vector<std::string> &lines) {
    size_t good = 0, bad = lines.size();
    while (bad - good > 1) {
        size_t middle = good + (bad - good) / 2;
        GKeyFile *probe = g_key_file_new();
        bool ok = parses(probe, joinLines(lines, middle));
        g_key_file_free(probe);
        if (ok)
            good = middle;
        else
            bad = middle;
    }
    return bad;
}

}  // namespace

HostKeyFile *hostReadKeyFileText(const char *text, size_t length, HostKeyFileProblems &problems) {
    if (length > kHostKeyFileMostBytes) {
        problems.unreadable = "larger than " + std::to_string(kHostKeyFileMostBytes / 1024) + " KiB";
        return nullptr;
    }
    // Settings are text: a picture or a program in their place is refused whole, not
    // reported line by line.
    if (memchr(text, '\0', length) || !g_utf8_validate(text, static_cast<gssize>(length), nullptr)) {
        problems.unreadable = "not a text file";
        return nullptr;
    }
    HostKeyFile *file = new HostKeyFile;
    file->keys = g_key_file_new();
    file->lines = splitLines(text, length);
    std::vector<std::string> tried = file->lines;
    while (!parses(file->keys, joinLines(tried, tried.size()))) {
        if (problems.skippedLines.size() >= size_t(kMostSkippedLines) || tried.empty()) {
            problems.unreadable = "not a settings file";
            problems.skippedLines.clear();
            hostFreeKeyFile(file);
            return nullptr;
        }
        size_t line = firstFailingLine(tried);
        problems.skippedLines.push_back(static_cast<int>(line));
        tried[line - 1] = "#";
    }
    return file;
}

HostKeyFile *hostReadKeyFile(const char *path, HostKeyFileProblems &problems) {
    // Non-blocking, so that a pipe or a device in the settings' place cannot hold the game up.
    int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            problems.missing = true;
        else
            problems.unreadable = strerror(errno);
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problems.unreadable = "not a plain file";
        close(fd);
        return nullptr;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problems.unreadable = strerror(errno);
            close(fd);
            return nullptr;
        }
        if (got == 0) break;
        text.append(chunk, static_cast<size_t>(got));
        // One byte past the limit is enough to know the file is too big.
        if (text.size() > kHostKeyFileMostBytes) break;
    }
    close(fd);
    return hostReadKeyFileText(text.data(), text.size(), problems);
}

void hostFreeKeyFile(HostKeyFile *file) {
    if (!file) return;
    g_key_file_free(file->keys);
    delete file;
}

static std::vector<std::string> takeStrings(gchar **strings) {
    std::vector<std::string> out;
    for (gchar **s = strings; s && *s; s++) out.emplace_back(*s);
    g_strfreev(strings);
    return out;
}

std::vector<std::string> hostKeyFileGroups(HostKeyFile *file) {
    return takeStrings(g_key_file_get_groups(file->keys, nullptr));
}

std::vector<std::string> hostKeyFileKeys(HostKeyFile *file, const char *group) {
    return takeStrings(g_key_file_get_keys(file->keys, group, nullptr, nullptr));
}

// One typed read: GKeyFile reports a missing key or a value of another type as an error.
template <typename Value, typename Read>
static bool readTyped(Read read, Value &value) {
    GError *error = nullptr;
    Value got = read(&error);
    if (error) {
        g_error_free(error);
        return false;
    }
    value = got;
    return true;
}

bool hostKeyFileBoolean(HostKeyFile *file, const char *group, const char *key, bool &value) {
    return readTyped<bool>([&](GError **error) { return g_key_file_get_boolean(file->keys, group, key, error) != FALSE; },
                           value);
}

bool hostKeyFileDouble(HostKeyFile *file, const char *group, const char *key, double &value) {
    return readTyped<double>([&](GError **error) { return g_key_file_get_double(file->keys, group, key, error); }, value);
}

bool hostKeyFileString(HostKeyFile *file, const char *group, const char *key, std::string &value) {
    gchar *got = g_key_file_get_string(file->keys, group, key, nullptr);
    if (!got) return false;
    value = got;
    g_free(got);
    return true;
}

bool hostKeyFileList(HostKeyFile *file, const char *group, const char *key, std::vector<std::string> &value) {
    return readTyped<std::vector<std::string>>(
        [&](GError **error) { return takeStrings(g_key_file_get_string_list(file->keys, group, key, nullptr, error)); },
        value);
}

std::string hostKeyFileRawValue(HostKeyFile *file, const char *group, const char *key) {
    gchar *got = g_key_file_get_value(file->keys, group, key, nullptr);
    if (!got) return std::string();
    std::string value = got;
    g_free(got);
    return value;
}

static std::string trimmed(const std::string &text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

int hostKeyFileLine(HostKeyFile *file, const char *group, const char *key) {
    int found = 0;
    bool inGroup = false;
    for (size_t i = 0; i < file->lines.size(); i++) {
        std::string line = trimmed(file->lines[i]);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inGroup = line == "[" + std::string(group) + "]";
            continue;
        }
        size_t equals = line.find('=');
        if (inGroup && equals != std::string::npos && trimmed(line.substr(0, equals)) == key)
            found = static_cast<int>(i + 1);
    }
    return found;
}

std::vector<std::string> hostMachineConfigFolders() {
    return takeStrings(g_strdupv(const_cast<gchar **>(g_get_system_config_dirs())));
}

std::string hostAccountConfigFolder() {
    return g_get_user_config_dir();
}
