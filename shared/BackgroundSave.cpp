#include "BackgroundSave.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KLanguage.h"
#include "KMiscTools.h"
#include "ReplaceFile.h"

namespace {

using Clock = std::chrono::steady_clock;

struct WaitingFile {
    std::string path;
    std::vector<unsigned char> bytes;
    uint64_t copy = 0;        // which hand-over the bytes are, to tell a newer one
    Clock::time_point due;    // not written before
    bool forced = false;      // writeWaitingFiles wants one try now
    bool heedsHands = true;   // waits while the hands are busy
    int failedTries = 0;
};

struct Keeper {
    std::mutex lock;
    std::condition_variable wake;  // something new for the thread
    std::condition_variable done;  // a write ended
    std::vector<WaitingFile> files;
    Clock::time_point handsBusyUntil;
    uint64_t copies = 0;
    bool writing = false;
    std::atomic<bool> lastingFailure{false};
};

// Never destroyed: the watchdog of an ending game and the end of the process may still
// ask it to write while static objects go.
Keeper &keeper();

WaitingFile *find(Keeper &k, const std::string &path) {
    for (WaitingFile &f : k.files)
        if (f.path == path) return &f;
    return nullptr;
}

// The file to write next and when; null when nothing waits.
WaitingFile *next(Keeper &k, Clock::time_point &when) {
    WaitingFile *first = nullptr;
    for (WaitingFile &f : k.files) {
        Clock::time_point at = f.forced       ? Clock::time_point()
                               : f.heedsHands ? std::max(f.due, k.handsBusyUntil)
                                              : f.due;
        if (!first || at < when) {
            first = &f;
            when = at;
        }
    }
    return first;
}

void report(const WaitingFile &file, bool ok, int error) {
    if (!ok && file.failedTries == 1)
        fprintf(stderr, _("zimzam: could not save %s (%s); trying again every few seconds\n"), file.path.c_str(),
                strerror(error));
    if (ok && file.failedTries > 0) fprintf(stderr, _("zimzam: saved %s again\n"), file.path.c_str());
}

// Writes one file outside the lock, then settles its entry: gone when written, unless a
// newer copy came meanwhile; tried again later when the write failed.
void writeOne(Keeper &k, std::unique_lock<std::mutex> &held, WaitingFile &file) {
    std::string path = file.path;
    std::vector<unsigned char> bytes = file.bytes;
    uint64_t copy = file.copy;
    k.writing = true;
    held.unlock();
    bool ok = replaceFile(path.c_str(), bytes.data(), bytes.size());
    int error = errno;
    held.lock();
    k.writing = false;
    WaitingFile *entry = find(k, path);
    if (!entry) return;
    // A copy handed over during the write is still to be written when it was asked for now.
    bool newerCame = entry->copy != copy;
    if (!newerCame) entry->forced = false;
    if (!ok) entry->failedTries++;
    report(*entry, ok, error);
    if (ok) {
        entry->failedTries = 0;
        if (!newerCame) k.files.erase(k.files.begin() + (entry - k.files.data()));
        return;
    }
    entry->due = Clock::now() + std::chrono::milliseconds(kRetryMilliseconds);
    if (entry->failedTries == kTriesBeforeTelling) k.lastingFailure = true;
}

void run(Keeper &k) {
    std::unique_lock<std::mutex> held(k.lock);
    for (;;) {
        Clock::time_point when;
        WaitingFile *file = next(k, when);
        if (!file) {
            k.wake.wait(held);
        } else if (when > Clock::now()) {
            k.wake.wait_until(held, when);
        } else {
            writeOne(k, held, *file);
            k.done.notify_all();
        }
    }
}

std::atomic<bool> started{false};

Keeper &keeper() {
    static Keeper *k = [] {
        Keeper *made = new Keeper;
        std::thread([made] { run(*made); }).detach();
        started = true;
        return made;
    }();
    return *k;
}

// A program that ends normally with work still waiting writes it on the way out.
struct WriteOnExit {
    ~WriteOnExit() {
        if (started) writeWaitingFiles();
    }
} writeOnExit;

}  // namespace

void handOverFile(const char *path, const void *bytes, size_t size, uint32_t stillMs, bool heedsHands) {
    Keeper &k = keeper();
    std::lock_guard<std::mutex> held(k.lock);
    WaitingFile *file = find(k, path);
    if (!file) {
        k.files.emplace_back();
        file = &k.files.back();
        file->path = path;
    }
    const unsigned char *first = static_cast<const unsigned char *>(bytes);
    file->bytes.assign(first, first + size);
    file->copy = ++k.copies;
    file->due = Clock::now() + std::chrono::milliseconds(stillMs);
    file->heedsHands = heedsHands;
    k.wake.notify_one();
}

void keepHandsBusy(uint32_t stillMs) {
    Keeper &k = keeper();
    std::lock_guard<std::mutex> held(k.lock);
    k.handsBusyUntil = Clock::now() + std::chrono::milliseconds(stillMs);
}

bool writeWaitingFiles(int timeoutMs) {
    Keeper &k = keeper();
    std::unique_lock<std::mutex> held(k.lock);
    for (WaitingFile &f : k.files) f.forced = true;
    k.wake.notify_one();
    auto triedAll = [&k] {
        return !k.writing && std::none_of(k.files.begin(), k.files.end(), [](const WaitingFile &f) { return f.forced; });
    };
    if (timeoutMs < 0)
        k.done.wait(held, triedAll);
    else if (!k.done.wait_for(held, std::chrono::milliseconds(timeoutMs), triedAll))
        return false;
    return k.files.empty();
}

bool fileWaiting(const char *path) {
    Keeper &k = keeper();
    std::lock_guard<std::mutex> held(k.lock);
    return find(k, path) != nullptr;
}

bool saveUserFile(const char *path, const void *bytes, size_t size, bool inBackground) {
    handOverFile(path, bytes, size);
    return inBackground || writeWaitingFiles();
}

static bool failureTold = false;

void saveFailureWasTold() {
    failureTold = true;
}

void tellLastingSaveFailure() {
    if (failureTold || !keeper().lastingFailure.load()) return;
    failureTold = true;
    // TRANSLATORS: at most 255 characters; break the lines yourself, about 45 characters each.
    KMiscTools::messageBox(_("Zimzam cannot save the children's work:\n"
                             "the disk may be full, or the home folder\n"
                             "may have gone. It keeps trying every few\n"
                             "seconds; nothing is lost while it runs."),
                           _("Zimzam cannot save"));
}
