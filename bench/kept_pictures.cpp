// What keeping a picture costs: the camera writes in the frame loop, so the child sees the
// flash one frame late by this much. Encoding the glow board (556 x 380) and the monster's
// stage (390 x 480) as PNG, and the whole keeping (encoding, temporary file, fsync, naming)
// into a temporary pictures folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "BusyPicture.h"
#include "KPngFile.h"
#include "KeptPictures.h"
#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

void report(const char *what, int runs, const std::function<void()> &step) {
    std::vector<double> ms;
    for (int i = 0; i < runs; i++) {
        const auto start = Clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    printf("  %-44s median %7.2f ms   95th %7.2f ms   worst %7.2f ms\n", what, ms[ms.size() / 2],
           ms[ms.size() * 95 / 100], ms.back());
}

}  // namespace

int main() {
    printf("Keeping a picture (load %.2f)\n", testsupport::loadAverage());
    const struct {
        const char *name;
        int width, height;
    } pictures[] = {{"Twinkla", 556, 380}, {"Wonky Monster", 390, 480}};
    for (const auto &p : pictures) {
        const std::vector<uint8_t> rgba = busyPicture(p.width, p.height);
        std::vector<uint8_t> png;
        report((std::string(p.name) + ": PNG encoding").c_str(), 40,
               [&] { KPngFile::encode(rgba.data(), p.width, p.height, "Zimzam", p.name, &png); });
        testsupport::TempDir folder;
        std::time_t when = std::time(nullptr);
        report((std::string(p.name) + ": keeping, written and flushed").c_str(), 40, [&] {
            std::string written, why;
            // A new second each time, as a child's presses are.
            if (!keepPictureIn(folder.path().c_str(), p.name, when++, rgba.data(), p.width, p.height, "", &written, &why))
                fprintf(stderr, "not kept: %s\n", why.c_str());
        });
    }
    return 0;
}
