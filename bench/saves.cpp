// What saving costs the frame loop. While a screen is open its work is watched every
// frame and, once the hands are still, handed to the writing thread; the writing itself
// (temporary file, fsync, rename, folder fsync) happens off the frame loop. This measures
// both sides for the boards and monsters files, and the preferences, which are written at
// once when the options screen closes (between frames).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "BackgroundSave.h"
#include "BoardsFile.h"
#include "BuiltMonsters.h"
#include "KMiscTools.h"
#include "MonsterFile.h"
#include "PegBoards.h"
#include "Preferences.h"
#include "SaveWhenStill.h"
#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char *what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    printf("  %-44s median %7.3f ms   95th %7.3f ms   worst %7.3f ms   (mean %.3f)\n", what, ms[ms.size() / 2],
           ms[ms.size() * 95 / 100], ms.back(), sum / ms.size());
}

// Times `step` `runs` times; `between` runs untimed after each (a change, or waiting).
std::vector<double> timeRuns(int runs, const std::function<void()> &step, const std::function<void()> &between) {
    std::vector<double> ms;
    for (int i = 0; i < runs; i++) {
        auto start = Clock::now();
        step();
        ms.push_back(msSince(start));
        between();
    }
    return ms;
}

int32_t changes = 0;
void changeWork() {
    changes++;
    allGrids[changes % kBoardCount][3][4] = changes % 10;
    allMonsters[1 + changes % 19][7].part = changes % 400;
}

template <typename Table>
void measureFile(const char *name, Table &table, bool (*save)(bool)) {
    const int runs = 200;
    static unsigned char seen[sizeof(Table)];
    WorkSaver saver;
    saver.work = &table;
    saver.lastSeen = seen;
    saver.size = sizeof table;
    saver.save = save;
    watchWork(saver, true);

    char what[96];
    snprintf(what, sizeof what, "%s: watching, a frame without a change", name);
    report(what, timeRuns(runs, [&] { saveWhenStill(saver, false); }, [] {}));

    snprintf(what, sizeof what, "%s: a frame with a change, its copy handed over", name);
    report(what, timeRuns(runs, [&] { saveWhenStill(saver, false); }, changeWork));

    snprintf(what, sizeof what, "%s: the write at once (leaving)", name);
    report(what, timeRuns(runs, [&] { save(false); }, changeWork));
}

}  // namespace

int main() {
    testsupport::ScopedHome home;
    KMiscTools::initMiscTools();
    printf("Saving, in a home folder under /tmp; load average %.2f\n", testsupport::loadAverage());
    measureFile("boards (26880 bytes)", allGrids, writeBoardsFile);
    measureFile("monsters (120000 bytes)", allMonsters, saveMonsters);
    report("preferences (16 bytes) when options close",
           timeRuns(200, savePrefs, [] { preferences.musicSlider = preferences.musicSlider == 200 ? 201 : 200; }));
    printf("load average after: %.2f\n", testsupport::loadAverage());
    return 0;
}
