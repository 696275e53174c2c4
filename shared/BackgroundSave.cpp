#include "BackgroundSave.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ReplaceFile.h"

namespace {

struct Writer {
    std::thread thread;
    std::atomic<bool> busy{false};
    std::string path;
    std::vector<unsigned char> bytes;
    bool failed = false;  // set by the thread, read after joining it

    // A game that ends with a write still going lets it finish.
    ~Writer() {
        if (thread.joinable()) thread.join();
    }
};

Writer writer;

void joinFinished() {
    if (writer.thread.joinable() && !writer.busy.load()) writer.thread.join();
}

}  // namespace

bool startBackgroundWrite(const char *path, const void *bytes, size_t size) {
    if (writer.busy.load()) return false;
    joinFinished();
    writer.path = path;
    const unsigned char *first = static_cast<const unsigned char *>(bytes);
    writer.bytes.assign(first, first + size);
    writer.busy.store(true);
    writer.thread = std::thread([] {
        if (!replaceFile(writer.path.c_str(), writer.bytes.data(), writer.bytes.size())) writer.failed = true;
        writer.busy.store(false);
    });
    return true;
}

bool finishBackgroundWrites() {
    if (writer.thread.joinable()) writer.thread.join();
    bool ok = !writer.failed;
    writer.failed = false;
    return ok;
}

bool saveUserFile(const char *path, const void *bytes, size_t size, bool inBackground) {
    if (inBackground) return startBackgroundWrite(path, bytes, size);
    finishBackgroundWrites();
    return replaceFile(path, bytes, size);
}
