// Plays the real game through every screen for a long time and watches it: painting and
// clearing boards, switching boards, building and binning monster parts, switching
// monsters, the options with full screen and back. Its memory (RSS) is sampled every
// 10 s and the game logs every stretch it stood still (ZIMZAM_FRAME_LOG).
//
//   soak [minutes]   (default: SOAK_MINUTES, else 30)
// Fails on a crash, on RSS growing by more than 2 MB after the first minute, or on a
// frame of more than 100 ms once the menu has shown. The memory is measured against the
// first sample once a minute has passed and every screen has been visited once, whichever
// comes later: the first visit of a screen loads its pictures, which is no leak.
#include <atomic>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "GameSession.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

using Clock = std::chrono::steady_clock;

const long kAllowedGrowthKb = 2048;
const long kLongestFrameMs = 100;

long rssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return atol(line.c_str() + 6);
    return -1;
}

// The stretches the game logged from byte `from` of its log on: the longest, and how many
// went over the limit.
void framesSince(const std::string &log, std::streamoff from, long &longest, int &over) {
    std::ifstream in(log);
    in.seekg(from);
    long ms;
    while (in >> ms) {
        if (ms > longest) longest = ms;
        if (ms > kLongestFrameMs) over++;
    }
}

std::streamoff logSize(const std::string &log) {
    std::ifstream in(log, std::ios::ate);
    return in ? std::streamoff(in.tellg()) : 0;
}

// One round through every screen; the step that did not come to its end (the game gone,
// or a screen that did not show), or nullptr.
const char *playRound(GameSession &game, std::mt19937 &random) {
    if (!openGlowScreen(game)) return "opening the glow screen";
    for (int board = 0; board < 3; board++) {
        game.key("F" + std::to_string(1 + random() % 10));
        pickPen(game, int(random() % 11));
        int row = int(random() % 21), from = int(random() % 32), to = int(random() % 32);
        paintRow(game, row, from, to);
    }
    if (random() % 3 == 0) game.click(35, 448);  // Clear
    if (!escapeToMenu(game)) return "leaving the glow screen";

    if (!openMonsterScreen(game)) return "opening the monster screen";
    for (int monster = 0; monster < 2; monster++) {
        std::vector<PanelPart> parts = panelParts(1 + monster);
        for (int i = 0; i < 3 && !parts.empty(); i++) {
            const PanelPart &part = parts[random() % parts.size()];
            // Clear of the floor below the stage, by which the screen is known the next time.
            int x = 270 + int(random() % 250), y = 90 + int(random() % unsigned(std::max(1, 310 - part.height)));
            placePart(game, part, x, y);
            // Now and then the part goes straight into the bin.
            if (random() % 3 == 0) game.drag(x + part.width / 2, y + part.height / 2, 600, 450);
        }
        game.key("Right");
        GameSession::sleepMs(300);
    }
    game.key("Left");
    game.key("Left");
    if (random() % 3 == 0) game.click(235, 450);  // Clear the monster
    if (!escapeToMenu(game)) return "leaving the monster screen";

    if (!openOptions(game)) return "opening the options";
    game.drag(250, kSoundRailY, 140 + int(random() % 210), kSoundRailY);
    game.drag(250, kMusicRailY, 140 + int(random() % 210), kMusicRailY);
    // Full screen and back.
    game.click(kFullScreenBoxX, kFullScreenBoxY);
    GameSession::sleepMs(1500);
    game.click(kFullScreenBoxX, kFullScreenBoxY);
    GameSession::sleepMs(1500);
    return optionsBackToMenu(game) ? nullptr : "leaving the options";
}

}  // namespace

int main(int argc, char **argv) {
    const char *fromEnvironment = getenv("SOAK_MINUTES");
    double minutes = argc > 1 ? atof(argv[1]) : fromEnvironment && *fromEnvironment ? atof(fromEnvironment) : 30;
    std::mt19937 random(std::random_device{}());

    TempDir logs;
    std::string frameLog = logs.file("frames.log");
    GameOptions options;
    options.environment = {"SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1", "ZIMZAM_FRAME_LOG=" + frameLog};
    GameSession game(options);
    if (!game.waitForWindow(60000) || !waitForMenu(game, 90000)) {
        fprintf(stderr, "the game did not reach its menu\n");
        return 1;
    }
    // Starting up is not a frame: only what the log holds from here on counts.
    std::streamoff menuShown = logSize(frameLog);

    auto start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    printf("load average at the start: %.2f\n", testsupport::loadAverage());
    // The memory is sampled beside the play, every 10 s, whatever the child is doing.
    std::vector<long> samples;  // one per 10 s
    std::mutex samplesLock;
    std::atomic<bool> playing{true};
    pid_t pid = game.pid();
    std::thread sampler([&] {
        for (int n = 0; playing; n++) {
            long rss = rssKb(pid);
            {
                std::lock_guard<std::mutex> hold(samplesLock);
                samples.push_back(rss);
            }
            printf("%5d s  RSS %ld kB\n", n * 10, rss);
            fflush(stdout);
            for (int i = 0; i < 100 && playing; i++) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    int rounds = 0;
    double firstRoundSeconds = 0;
    bool alive = true;
    const char *lost = nullptr;
    while (seconds() < minutes * 60) {
        lost = playRound(game, random);
        alive = game.running();
        if (lost || !alive) break;
        if (++rounds == 1) firstRoundSeconds = seconds();
    }
    playing = false;
    sampler.join();
    // From the baseline on the memory may not grow by more than 2 MB.
    size_t baselineSample = size_t(std::ceil(std::max(60.0, firstRoundSeconds) / 10));
    long first = samples.empty() ? -1 : samples.front(), baseline = -1, highest = -1;
    for (size_t i = baselineSample; i < samples.size(); i++) {
        if (baseline < 0) baseline = samples[i];
        if (samples[i] > highest) highest = samples[i];
    }
    long last = rssKb(game.pid());
    long longest = 0;
    int over = 0;
    framesSince(frameLog, menuShown, longest, over);
    if (alive) {
        game.closeWindow();
        alive = game.waitForExit(30000) == 0;
    }
    long growth = baseline < 0 ? 0 : highest - baseline;
    printf("load average at the end: %.2f\n", testsupport::loadAverage());
    printf("%.1f minutes, %d rounds through every screen (the first took %.0f s); RSS %ld kB at the start, "
           "%ld kB at the baseline (%zu s: a minute and the first round over), %ld kB at most after it, %ld kB at "
           "the end (growth %ld kB); longest frame %ld ms, %d over %ld ms; %s\n",
           seconds() / 60, rounds, firstRoundSeconds, first, baseline, baselineSample * 10, highest, last, growth,
           longest, over, kLongestFrameMs,
           alive ? "the game ended normally" : "THE GAME DID NOT SURVIVE");
    if (lost)
        printf("the play stopped early: %s did not come to its end (the screen then: %s)\n", lost,
               game.saveScreenshot("soak-lost").c_str());
    bool ok = alive && !lost && growth <= kAllowedGrowthKb && over == 0;
    return ok ? 0 : 1;
}
