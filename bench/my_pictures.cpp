// What the gallery "My pictures" costs with 2000 kept pictures: listing the folder, the
// first page of 6 thumbnails with an empty thumbnail cache and a full one, what wanting
// and taking thumbnails costs a frame while a page fills in, and the memory paging
// through every picture takes (it must follow the page, not the number of pictures).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BusyPicture.h"
#include "KPngFile.h"
#include "KThumbnails.h"
#include "KeptPictures.h"
#include "PictureFolder.h"
#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kPictures = 2000;
const int kPage = 6;
const auto kFrame = std::chrono::microseconds(16667);

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Half the pictures are boards, half monsters' stages, a second apart, as a busy child's.
void keepPictures(const std::string &folder) {
    std::filesystem::create_directories(folder);
    const struct {
        const char *activity;
        int width, height;
    } kinds[] = {{"Twinkla", 556, 380}, {"Wonky Monster", 390, 480}};
    std::vector<uint8_t> png[2];
    for (int k = 0; k < 2; k++) {
        const std::vector<uint8_t> rgba = busyPicture(kinds[k].width, kinds[k].height);
        KPngFile::encode(rgba.data(), kinds[k].width, kinds[k].height, "Zimzam", kinds[k].activity, &png[k]);
    }
    const std::time_t start = 1765620903;
    for (int i = 0; i < kPictures; i++) {
        const std::time_t when = start + i;
        std::tm local;
        localtime_r(&when, &local);
        const std::string path = folder + "/" + keptPictureName(kinds[i % 2].activity, local, 1);
        testsupport::writeBytes(path, png[i % 2]);
        testsupport::setModified(path, when);
    }
}

struct PageFill {
    double readyMs = 0;        // until every thumbnail of the page was taken
    double longestCallMs = 0;  // the most want() and take() cost one frame
    int frames = 0;
};

// Shows one page as the gallery does: every frame it wants the page and takes what is
// ready, then sleeps out the rest of the frame.
PageFill fillPage(const std::vector<std::string> &page) {
    PageFill fill;
    std::vector<bool> taken(page.size(), false);
    size_t left = page.size();
    const auto start = Clock::now();
    while (left > 0 && msSince(start) < 60000) {
        const auto frame = Clock::now();
        KThumbnails::want(page);
        for (size_t i = 0; i < page.size(); i++) {
            KPicturePixels thumbnail;
            if (!taken[i] && KThumbnails::take(page[i], &thumbnail)) {
                taken[i] = true;
                left--;
            }
        }
        fill.longestCallMs = std::max(fill.longestCallMs, msSince(frame));
        fill.frames++;
        if (left > 0) std::this_thread::sleep_until(frame + kFrame);
    }
    fill.readyMs = msSince(start);
    return fill;
}

std::vector<std::string> pageOf(const std::vector<FolderPicture> &pictures, size_t first) {
    std::vector<std::string> page;
    for (size_t i = first; i < std::min(pictures.size(), first + kPage); i++) page.push_back(pictures[i].path);
    return page;
}

}  // namespace

int main() {
    testsupport::TempDir cache, pictures;
    // Before GLib first asks for it.
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    const std::string folder = pictures.file("Zimzam");
    printf("My pictures with %d kept pictures (load %.2f)\n", kPictures, testsupport::loadAverage());
    keepPictures(folder);

    for (const char *activity : {"Twinkla", "Wonky Monster"}) {
        std::vector<double> ms;
        size_t count = 0;
        for (int run = 0; run < 20; run++) {
            const auto start = Clock::now();
            count = picturesToShow(folder, activity).size();
            ms.push_back(msSince(start));
        }
        std::sort(ms.begin(), ms.end());
        printf("  listing the folder for %-14s %4zu shown   median %6.2f ms   worst %6.2f ms\n", activity, count,
               ms[ms.size() / 2], ms.back());
    }

    const std::vector<FolderPicture> shown = picturesToShow(folder, "Twinkla");
    const PageFill cold = fillPage(pageOf(shown, 0));
    KThumbnails::stop();
    const PageFill warm = fillPage(pageOf(shown, 0));
    printf("  first page of %d, cache empty:  ready in %7.1f ms (target 2000)   longest frame call %5.2f ms\n", kPage,
           cold.readyMs, cold.longestCallMs);
    printf("  first page of %d, cache full:   ready in %7.1f ms (target  300)   longest frame call %5.2f ms\n", kPage,
           warm.readyMs, warm.longestCallMs);

    // Every page of both galleries, each thumbnail made for the first time (the gallery
    // was left and entered again, so the first page is wanted afresh).
    KThumbnails::stop();
    const long before = testsupport::peakMemoryKiB();
    double longestCall = std::max(cold.longestCallMs, warm.longestCallMs);
    std::vector<double> pageMs;
    for (const char *activity : {"Twinkla", "Wonky Monster"}) {
        const std::vector<FolderPicture> list = picturesToShow(folder, activity);
        for (size_t first = 0; first < list.size(); first += kPage) {
            const PageFill fill = fillPage(pageOf(list, first));
            longestCall = std::max(longestCall, fill.longestCallMs);
            pageMs.push_back(fill.readyMs);
        }
    }
    KThumbnails::stop();
    std::sort(pageMs.begin(), pageMs.end());
    printf("  paging through %zu pages, cold:  page ready median %6.1f ms   slowest %6.1f ms\n", pageMs.size(),
           pageMs[pageMs.size() / 2], pageMs.back());
    printf("  longest want() and take() of a frame: %5.2f ms (target 20)\n", longestCall);
    printf("  memory growth after paging:     %6.1f MB (target 16)\n", (testsupport::peakMemoryKiB() - before) / 1024.0);
    return 0;
}
