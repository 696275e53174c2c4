// Saving a screen's work while it stays open: when the hands are still after a change,
// at once on leaving, and never when the file already holds the work.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BackgroundSave.h"
#include "ReplaceFile.h"
#include "SaveWhenStill.h"
#include "TestSupport.h"

using testsupport::readBytes;
using testsupport::TempDir;

namespace {

int work[8];
int workSeen[8];

// What the saver asked for, and whether the writing thread takes the next hand-over.
struct SaveLog {
    int background = 0;
    int atOnce = 0;
    bool threadBusy = false;
} saves;

bool recordSave(bool inBackground) {
    if (inBackground && saves.threadBusy) return false;
    (inBackground ? saves.background : saves.atOnce)++;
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
    watchWork(saver, fileHoldsWork, 1000);
    return saver;
}

// One frame of the screen at a moment of the clock: what the hands do, then the saver.
struct Frame {
    uint32_t at;
    bool buttonDown;
    int change;  // the value written into the work this frame, 0 for none
};

void play(WorkSaver &saver, const std::vector<Frame> &frames) {
    for (const Frame &f : frames) {
        if (f.change) work[f.change % 8] = f.change;
        saveWhenStill(saver, f.buttonDown, f.at);
    }
}

}  // namespace

TEST(SaveWhenStill, SavesInTheBackgroundOnceTheHandsAreStillAfterAChange) {
    struct Case {
        const char *story;
        std::vector<Frame> frames;
        int backgroundSaves;
    } cases[] = {
        {"nothing changes for a long time", {{1500, false, 0}, {9000, true, 0}, {20000, false, 0}}, 0},
        {"a change, then still for just under the time", {{1100, true, 3}, {1200, true, 0}, {3199, false, 0}}, 0},
        {"a change, then still for the whole time", {{1100, true, 3}, {1200, true, 0}, {3200, false, 0}, {9000, false, 0}}, 1},
        {"the button held long after the change counts as busy",
         {{1100, true, 3}, {2000, true, 0}, {4000, true, 0}, {5999, false, 0}, {6000, false, 0}}, 1},
        {"changes every second never leave the hands still",
         {{1100, false, 1}, {2100, false, 2}, {3100, false, 3}, {4100, false, 4}, {6000, false, 0}}, 0},
        {"two pauses after two changes", {{1100, false, 1}, {3100, false, 0}, {3200, false, 2}, {5200, false, 0}}, 2},
        {"writing a value already held is no change",
         {{1100, false, 3}, {3100, false, 0}, {3200, false, 3}, {9000, false, 0}}, 1},
    };
    for (const Case &c : cases) {
        WorkSaver saver = watchedWork(true);
        play(saver, c.frames);
        EXPECT_EQ(saves.background, c.backgroundSaves) << c.story;
        EXPECT_EQ(saves.atOnce, 0) << c.story;
    }
}

TEST(SaveWhenStill, ABusyWritingThreadIsAskedAgainNextFrame) {
    WorkSaver saver = watchedWork(true);
    saves.threadBusy = true;
    play(saver, {{1100, false, 5}, {3100, false, 0}, {3115, false, 0}});
    EXPECT_EQ(saves.background, 0);
    saves.threadBusy = false;
    play(saver, {{3130, false, 0}, {3145, false, 0}});
    EXPECT_EQ(saves.background, 1);
}

TEST(SaveWhenStill, LeavingWritesAtOnceOnlyWhenTheFileIsBehind) {
    struct Case {
        const char *story;
        bool fileHoldsWork;
        std::vector<Frame> frames;
        bool changeInTheLastFrame;
        int writesOnLeaving;
    } cases[] = {
        {"nothing changed, the file whole", true, {{1100, false, 0}}, false, 0},
        {"nothing changed, the file missing or short", false, {{1100, false, 0}}, false, 1},
        {"a change not yet saved", true, {{1100, true, 4}, {1200, false, 0}}, false, 1},
        {"a change already saved while still", true, {{1100, false, 4}, {3100, false, 0}}, false, 0},
        {"a change in the frame that left", true, {{1100, false, 0}}, true, 1},
    };
    for (const Case &c : cases) {
        WorkSaver saver = watchedWork(c.fileHoldsWork);
        play(saver, c.frames);
        if (c.changeInTheLastFrame) work[7] = 77;
        saveOnLeaving(saver);
        EXPECT_EQ(saves.atOnce, c.writesOnLeaving) << c.story;
        saveOnLeaving(saver);
        EXPECT_EQ(saves.atOnce, c.writesOnLeaving) << c.story << ": written again though nothing changed";
    }
}

namespace {

std::string backgroundPath;
uint8_t backgroundBytes[4];

bool saveToBackgroundPath(bool inBackground) {
    return saveUserFile(backgroundPath.c_str(), backgroundBytes, sizeof backgroundBytes, inBackground);
}

}  // namespace

// The writing thread writes the bytes as they were handed over, and a failed background
// save makes the screen write again on leaving.
TEST(SaveWhenStill, TheWritingThreadKeepsTheHandedOverCopyAndReportsFailure) {
    TempDir dir;
    backgroundPath = dir.file("work.dat");
    memcpy(backgroundBytes, "abcd", 4);
    ASSERT_TRUE(startBackgroundWrite(backgroundPath.c_str(), backgroundBytes, 4));
    memcpy(backgroundBytes, "wxyz", 4);
    EXPECT_TRUE(finishBackgroundWrites());
    EXPECT_EQ(readBytes(backgroundPath), std::vector<uint8_t>({'a', 'b', 'c', 'd'}));

    // A folder stands where the file goes: the background write fails.
    backgroundPath = dir.file("blocked");
    testsupport::writeBytes(dir.file("keep"), {1});
    std::filesystem::create_directory(backgroundPath);
    WorkSaver saver = watchedWork(true);
    saver.save = saveToBackgroundPath;
    play(saver, {{1100, false, 2}, {3100, false, 0}});
    std::filesystem::remove(backgroundPath);
    saveOnLeaving(saver);
    EXPECT_EQ(readBytes(backgroundPath), std::vector<uint8_t>({'w', 'x', 'y', 'z'}))
        << "the failed save was not made good on leaving";
}
