// Kills the real game again and again while a child paints, builds and changes the
// options, and checks after every kill that each saved file is a whole version, old or
// new, laid out as the game writes it; the next start must show the boards it finds.
//
//   crash_stress [kills] [seconds]
// kills: STRESS_KILLS, else 1000. seconds: the kill falls at a random moment within that
// many seconds of the child starting to paint (default 20, long enough to reach every save).
// Exit status 0 when every file was whole after every kill.
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
};

// Whether the glow screen shows exactly the pegs the boards file holds on the painted row.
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

// One life of the game up to its kill: paint with a pause, leave; build with a pause,
// leave; move a note in the options and go back; quit. Returns a problem seen, if any.
std::string playOneLife(GameSession &game, std::mt19937 &random, const std::vector<uint8_t> &boards,
                        bool &checkedScreen, const std::function<void()> &startKillClock) {
    checkedScreen = false;
    if (!openGlowScreen(game)) return "";
    std::string shown = boardShown(game, boards);
    if (!game.running()) return "";
    if (!shown.empty()) return shown;
    checkedScreen = true;
    startKillClock();
    const int pens[] = {1, 3, 10, 6, 8, 10, 0};
    pickPen(game, pens[random() % 7]);
    paintRow(game, kPaintRow, kFirstColumn, kLastColumn);
    GameSession::sleepMs(2600);  // the hands still: the boards are saved
    pickPen(game, pens[random() % 7]);
    paintRow(game, kPaintRow, kLastColumn, 7);
    if (!escapeToMenu(game)) return "";

    if (!openMonsterScreen(game)) return "";
    std::vector<PanelPart> parts = panelParts(1);
    if (!parts.empty()) {
        placePart(game, parts[random() % parts.size()], 280 + int(random() % 200), 100 + int(random() % 150));
        GameSession::sleepMs(2600);
        placePart(game, parts[random() % parts.size()], 280 + int(random() % 200), 100 + int(random() % 150));
    }
    if (!escapeToMenu(game)) return "";

    if (!openOptions(game)) return "";
    game.drag(250, kSoundRailY, 140 + int(random() % 210), kSoundRailY);
    optionsBackToMenu(game);
    game.closeWindow();
    game.waitForExit(15000);
    return "";
}

}  // namespace

int main(int argc, char **argv) {
    const char *fromEnvironment = getenv("STRESS_KILLS");
    int kills = argc > 1 ? atoi(argv[1]) : fromEnvironment && *fromEnvironment ? atoi(fromEnvironment) : 1000;
    int window = argc > 2 ? atoi(argv[2]) : 20;
    std::mt19937 random(std::random_device{}());

    GameOptions options;
    options.preferences = preferenceBytes(250, 260, 0, 0, kReserved);
    options.environment = {"SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1"};
    GameSession game(options);
    const std::vector<uint8_t> boards = preparedBoards(), monsters = preparedMonsters();
    writeBytes(game.homeFile("twinkla.dat"), boards);
    writeBytes(game.homeFile("wonkymon.dat"), monsters);
    Watched files[] = {{"twinkla.dat", boards}, {"wonkymon.dat", monsters}, {"zimzam.prf", options.preferences}};

    auto start = Clock::now();
    int done = 0, lives = 0, screensChecked = 0, failures = 0;
    while (done < kills && failures == 0) {
        if (lives > 0) game.startAgain(options);
        lives++;
        if (!game.waitForWindow(60000) || !waitForMenu(game, 90000)) {
            fprintf(stderr, "life %d: the game did not reach its menu\n", lives);
            failures++;
            break;
        }
        // The kill falls at a random moment once the child starts to paint, wherever the
        // child has got to; a game that ends first is not killed.
        int killAfterMs = int(random() % (unsigned(window) * 1000 + 1));
        pid_t pid = game.pid();
        std::mutex lock;
        std::condition_variable wake;
        bool clockStarted = false, lifeOver = false;
        std::thread killer([&] {
            std::unique_lock<std::mutex> held(lock);
            wake.wait(held, [&] { return clockStarted || lifeOver; });
            if (lifeOver) return;
            if (!wake.wait_for(held, std::chrono::milliseconds(killAfterMs), [&] { return lifeOver; }))
                kill(-pid, SIGKILL);
        });
        auto startKillClock = [&] {
            std::lock_guard<std::mutex> held(lock);
            clockStarted = true;
            wake.notify_all();
        };
        bool checkedScreen = false;
        std::string problem = playOneLife(game, random, files[0].last, checkedScreen, startKillClock);
        if (!clockStarted) kill(-pid, SIGKILL);  // the life went wrong before painting: end it here
        game.waitForExit(killAfterMs + 15000);
        {
            std::lock_guard<std::mutex> held(lock);
            lifeOver = true;
            wake.notify_all();
        }
        killer.join();
        int status = game.waitForExit(15000);
        if (status != -1) {
            // The game ended by itself before the kill came: nothing to count.
            if (status != 0) problem = "the game ended with status " + std::to_string(status);
        } else {
            done++;
        }
        if (checkedScreen) screensChecked++;

        for (Watched &w : files) {
            std::vector<uint8_t> now = readBytes(game.homeFile(w.name));
            std::string wrong = w.name == std::string("twinkla.dat")    ? checkBoards(now, boards)
                                : w.name == std::string("wonkymon.dat") ? checkMonsters(now, monsters)
                                                                        : checkPreferences(now);
            if (!wrong.empty() && problem.empty()) problem = wrong;
            if (now != w.last) w.newVersions++;
            w.last = now;
        }
        if (!problem.empty()) {
            fprintf(stderr, "kill %d (after %d ms): %s\n", done, killAfterMs, problem.c_str());
            failures++;
        }
        if (done % 10 == 0 || !problem.empty())
            printf("%d kills in %d lives, %.0f s\n", done, lives,
                   std::chrono::duration<double>(Clock::now() - start).count());
        fflush(stdout);
    }

    int temporaries = 0;
    for (auto &entry : std::filesystem::directory_iterator(game.home().path())) {
        std::string name = entry.path().filename().string();
        for (const Watched &w : files)
            if (name.size() == std::string(w.name).size() + 7 && name.rfind(std::string(w.name) + ".", 0) == 0)
                temporaries++;
    }
    printf("%d kills in %d lives, %.0f s; new versions found: boards %d, monsters %d, preferences %d; "
           "saved boards shown on %d starts; temporary files left by kills in the middle of a save: %d; "
           "problems: %d\n",
           done, lives, std::chrono::duration<double>(Clock::now() - start).count(), files[0].newVersions,
           files[1].newVersions, files[2].newVersions, screensChecked, temporaries, failures);
    return failures == 0 ? 0 : 1;
}
