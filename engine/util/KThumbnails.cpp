#include "KThumbnails.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "HostPictureFile.h"
#include "HostThumbnail.h"

namespace {

struct Shared;
void stopWorker(Shared &s);

// What the frame loop and the worker share, all guarded by `lock`.
struct Shared {
    std::mutex lock;
    std::condition_variable changed;
    std::thread worker;
    bool stopping = false;
    std::vector<std::string> wanted;  // most wanted first
    std::unordered_set<std::string> wantedSet;
    // Made while wanted: waiting to be taken (in `finished`) or taken already.
    std::unordered_set<std::string> made;
    std::unordered_map<std::string, KPicturePixels> finished;

    // The process may end without stop(): a running worker must not outlive its state.
    ~Shared() { stopWorker(*this); }
};

Shared &shared() {
    static Shared state;
    return state;
}

KPicturePixels fromHost(HostPixels &&pixels) {
    KPicturePixels picture;
    picture.rgba = std::move(pixels.rgba);
    picture.width = pixels.width;
    picture.height = pixels.height;
    return picture;
}

// The most wanted file not made yet, or null.
const std::string *nextToMake(Shared &s) {
    for (const std::string &path : s.wanted)
        if (!s.made.count(path)) return &path;
    return nullptr;
}

void stopWorker(Shared &s) {
    std::thread worker;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        s.stopping = true;
        worker = std::move(s.worker);
    }
    s.changed.notify_all();
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> hold(s.lock);
    s.stopping = false;
    s.wanted.clear();
    s.wantedSet.clear();
    s.made.clear();
    s.finished.clear();
}

void work(Shared &s) {
    std::unique_lock<std::mutex> hold(s.lock);
    for (;;) {
        s.changed.wait(hold, [&] { return s.stopping || nextToMake(s); });
        if (s.stopping) return;
        const std::string path = *nextToMake(s);
        s.made.insert(path);
        // The file work runs unlocked, so want() and take() never wait for it.
        hold.unlock();
        HostPixels pixels;
        hostThumbnail(path.c_str(), "large", KThumbnails::kSize, KThumbnails::kMostPixels, "Zimzam", &pixels);
        KPicturePixels thumbnail = fromHost(std::move(pixels));
        hold.lock();
        // Unwanted meanwhile: dropped (and `made` was already forgotten by want()).
        if (s.wantedSet.count(path)) s.finished[path] = std::move(thumbnail);
    }
}

}  // namespace

void KThumbnails::want(const std::vector<std::string> &paths) {
    Shared &s = shared();
    std::lock_guard<std::mutex> hold(s.lock);
    s.wanted = paths;
    s.wantedSet = std::unordered_set<std::string>(paths.begin(), paths.end());
    for (auto i = s.finished.begin(); i != s.finished.end();)
        i = s.wantedSet.count(i->first) ? std::next(i) : s.finished.erase(i);
    for (auto i = s.made.begin(); i != s.made.end();)
        i = s.wantedSet.count(*i) ? std::next(i) : s.made.erase(i);
    if (!s.worker.joinable()) {
        // A process out of threads shows no thumbnails for now; the next want() tries again.
        try {
            s.worker = std::thread(work, std::ref(s));
        } catch (const std::system_error &) {
        }
    }
    s.changed.notify_one();
}

bool KThumbnails::take(const std::string &path, KPicturePixels *thumbnail) {
    Shared &s = shared();
    std::lock_guard<std::mutex> hold(s.lock);
    auto found = s.finished.find(path);
    if (found == s.finished.end()) return false;
    *thumbnail = std::move(found->second);
    s.finished.erase(found);
    return true;
}

void KThumbnails::stop() { stopWorker(shared()); }

bool KThumbnails::loadToFit(const std::string &path, int maxWidth, int maxHeight, KPicturePixels *picture) {
    HostPixels pixels;
    const bool loaded = hostLoadPictureToFit(path.c_str(), maxWidth, maxHeight, kMostPixels, &pixels);
    *picture = fromHost(std::move(pixels));
    return loaded;
}
