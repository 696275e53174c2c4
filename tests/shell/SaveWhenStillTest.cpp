// Saving a screen's work while it stays open: a change hands a copy over at the end of its
// frame, the writing thread writes the newest copy once the hands are still (whatever the
// frames do meanwhile), leaving writes at once, and a failed write is said and tried again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BackgroundSave.h"
#include "HostMessageBox.h"
#include "SaveWhenStill.h"
#include "TestSupport.h"

using testsupport::readBytes;
using testsupport::TempDir;

namespace {

int work[8];
int workSeen[8];

// What the saver handed over and wrote.
struct SaveLog {
    int handedOver = 0;
    int atOnce = 0;
} saves;

bool recordSave(bool inBackground) {
    (inBackground ? saves.handedOver : saves.atOnce)++;
    return true;
}

WorkSaver watchedWork(bool fileHoldsWork) {
    memset(work, 0, sizeof work);
    saves = SaveLog();
    WorkSaver saver;
    saver.work = work;
    saver.lastSeen = workSeen;
    saver.size = sizeof work;
    saver.save = recordSave;
    watchWork(saver, fileHoldsWork);
    return saver;
}

// One frame of the screen: the value written into the work (0 for none), then the saver.
void play(WorkSaver &saver, const std::vector<int> &changes) {
    for (int change : changes) {
        if (change) work[change % 8] = change;
        saveWhenStill(saver, false);
    }
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string text(const std::vector<uint8_t> &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Waits up to timeoutMs for the file to hold the text.
bool fileHoldsWithin(const std::string &path, const std::string &expected, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 20) {
        if (std::filesystem::exists(path) && text(readBytes(path)) == expected) return true;
        sleepMs(20);
    }
    return false;
}

size_t count(const std::string &haystack, const std::string &needle) {
    size_t found = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) found++;
    return found;
}

}  // namespace

TEST(SaveWhenStill, EachFrameWithAChangeHandsOverACopyAndLeavingWritesWhatTheFileLacks) {
    struct Case {
        const char *story;
        bool fileHoldsWork;
        std::vector<int> frames;
        int handedOverInFrames;
        int handedOverOnLeaving;
    } cases[] = {
        {"nothing changes", true, {0, 0, 0}, 0, 0},
        {"one change, then still frames", true, {3, 0, 0}, 1, 0},
        {"a change in three frames", true, {1, 2, 0, 4}, 3, 0},
        {"writing a value already held is no change", true, {3, 0, 3}, 1, 0},
        {"nothing changed, but the file was missing or short", false, {0}, 0, 1},
        {"the file was missing, and a change was handed over since", false, {3, 0}, 1, 0},
    };
    for (const Case &c : cases) {
        WorkSaver saver = watchedWork(c.fileHoldsWork);
        play(saver, c.frames);
        EXPECT_EQ(saves.handedOver, c.handedOverInFrames) << c.story;
        saveOnLeaving(saver);
        EXPECT_EQ(saves.handedOver, c.handedOverInFrames + c.handedOverOnLeaving) << c.story;
        saveOnLeaving(saver);
        EXPECT_EQ(saves.handedOver, c.handedOverInFrames + c.handedOverOnLeaving)
            << c.story << ": handed over again though nothing changed";
    }
    WorkSaver saver = watchedWork(true);
    work[7] = 77;
    saveOnLeaving(saver);
    EXPECT_EQ(saves.handedOver, 1) << "a change in the frame that left was not saved";
}

// The thread writes the newest copy once the hands have been still, with no frame asking
// for it: a frame loop that stops (a frozen display) delays nothing already handed over.
TEST(SaveWhenStill, TheNewestCopyIsWrittenOnceTheHandsAreStillWithNoFrameAskingForIt) {
    TempDir dir;
    std::string path = dir.file("work.dat");
    handOverFile(path.c_str(), "one", 3, 300);
    handOverFile(path.c_str(), "two", 3, 300);
    sleepMs(150);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the hands were still";
    EXPECT_TRUE(fileHoldsWithin(path, "two", 2000));

    // A held button keeps the copy waiting past its own moment.
    handOverFile(path.c_str(), "six", 3, 100);
    keepHandsBusy(700);
    sleepMs(400);
    EXPECT_EQ(text(readBytes(path)), "two") << "written while the hands were busy";
    EXPECT_TRUE(fileHoldsWithin(path, "six", 2000));

    // Leaving writes the newest copy at once, and says whether everything is on the disk,
    // also when it comes while the thread is writing an older copy.
    for (int i = 0; i < 20; i++) {
        std::string older = "old" + std::to_string(i), newest = "new" + std::to_string(i);
        handOverFile(path.c_str(), older.data(), older.size(), 0);
        sleepMs(i % 4);
        handOverFile(path.c_str(), newest.data(), newest.size(), 60000);
        EXPECT_TRUE(writeWaitingFiles()) << "round " << i;
        EXPECT_EQ(text(readBytes(path)), newest);
    }
}

// A write that fails (here its folder is gone) keeps the earlier file whole, is said once,
// tells the grown-up once when it lasts, and is tried again until it succeeds, without
// another change.
TEST(SaveWhenStill, AFailedWriteIsSaidOnceAndTriedAgainUntilItSucceeds) {
    TempDir dir;
    std::string folder = dir.file("home");
    std::string path = folder + "/work.dat";
    int boxes = 0;
    hostSetMessageBoxHook([&](const char *, const char *) { return ++boxes; });

    testing::internal::CaptureStderr();
    handOverFile(path.c_str(), "kept", 4, 0);
    for (int i = 0; i < kTriesBeforeTelling; i++) EXPECT_FALSE(writeWaitingFiles()) << "a failed save reported as done";
    tellLastingSaveFailure();
    tellLastingSaveFailure();
    EXPECT_EQ(boxes, 1) << "a lasting failure is told once, in a box";

    std::filesystem::create_directory(folder);
    bool written = fileHoldsWithin(path, "kept", kRetryMilliseconds + 2000);
    sleepMs(50);
    std::string said = testing::internal::GetCapturedStderr();
    hostSetMessageBoxHook(nullptr);
    EXPECT_TRUE(written) << "not tried again once the folder was back";
    EXPECT_EQ(count(said, "could not save " + path), 1u) << said;
    EXPECT_EQ(count(said, "saved " + path + " again"), 1u) << said;
    EXPECT_TRUE(writeWaitingFiles());
}
