// The bookkeeping both activities' undo shares: a fixed store of items (whatever one
// activity records of a change), cut into steps, oldest first. The steps up to `done` are
// in force; those after it were taken back and can be made again until a new step comes.
// When the slots or the store run out, the oldest steps go.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct HistoryStep {
    uint16_t first;  // first item in the store
    uint16_t items;
    bool dense;      // which of its two layouts the activity chose for the items
};

template <typename Item, int kSteps, int kItems>
struct StepHistory {
    static constexpr int kStepSlots = kSteps;
    static constexpr int kStoreItems = kItems;
    HistoryStep steps[kSteps];
    int count;  // steps kept
    int done;   // of which this many are in force
    Item store[kItems];
    uint64_t lookOnLeaving;  // a fingerprint of the work when its screen was left
};

template <typename History>
int usedItems(const History &h) {
    return h.count == 0 ? 0 : h.steps[h.count - 1].first + h.steps[h.count - 1].items;
}

template <typename History>
void dropOldestStep(History &h) {
    int gone = h.steps[0].items;
    memmove(h.store, h.store + gone, sizeof(h.store[0]) * (usedItems(h) - gone));
    memmove(h.steps, h.steps + 1, sizeof(HistoryStep) * (h.count - 1));
    h.count--;
    h.done--;
    for (int s = 0; s < h.count; s++) h.steps[s].first = static_cast<uint16_t>(h.steps[s].first - gone);
}

// Adds a step of `items` items (at most the store's size) and returns where they go: the
// steps that could have been made again go first, then the oldest, as many as needed.
template <typename History>
auto *addStep(History &h, int items, bool dense) {
    h.count = h.done;
    while (h.count == History::kStepSlots || usedItems(h) + items > History::kStoreItems) dropOldestStep(h);
    HistoryStep &step = h.steps[h.count];
    step = {static_cast<uint16_t>(usedItems(h)), static_cast<uint16_t>(items), dense};
    h.count++;
    h.done = h.count;
    return h.store + step.first;
}

template <typename History>
bool canUndoStep(const History &h) {
    return h.done > 0;
}

template <typename History>
bool canRedoStep(const History &h) {
    return h.done < h.count;
}

// The step an undo takes back, or a redo makes again, now counted as such; null when
// there is none.
template <typename History>
const HistoryStep *stepToUndo(History &h) {
    return h.done == 0 ? nullptr : &h.steps[--h.done];
}

template <typename History>
const HistoryStep *stepToRedo(History &h) {
    return h.done == h.count ? nullptr : &h.steps[h.done++];
}

template <typename History>
void forgetSteps(History &h) {
    h.count = 0;
    h.done = 0;
}

// Each child's histories while another child plays: only those with steps are kept, so a
// class of children who each used a board or two takes little room.
template <typename History>
class HistoriesAside {
public:
    // The histories now in use become the child's, and are emptied for the next.
    template <int kCount>
    void putAside(const std::string &child, History (&now)[kCount]) {
        std::vector<std::pair<int, History>> &kept = aside_[child];
        kept.clear();
        for (int i = 0; i < kCount; i++)
            if (now[i].count > 0) kept.emplace_back(i, now[i]);
        for (History &h : now) forgetSteps(h);
    }
    // The child's histories come back into use; a child never seen starts with none.
    template <int kCount>
    void takeBack(const std::string &child, History (&now)[kCount]) {
        for (History &h : now) forgetSteps(h);
        auto found = aside_.find(child);
        if (found == aside_.end()) return;
        for (const auto &[i, h] : found->second)
            if (i >= 0 && i < kCount) now[i] = h;
        aside_.erase(found);
    }

private:
    std::map<std::string, std::vector<std::pair<int, History>>> aside_;
};

// A fingerprint of what a screen shows (FNV-1a), to know it again later.
constexpr uint64_t kLookStart = 14695981039346656037ull;
inline uint64_t addToLook(uint64_t look, uint32_t value) { return (look ^ value) * 1099511628211ull; }
