// Kills the real game again and again while a child paints, builds or changes the options,
// and checks after every kill that each saved file is a whole version, old or new, laid
// out as the game writes it; the next start must show the boards it finds. Each life does
// one of the three, and its kill is aimed at a moment picked at random: start-up, a screen
// reading its file, anywhere in the play, or a save (after the hands rest, on leaving a
// screen, when the options close). A last life plays everything and quits; after it no
// temporary file of a save may be left.
//
//   crash_stress [kills]
// kills: STRESS_KILLS, else 1000. Exit status 0 when every file was whole after every kill.
// SIGINT or SIGTERM ends the run early: the life under way and the last life are played,
// and the figures so far printed.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameSession.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

using Clock = std::chrono::steady_clock;

const int kBoards = 10, kRows = 21, kColumns = 32, kEmpty = 10;
const size_t kBoardsSize = 26880, kMonstersSize = 120000, kPrefsSize = 16;
const int kSlots = 20, kEntries = 500;
// The child paints only on row 5 of board 0, columns 2 to 12, and builds only monster 1.
const int kPaintRow = 5, kFirstColumn = 2, kLastColumn = 12;
// A hole of the same row never painted: what an empty hole looks like there.
const int kEmptyColumn = 25;
const uint8_t kReserved[6] = {0x5A, 0xA5, 1, 2, 3, 4};

int32_t get(const std::vector<uint8_t> &bytes, size_t offset) {
    return int32_t(uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
                   uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]));
}

void put(std::vector<uint8_t> &bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; i++) bytes[offset + i] = uint8_t(uint32_t(value) >> (24 - 8 * i));
}

size_t holeOffset(int board, int column, int row) { return 4 * ((size_t(board) * kRows + row) * kColumns + column); }
size_t entryOffset(int slot, int entry) { return 6000 * size_t(slot) + 12 * size_t(entry); }

// The prepared files: boards 1 to 9 and monsters 2 to 19 hold patterns the child never
// touches, so a torn or shifted write shows at once.
std::vector<uint8_t> preparedBoards() {
    std::vector<uint8_t> bytes(kBoardsSize);
    for (int b = 0; b < kBoards; b++)
        for (int r = 0; r < kRows; r++)
            for (int c = 0; c < kColumns; c++) put(bytes, holeOffset(b, c, r), b == 0 ? kEmpty : (b + c + r) % 11);
    return bytes;
}

std::vector<uint8_t> preparedMonsters() {
    std::vector<uint8_t> bytes(kMonstersSize, 0);
    for (int s = 2; s < kSlots; s++)
        for (int e = 1; e < 40; e++) {
            put(bytes, entryOffset(s, e), 1 + (s * 7 + e) % 9);
            put(bytes, entryOffset(s, e) + 4, s * 10 + e);
            put(bytes, entryOffset(s, e) + 8, 200 + e);
        }
    return bytes;
}

// Each check returns what is wrong, or an empty text for a whole file as the game writes it.
std::string checkBoards(const std::vector<uint8_t> &file, const std::vector<uint8_t> &prepared) {
    if (file.size() != kBoardsSize) return "boards file of " + std::to_string(file.size()) + " bytes";
    for (int b = 0; b < kBoards; b++)
        for (int r = 0; r < kRows; r++)
            for (int c = 0; c < kColumns; c++) {
                size_t o = holeOffset(b, c, r);
                int32_t v = get(file, o);
                bool paintable = b == 0 && r == kPaintRow && c >= kFirstColumn && c <= kLastColumn;
                if (paintable ? (v < 0 || v > kEmpty) : v != get(prepared, o))
                    return "boards file: board " + std::to_string(b) + " hole " + std::to_string(c) + "," +
                           std::to_string(r) + " holds " + std::to_string(v);
            }
    return "";
}

std::string checkMonsters(const std::vector<uint8_t> &file, const std::vector<uint8_t> &prepared) {
    if (file.size() != kMonstersSize) return "monsters file of " + std::to_string(file.size()) + " bytes";
    for (int s = 0; s < kSlots; s++)
        for (int e = 0; e < kEntries; e++) {
            size_t o = entryOffset(s, e);
            int32_t part = get(file, o), x = get(file, o + 4), y = get(file, o + 8);
            std::string where = "monsters file: monster " + std::to_string(s) + " entry " + std::to_string(e);
            if (s != 1 || e == 0) {
                if (!std::equal(file.begin() + o, file.begin() + o + 12, prepared.begin() + o)) return where + " changed";
            } else if (part < -1 || part > 499 || (part > 0 && (x < -700 || x > 1400 || y < -500 || y > 1000))) {
                return where + " holds part " + std::to_string(part) + " at " + std::to_string(x) + "," +
                       std::to_string(y);
            }
        }
    return "";
}

std::string checkPreferences(const std::vector<uint8_t> &file) {
    if (file.size() != kPrefsSize) return "preferences file of " + std::to_string(file.size()) + " bytes";
    int32_t sound = get(file, 0), music = get(file, 4);
    if (sound < 120 || sound > 340 || music < 120 || music > 340 || file[8] > 1 || file[9] > 1 ||
        !std::equal(kReserved, kReserved + 6, file.begin() + 10))
        return "preferences file out of its layout";
    return "";
}

struct Watched {
    const char *name;
    std::vector<uint8_t> last;  // the version found after the previous kill
    int newVersions = 0;
    int temporaries = 0;  // temporary files of a save of it found after the previous kill
};

// The glow screen shows exactly the pegs the boards file holds on the painted row, or
// what differs.
std::string boardShown(GameSession &game, const std::vector<uint8_t> &boards) {
    game.moveTo(600, 200);
    GameSession::sleepMs(300);
    Screenshot shot = game.grab();
    Rgb empty = shot.game(holeX(kEmptyColumn), holeY(kPaintRow));
    for (int c = kFirstColumn; c <= kLastColumn; c++) {
        Rgb seen = shot.game(holeX(c), holeY(kPaintRow));
        bool looksEmpty = std::abs(seen.r - empty.r) <= 24 && std::abs(seen.g - empty.g) <= 24 &&
                          std::abs(seen.b - empty.b) <= 24;
        bool holdsPeg = get(boards, holeOffset(0, c, kPaintRow)) < kEmpty;
        if (looksEmpty == holdsPeg) return "the glow screen does not show hole " + std::to_string(c) + " as saved";
    }
    return "";
}

// The moments of a life a kill can be aimed at.
enum Mark { Started, ScreenOpening, Playing, HandsStill, Leaving, OptionsClosing, Never };

struct Aim {
    Mark mark;
    int fromMs, toMs;  // the kill falls this long after the mark
    const char *what;
};
const Aim kAims[] = {
    {Started, 0, 1500, "start-up"},
    {ScreenOpening, 0, 500, "a screen reading its file"},
    {Playing, 0, 0, "anywhere in the play"},  // up to the activity's length
    // The game saves 2 s after the hands come to rest; the write itself takes milliseconds.
    {HandsStill, 1950, 2200, "the save after the hands rest"},
    {Leaving, 0, 150, "the save on leaving a screen"},
    {OptionsClosing, 0, 150, "the save as the options close"},
};
const int kAimCount = sizeof kAims / sizeof kAims[0];

enum Activity { Paint, Build, ChangeOptions };
const char *const kActivityNames[] = {"paint", "build", "options"};
// About how long each takes from the checked boards to the menu again.
const int kActivityMs[] = {6000, 5500, 2500};

bool reaches(Activity activity, Mark mark) {
    if (mark == HandsStill || mark == Leaving) return activity != ChangeOptions;
    if (mark == OptionsClosing) return activity == ChangeOptions;
    return true;
}

// Sends SIGKILL to the game's process group once the life reaches the aimed mark and the
// picked delay has passed; never when the life ends first.
class KillClock {
public:
    KillClock(pid_t game, Mark mark, int delayMs) : mark_(mark) {
        if (mark == Never) return;
        killer_ = std::thread([this, game, delayMs] {
            std::unique_lock<std::mutex> held(lock_);
            wake_.wait(held, [&] { return reached_ || over_; });
            if (over_) return;
            if (!wake_.wait_for(held, std::chrono::milliseconds(delayMs), [&] { return over_; })) {
                kill(-game, SIGKILL);
                fired_ = true;
            }
        });
    }
    ~KillClock() { end(); }
    void reach(Mark mark) {
        std::lock_guard<std::mutex> held(lock_);
        if (mark == mark_) reached_ = true;
        wake_.notify_all();
    }
    // The life is over: no kill from now on.
    void end() {
        {
            std::lock_guard<std::mutex> held(lock_);
            over_ = true;
            wake_.notify_all();
        }
        if (killer_.joinable()) killer_.join();
    }
    bool reached() {
        std::lock_guard<std::mutex> held(lock_);
        return reached_;
    }
    bool fired() {
        std::lock_guard<std::mutex> held(lock_);
        return fired_;
    }

private:
    Mark mark_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool reached_ = false, over_ = false, fired_ = false;
    std::thread killer_;
};

// Keeps the hands still for ms, or less when the game has gone.
void rest(GameSession &game, int ms) { game.waitUntil([] { return false; }, ms); }

bool paintAndLeave(GameSession &game, std::mt19937 &random, KillClock &clock) {
    const int pens[] = {1, 3, 10, 6, 8, 10, 0};
    pickPen(game, pens[random() % 7]);
    paintRow(game, kPaintRow, kFirstColumn, kLastColumn);
    clock.reach(HandsStill);
    rest(game, 2600);
    if (!game.running()) return false;
    pickPen(game, pens[random() % 7]);
    paintRow(game, kPaintRow, kLastColumn, 7);
    clock.reach(Leaving);
    return escapeToMenu(game);
}

// A part on the stage, clear of the floor below it by which the screen is known.
void placeAnywhere(GameSession &game, std::mt19937 &random, const std::vector<PanelPart> &parts) {
    const PanelPart &part = parts[random() % parts.size()];
    placePart(game, part, 280 + int(random() % 200), 100 + int(random() % unsigned(std::max(1, 300 - part.height))));
}

bool buildAndLeave(GameSession &game, std::mt19937 &random, KillClock &clock) {
    clock.reach(ScreenOpening);
    if (!openMonsterScreen(game)) return false;
    std::vector<PanelPart> parts = panelParts(1);
    if (parts.empty()) return false;
    placeAnywhere(game, random, parts);
    clock.reach(HandsStill);
    rest(game, 2600);
    if (!game.running()) return false;
    placeAnywhere(game, random, parts);
    clock.reach(Leaving);
    return escapeToMenu(game);
}

bool changeOptions(GameSession &game, std::mt19937 &random, KillClock &clock) {
    clock.reach(ScreenOpening);
    if (!openOptions(game)) return false;
    game.drag(250, kSoundRailY, 140 + int(random() % 210), kSoundRailY);
    game.click(600, 450);  // the way back
    clock.reach(OptionsClosing);
    game.moveTo(320, 20);
    return waitForMenu(game, 30000);
}

// One life of the game: the glow screen must show the saved boards, then the child does the
// activities (painting comes first, on that screen) and quits, unless the kill comes first.
// Returns a problem seen, if any; finished tells whether the child got to the end and quit.
std::string playOneLife(GameSession &game, std::mt19937 &random, const std::vector<uint8_t> &boards,
                        const std::vector<Activity> &activities, KillClock &clock, bool &checkedScreen,
                        bool &finished) {
    checkedScreen = finished = false;
    clock.reach(Started);
    if (!game.waitForWindow(60000) || !waitForMenu(game, 90000))
        return game.running() || !clock.reached() ? "the game did not reach its menu" : "";
    if (activities.front() == Paint) clock.reach(ScreenOpening);
    if (!openGlowScreen(game)) return "";
    std::string shown = boardShown(game, boards);
    if (!game.running()) return "";
    if (!shown.empty()) return shown;
    checkedScreen = true;
    clock.reach(Playing);
    if (activities.front() != Paint && !escapeToMenu(game)) return "";
    for (Activity activity : activities) {
        bool done = activity == Paint   ? paintAndLeave(game, random, clock)
                    : activity == Build ? buildAndLeave(game, random, clock)
                                        : changeOptions(game, random, clock);
        if (!done) return "";
    }
    game.closeWindow();
    finished = game.waitForExit(15000) == 0;
    return "";
}

volatile sig_atomic_t stopAsked = 0;
void askToStop(int) { stopAsked = 1; }

// The temporary files of a save of this file in the home folder.
int temporariesOf(const GameSession &game, const std::string &file) {
    int count = 0;
    for (auto &entry : std::filesystem::directory_iterator(game.home().path())) {
        std::string name = entry.path().filename().string();
        if (name.size() == file.size() + 14 && name.rfind(file + ".saving.", 0) == 0) count++;
    }
    return count;
}

}  // namespace

int main(int argc, char **argv) {
    const char *fromEnvironment = getenv("STRESS_KILLS");
    int kills = argc > 1 ? atoi(argv[1]) : fromEnvironment && *fromEnvironment ? atoi(fromEnvironment) : 1000;
    std::mt19937 random(std::random_device{}());
    signal(SIGINT, askToStop);
    signal(SIGTERM, askToStop);

    GameOptions options;
    options.preferences = preferenceBytes(250, 260, 0, 0, kReserved);
    options.environment = {"SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1"};
    // A small screen: the many screenshots of the menu and the screens cost less.
    options.screenWidth = 800;
    options.screenHeight = 600;
    GameSession game(options);
    const std::vector<uint8_t> boards = preparedBoards(), monsters = preparedMonsters();
    writeBytes(game.homeFile("twinkla.dat"), boards);
    writeBytes(game.homeFile("wonkymon.dat"), monsters);
    Watched files[] = {{"twinkla.dat", boards}, {"wonkymon.dat", monsters}, {"zimzam.prf", options.preferences}};

    auto start = Clock::now();
    int done = 0, lives = 0, screensChecked = 0, failures = 0, mostTemporaries = 0, givenUp = 0;
    int killsAt[kAimCount] = {}, temporariesAfter[kAimCount] = {};
    bool lastLife = false;
    while (failures == 0 && !lastLife) {
        lastLife = done >= kills || stopAsked;
        if (lives > 0) game.startAgain(options);
        lives++;
        std::vector<Activity> activities = {Paint, Build, ChangeOptions};
        int aim = -1, delayMs = 0;
        if (!lastLife) {
            Activity activity = activities[random() % 3];
            activities = {activity};
            do aim = int(random() % kAimCount);
            while (!reaches(activity, kAims[aim].mark));
            int toMs = kAims[aim].mark == Playing ? kActivityMs[activity] : kAims[aim].toMs;
            delayMs = kAims[aim].fromMs + int(random() % unsigned(toMs - kAims[aim].fromMs + 1));
        }
        KillClock clock(game.pid(), aim < 0 ? Never : kAims[aim].mark, delayMs);
        bool checkedScreen = false, finished = false;
        std::string problem = playOneLife(game, random, files[0].last, activities, clock, checkedScreen, finished);
        int status = game.waitForExit(clock.reached() ? delayMs + 15000 : 0);
        clock.end();
        bool killed = clock.fired();
        if (killed) {
            done++;
            killsAt[aim]++;
        } else if (status == -2) {
            // The driver lost its way (a click missed on a slow machine, say): end this life.
            game.killGame();
            givenUp++;
        } else if (status != 0 && problem.empty()) {
            problem = "the game ended by itself with status " + std::to_string(status);
        }
        if (lastLife && !finished && problem.empty()) problem = "the last life did not play to its end";
        if (checkedScreen) screensChecked++;

        for (Watched &w : files) {
            std::vector<uint8_t> now = readBytes(game.homeFile(w.name));
            std::string wrong = w.name == std::string("twinkla.dat")    ? checkBoards(now, boards)
                                : w.name == std::string("wonkymon.dat") ? checkMonsters(now, monsters)
                                                                        : checkPreferences(now);
            if (!wrong.empty() && problem.empty()) problem = wrong;
            if (now != w.last) w.newVersions++;
            w.last = now;
            int temporaries = temporariesOf(game, w.name);
            if (killed && temporaries > w.temporaries) temporariesAfter[aim]++;
            w.temporaries = temporaries;
            mostTemporaries = std::max(mostTemporaries, temporaries);
            // The last life saved every file and quit: nothing of a save may be left.
            if (lastLife && temporaries > 0 && problem.empty())
                problem = std::to_string(temporaries) + " temporary files of " + w.name + " left";
        }
        if (!problem.empty()) {
            fprintf(stderr, "life %d (%s, %s after %d ms): %s\n", lives, kActivityNames[activities.front()],
                    aim < 0 ? "no kill" : kAims[aim].what, delayMs, problem.c_str());
            failures++;
        }
        if ((killed && done % 10 == 0) || !problem.empty())
            printf("%d kills in %d lives, %.0f s\n", done, lives,
                   std::chrono::duration<double>(Clock::now() - start).count());
        fflush(stdout);
    }

    if (stopAsked) printf("stopped early, as asked, after %d of %d kills\n", done, kills);
    printf("%d kills in %d lives, %.0f s; new versions found: boards %d, monsters %d, preferences %d; "
           "saved boards shown on %d starts; lives the driver gave up on: %d; problems: %d\n",
           done, lives, std::chrono::duration<double>(Clock::now() - start).count(), files[0].newVersions,
           files[1].newVersions, files[2].newVersions, screensChecked, givenUp, failures);
    printf("kills aimed at (kills, of them leaving a new temporary file):");
    for (int a = 0; a < kAimCount; a++) printf("%s %s %d/%d", a ? ";" : "", kAims[a].what, killsAt[a], temporariesAfter[a]);
    printf("\nmost temporary files of one file at once: %d\n", mostTemporaries);
    return failures == 0 ? 0 : 1;
}
