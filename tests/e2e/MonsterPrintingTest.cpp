// Printing a monster for real: the desktop's page-setup and print dialogs over the game's
// window on a desktop with a window manager, answered from the keyboard as a person would,
// and a real PDF written by Print to File. No print server is needed.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "MonsterClearing.h"
#include "MonsterFile.h"
#include "MonsterSteps.h"

using namespace monstersteps;
using testsupport::GameOptions;

namespace {

const char *kDocuments = "Papers";

// A monster of three parts waiting in the saved file, printing switched on, the user's
// documents folder set, and only the file printer.
GameOptions printingGame(std::vector<Expected> *saved) {
    resetMonsters();
    std::vector<int> active = activeParts(catalogue(1));
    allMonsters[1][1] = {active[0], 390, 150};
    allMonsters[1][2] = {active[2], 411, 172};
    allMonsters[1][3] = {active[5], 411, 222};
    *saved = placedParts();
    std::vector<uint8_t> file(kMonsterFileSize);
    encodeMonsters(file.data());

    GameOptions options;
    options.preferences = testsupport::preferenceBytes(300, 280, 0, 1);
    options.windowManager = true;
    options.environment = {"GTK_PRINT_BACKENDS=file", "NO_AT_BRIDGE=1"};
    options.homeFiles = {{"wonkymon.dat", std::string(file.begin(), file.end())},
                         {".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + std::string(kDocuments) + "\"\n"},
                         {std::string(kDocuments) + "/notes.txt", "a parent's own file\n"}};
    return options;
}

// The PDF files in a folder.
std::vector<std::string> pdfsIn(const std::string &folder) {
    std::vector<std::string> found;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") found.push_back(entry.path().string());
    return found;
}

void expectNoPdfWritten(GameSession &game) {
    EXPECT_TRUE(pdfsIn(game.home().path()).empty());
    EXPECT_TRUE(pdfsIn(game.homeFile(kDocuments)).empty());
}

// Presses the printer button and waits for the page-setup dialog.
void openPrinting(GameSession &game) {
    game.click(328, 440);
    ASSERT_FALSE(game.waitForWindowTitled("Page Setup", 20000).empty()) << "no page-setup dialog";
}

void withAlt(GameSession &game, const std::string &key) {
    game.keyDown("Alt_L");
    game.key(key);
    game.keyUp("Alt_L");
}

// Answers the page-setup dialog with Apply and waits for the print dialog; chooses the
// first printer of its list.
void toPrintDialog(GameSession &game) {
    withAlt(game, "a");
    ASSERT_FALSE(game.waitForWindowTitled("Print", 20000).empty()) << "no print dialog";
    ASSERT_FALSE(game.windowShowing("Page Setup"));
    // Time for the dialog to take the keyboard and list its printers.
    GameSession::sleepMs(1000);
    game.key("Down");
    GameSession::sleepMs(500);
}

bool screenIsTheMonsterScreen(GameSession &game) {
    return game.regionMatch("gfx/wonkyback.bmp", 380, 410, 180, 60, 380, 410) > 0.9;
}

std::string commandOutput(const std::string &command) {
    std::string output;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// A page rasterised at 72 dots per inch: one pixel per point.
struct Page {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t *at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

Page rasterise(const std::string &pdf, const std::string &folder) {
    std::string base = folder + "/page";
    commandOutput("pdftoppm -r 72 -singlefile '" + pdf + "' '" + base + "'");
    std::vector<uint8_t> ppm = testsupport::readBytes(base + ".ppm");
    Page page;
    int maxValue = 0, consumed = 0;
    if (ppm.size() < 16 ||
        sscanf(reinterpret_cast<const char *>(ppm.data()), "P6 %d %d %d%n", &page.width, &page.height, &maxValue,
               &consumed) != 3)
        return Page();
    size_t start = size_t(consumed) + 1;
    size_t size = size_t(page.width) * page.height * 3;
    if (maxValue != 255 || ppm.size() < start + size) return Page();
    page.rgb.assign(ppm.begin() + start, ppm.begin() + start + size);
    return page;
}

}  // namespace

// Each test starts at the page-setup dialog over the monster screen, and ends by leaving
// the game: the saved monster must be the one it started with.
class MonsterPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<GameSession>(printingGame(&saved));
        ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(*session));
        ASSERT_NO_FATAL_FAILURE(openPrinting(*session));
    }

    void leaveWithTheMonsterKept() {
        ASSERT_NO_FATAL_FAILURE(leaveAndQuit(*session));
        ASSERT_NO_FATAL_FAILURE(readSavedMonsters(*session));
        expectPlaced(saved);
    }

    std::vector<Expected> saved;
    std::unique_ptr<GameSession> session;
};

TEST_F(MonsterPrinting, CancellingPageSetupPrintsNothingAndLeavesTheMonsterAsItWas) {
    GameSession &game = *session;
    // The desktop's pointer shows over the game while the dialog is up.
    game.moveTo(328, 460);
    EXPECT_TRUE(game.pointerShowing());
    game.saveScreenshot("monster-page-setup");

    // Escape held long enough for the game's window to have the keyboard again before it
    // comes up: it closes the dialog and must not also leave the screen.
    game.keyDown("Escape");
    GameSession::sleepMs(700);
    game.keyUp("Escape");
    GameSession::sleepMs(1500);

    EXPECT_FALSE(game.windowShowing("Page Setup"));
    EXPECT_FALSE(game.windowShowing("Print"));
    EXPECT_TRUE(screenIsTheMonsterScreen(game)) << "the monster screen was left";
    game.moveTo(600, 300);
    GameSession::sleepMs(300);
    EXPECT_FALSE(game.pointerShowing()) << "the game draws its own pointer again";
    expectNoPdfWritten(game);

    leaveWithTheMonsterKept();
}

TEST_F(MonsterPrinting, CancellingThePrintDialogWritesNothing) {
    GameSession &game = *session;
    ASSERT_NO_FATAL_FAILURE(toPrintDialog(game));
    game.saveScreenshot("monster-print-dialog");

    game.key("Escape");
    ASSERT_TRUE(game.waitUntil([&] { return !game.windowShowing("Print"); }, 10000));
    GameSession::sleepMs(1500);
    expectNoPdfWritten(game);
    EXPECT_TRUE(screenIsTheMonsterScreen(game));

    leaveWithTheMonsterKept();
}

TEST_F(MonsterPrinting, PrintToFileWritesOnePageWithTheStageCentredOnThePrintableArea) {
    GameSession &game = *session;
    ASSERT_NO_FATAL_FAILURE(toPrintDialog(game));
    withAlt(game, "p");

    // Into the documents folder, under the suggested name.
    std::string pdf = game.homeFile(std::string(kDocuments) + "/zimzam-monster.pdf");
    std::string info;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            info = commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
            return info.find("Pages:") != std::string::npos;
        },
        20000))
        << "no PDF written";
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")));
    EXPECT_EQ(pages[1], "1");
    ASSERT_TRUE(game.waitUntil([&] { return !game.windowShowing("Print") && screenIsTheMonsterScreen(game); }));

    // The screen as the game shows it again, with the pointer off the stage.
    game.moveTo(100, 240);
    GameSession::sleepMs(500);
    testsupport::Screenshot screen = game.grab();
    game.saveScreenshot("monster-after-printing");

    Page page = rasterise(pdf, game.home().path());
    ASSERT_GT(page.width, 0);
    // The paper the dialogs started from: the desktop's default for the user's locale, with
    // its default margins.
    setlocale(LC_PAPER, "");
    GtkPageSetup *setup = gtk_page_setup_new();
    double paperWidth = gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS);
    double paperHeight = gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS);
    double expectedX = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS) +
                       (gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS) - 390) / 2;
    double expectedY = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS) +
                       (gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS) - 480) / 2;
    g_object_unref(setup);
    EXPECT_NEAR(page.width, paperWidth, 1.0);
    EXPECT_NEAR(page.height, paperHeight, 1.0);

    // Inside the monster's backdrop the page and the screen agree; around it the page is
    // paper. Find where on the page the stage lies best.
    catalogue(1);
    const int margin = 12;
    int left = monstreX1 + margin, top = monstreY1 + margin;
    int right = monstreX2 - margin, bottom = std::min(monstreY2, 400) - margin;
    ASSERT_GT(right - left, 100);
    ASSERT_GT(bottom - top, 100);
    auto difference = [&](int ox, int oy, int step, double *share) {
        long total = 0, count = 0, close = 0;
        for (int y = top; y < bottom; y += step)
            for (int x = left; x < right; x += step) {
                int px = ox + x - 250, py = oy + y;
                if (px < 0 || py < 0 || px >= page.width || py >= page.height) return 1e9;
                testsupport::Rgb s = screen.game(x, y);
                const uint8_t *p = page.at(px, py);
                int d = std::abs(s.r - p[0]) + std::abs(s.g - p[1]) + std::abs(s.b - p[2]);
                total += d;
                close += d <= 60;
                count++;
            }
        if (share) *share = double(close) / count;
        return double(total) / count;
    };
    int bestX = 0, bestY = 0;
    double best = 1e9;
    for (int oy = 0; oy + 480 <= page.height; oy++)
        for (int ox = 0; ox + 390 <= page.width; ox++) {
            double d = difference(ox, oy, 16, nullptr);
            if (d < best) best = d, bestX = ox, bestY = oy;
        }
    int roughX = bestX, roughY = bestY;
    best = 1e9;
    for (int oy = roughY - 6; oy <= roughY + 6; oy++)
        for (int ox = roughX - 6; ox <= roughX + 6; ox++) {
            double d = difference(ox, oy, 2, nullptr);
            if (d < best) best = d, bestX = ox, bestY = oy;
        }
    double share = 0;
    double mean = difference(bestX, bestY, 1, &share);
    EXPECT_GT(share, 0.95) << "the page does not show the stage as on screen (mean difference " << mean << ")";
    EXPECT_NEAR(bestX, expectedX, 1.5);
    EXPECT_NEAR(bestY, expectedY, 1.5);

    // Paper all around the picture.
    for (int y = 0; y < page.height; y += 4)
        for (int x = 0; x < page.width; x += 4) {
            bool inPicture = x >= bestX && x < bestX + 390 && y >= bestY && y < bestY + 480;
            if (inPicture) continue;
            const uint8_t *p = page.at(x, y);
            ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << "ink at " << x << "," << y;
        }

    leaveWithTheMonsterKept();
}
