// Printing a monster for real: the desktop's page-setup and print dialogs over the game's
// window on a desktop with a window manager, answered from the keyboard as a person would,
// and a real PDF written by Print to File. No print server is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "MonsterClearing.h"
#include "MonsterFile.h"
#include "MonsterSteps.h"
#include "PrintingSteps.h"

using namespace monstersteps;
using namespace printingsteps;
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

void expectNoPdfWritten(GameSession &game) {
    EXPECT_TRUE(pdfsIn(game.home().path()).empty());
    EXPECT_TRUE(pdfsIn(game.homeFile(kDocuments)).empty());
}

// Presses the printer button and waits for the page-setup dialog.
void openPrinting(GameSession &game) {
    game.click(328, 440);
    ASSERT_FALSE(game.waitForWindowTitled("Page Setup", 20000).empty()) << "no page-setup dialog";
}

bool screenIsTheMonsterScreen(GameSession &game) {
    return game.regionMatch("gfx/wonkyback.bmp", 380, 410, 180, 60, 380, 410) > 0.9;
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
    ASSERT_EQ(waitForPdf(game, pdf), 1) << "no PDF of one page written";
    ASSERT_TRUE(game.waitUntil([&] { return !game.windowShowing("Print") && screenIsTheMonsterScreen(game); }));

    // The screen as the game shows it again, with the pointer off the stage: Clear and
    // Print are back in the first frame after the page.
    game.moveTo(100, 240);
    GameSession::sleepMs(500);
    testsupport::Screenshot screen = game.grab();
    game.saveScreenshot("monster-after-printing");
    EXPECT_GT(game.regionMatch("gfx/btns.tga", 30, 125, 30, 30, 221, 435), 0.9) << "no Clear button";
    EXPECT_GT(game.regionMatch("gfx/btns.tga", 105, 30, 40, 40, 303, 425), 0.9) << "no Print button";

    Page page = rasterise(pdf, game.home().path());
    ASSERT_GT(page.width, 0);
    double expectedX = 0, expectedY = 0, paperWidth = 0, paperHeight = 0;
    centredOnDefaultPaper(390, 480, &expectedX, &expectedY, &paperWidth, &paperHeight);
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
    const Placement found = findOnPage(page, screen, 250, 0, 390, 480, left, top, right, bottom);
    EXPECT_GT(found.share, 0.95) << "the page does not show the stage as on screen (mean difference "
                                 << found.meanDifference << ")";
    EXPECT_NEAR(found.x, expectedX, 1.5);
    EXPECT_NEAR(found.y, expectedY, 1.5);
    const int bestX = found.x, bestY = found.y;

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
