// Plays the real game through every screen for a long time and watches it: painting and
// clearing boards, switching boards, building and binning monster parts, switching
// monsters, the options with full screen and back. Its memory (RSS) is sampled every
// 10 s and the game logs every stretch it stood still (ZIMZAM_FRAME_LOG).
//
//   soak [minutes]   (default: SOAK_MINUTES, else 30)
// Fails on a crash, on RSS growing by more than 2 MB after the first minute, or on a
// frame of more than 100 ms once the menu has shown. Growth is measured from once a minute
// has passed and every screen has been visited once, whichever comes later: the first
// visit of a screen loads its pictures, which is no leak. Each screen holds its own
// pictures, so each sample is compared with the first one taken on the same screen from
// then on; against a sample from another screen, the difference of their pictures would
// look like growth or hide it. Samples taken while the game changes screens, when the
// pictures of both may be alive for a moment, are shown but compared with nothing.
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

// Where the play is, for the memory samples: a screen from the moment it is seen until it
// is left; in between, the game is changing screens.
enum Screen {
    kChangingScreens,
    kGlowScreen,
    kMonsterScreen,
    kOptions,
    kOptionsFullScreen,
    kOptionsBackInTheWindow,
    kScreenCount
};
const char *const kScreenNames[kScreenCount] = {"changing screens",         "the glow screen",
                                                "the monster screen",       "the options",
                                                "the options, full screen", "the options, back in the window"};
std::atomic<int> playingOn{kChangingScreens};

// One round through every screen; the step that did not come to its end (the game gone,
// or a screen that did not show), or nullptr.
const char *playRound(GameSession &game, std::mt19937 &random) {
    if (!openGlowScreen(game)) return "opening the glow screen";
    playingOn = kGlowScreen;
    for (int board = 0; board < 3; board++) {
        game.key("F" + std::to_string(1 + random() % 10));
        pickPen(game, int(random() % 11));
        int row = int(random() % 21), from = int(random() % 32), to = int(random() % 32);
        paintRow(game, row, from, to);
    }
    if (random() % 3 == 0) game.click(35, 448);  // Clear
    playingOn = kChangingScreens;
    if (!escapeToMenu(game)) return "leaving the glow screen";

    if (!openMonsterScreen(game)) return "opening the monster screen";
    playingOn = kMonsterScreen;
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
    playingOn = kChangingScreens;
    if (!escapeToMenu(game)) return "leaving the monster screen";

    if (!openOptions(game)) return "opening the options";
    playingOn = kOptions;
    game.drag(250, kSoundRailY, 140 + int(random() % 210), kSoundRailY);
    game.drag(250, kMusicRailY, 140 + int(random() % 210), kMusicRailY);
    // Full screen and back: the window's own buffers go while the full-screen surface shows.
    playingOn = kChangingScreens;
    game.click(kFullScreenBoxX, kFullScreenBoxY);
    GameSession::sleepMs(500);
    playingOn = kOptionsFullScreen;
    GameSession::sleepMs(1000);
    playingOn = kChangingScreens;
    game.click(kFullScreenBoxX, kFullScreenBoxY);
    GameSession::sleepMs(500);
    playingOn = kOptionsBackInTheWindow;
    GameSession::sleepMs(1000);
    playingOn = kChangingScreens;
    return optionsBackToMenu(game) ? nullptr : "leaving the options";
}

struct Sample {
    long rssKb;
    int screen;
};

// The largest growth from the first sample on a screen at or after `from` to a later one
// on the same screen, and that screen.
long largestGrowth(const std::vector<Sample> &samples, size_t from, int &screen) {
    long first[kScreenCount], growth = 0;
    std::fill(first, first + kScreenCount, -1L);
    screen = kChangingScreens;
    for (size_t i = from; i < samples.size(); i++) {
        const Sample &s = samples[i];
        if (s.rssKb < 0 || s.screen == kChangingScreens) continue;
        if (first[s.screen] < 0) first[s.screen] = s.rssKb;
        if (s.rssKb - first[s.screen] > growth) {
            growth = s.rssKb - first[s.screen];
            screen = s.screen;
        }
    }
    return growth;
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
    std::vector<Sample> samples;  // one per 10 s
    std::mutex samplesLock;
    std::atomic<bool> playing{true};
    pid_t pid = game.pid();
    std::thread sampler([&] {
        for (int n = 0; playing; n++) {
            int screen = playingOn;
            long rss = rssKb(pid);
            {
                std::lock_guard<std::mutex> hold(samplesLock);
                samples.push_back({rss, screen});
            }
            printf("%5d s  RSS %ld kB  %s\n", n * 10, rss, kScreenNames[screen]);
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
    // From the baseline on the memory of no screen may grow by more than 2 MB.
    size_t baselineSample = size_t(std::ceil(std::max(60.0, firstRoundSeconds) / 10));
    long first = samples.empty() ? -1 : samples.front().rssKb, lowest = -1, highest = -1;
    for (size_t i = baselineSample; i < samples.size(); i++) {
        if (lowest < 0 || samples[i].rssKb < lowest) lowest = samples[i].rssKb;
        highest = std::max(highest, samples[i].rssKb);
    }
    int grownOn = kChangingScreens;
    long growth = largestGrowth(samples, baselineSample, grownOn);
    long last = rssKb(game.pid());
    long longest = 0;
    int over = 0;
    framesSince(frameLog, menuShown, longest, over);
    if (alive) {
        game.closeWindow();
        alive = game.waitForExit(30000) == 0;
    }
    printf("load average at the end: %.2f\n", testsupport::loadAverage());
    printf("%.1f minutes, %d rounds through every screen (the first took %.0f s); RSS %ld kB at the start, "
           "%ld to %ld kB from the baseline on (%zu s: a minute and the first round over), %ld kB at the end; "
           "largest growth on one screen %ld kB (%s); longest frame %ld ms, %d over %ld ms; %s\n",
           seconds() / 60, rounds, firstRoundSeconds, first, lowest, highest, baselineSample * 10, last, growth,
           kScreenNames[grownOn], longest, over, kLongestFrameMs,
           alive ? "the game ended normally" : "THE GAME DID NOT SURVIVE");
    if (lost)
        printf("the play stopped early: %s did not come to its end (the screen then: %s)\n", lost,
               game.saveScreenshot("soak-lost").c_str());
    bool ok = alive && !lost && growth <= kAllowedGrowthKb && over == 0;
    return ok ? 0 : 1;
}
