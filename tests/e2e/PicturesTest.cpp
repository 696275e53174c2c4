// Pictures to keep, for real: the camera button and Ctrl+S on both activity screens write
// PNG files that show what the screen shows, in the desktop's pictures folder; a folder
// that cannot be written keeps nothing and the game plays on; the glow board on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BoardWork.h"
#include "BoardsFile.h"
#include "BuiltMonsters.h"
#include "GameSession.h"
#include "KeptWork.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterFile.h"
#include "MonsterSteps.h"
#include "MonsterWork.h"
#include "PegBoards.h"
#include "PngFiles.h"
#include "PrintingSteps.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::Screenshot;

namespace fs = std::filesystem;

namespace {

// Middles of the camera and printer buttons on the two screens.
const int kGlowCameraX = 612, kGlowCameraY = 64, kGlowPrinterX = 612, kGlowPrinterY = 134;
const int kMonsterCameraX = 476, kMonsterCameraY = 38;
// Where the kept glow picture lies on the screen.
const int kBoardLeft = 48, kBoardTop = 15, kBoardWidth = 556, kBoardHeight = 380;

bool startsWith(const std::string &text, const std::string &start) { return text.rfind(start, 0) == 0; }

// The share of screen pixels in the rectangle (game coordinates) that the picture, whose
// top-left pixel lies at (left, top) on the screen, shows the same to one step.
double sameAsScreen(const testsupport::PngFile &png, int left, int top, const Screenshot &screen, int x1, int y1, int x2, int y2) {
    long same = 0, all = 0;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++) {
            const testsupport::Rgb s = screen.game(x, y);
            const uint8_t *p = png.at(x - left, y - top);
            same += std::abs(s.r - p[0]) <= 1 && std::abs(s.g - p[1]) <= 1 && std::abs(s.b - p[2]) <= 1;
            all++;
        }
    return all ? double(same) / all : 0;
}

void holdControlAnd(GameSession &game, const std::string &key) {
    game.keyDown("Control_L");
    game.key(key);
    game.keyUp("Control_L");
}

void enterGlowScreen(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000)) << "the menu never showed";
    game.click(120, 180);
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "the glow screen never showed";
}

// A few pegs across the middle of the board, in three colours.
void paintSomePegs(GameSession &game) {
    const int pens[3] = {129, 199, 294};
    for (int i = 0; i < 3; i++) {
        game.click(pens[i], 425);
        for (int column = 10 + i * 4; column < 14 + i * 4; column++) game.click(78 + 16 * column, 45 + 16 * (8 + i));
    }
}

// The screen with the pointer out of the way and the flash long gone.
Screenshot quietScreen(GameSession &game) {
    game.moveTo(600, 200);
    GameSession::sleepMs(800);
    return game.grab();
}

}  // namespace

TEST(Pictures, GlowCameraKeepsTheBoardAsOnScreenInTheNamedPicturesFolderMadeWhenMissing) {
    GameOptions options;
    options.homeFiles = {{".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"}};
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(enterGlowScreen(game));
    paintSomePegs(game);
    const std::string folder = game.homeFile("Bilder/Zimzam");

    // A stroke of pegs that ends on the camera keeps nothing: only a press there does.
    game.drag(78 + 16 * 29, 45 + 16 * 2, kGlowCameraX, kGlowCameraY);
    GameSession::sleepMs(1000);
    EXPECT_TRUE(testsupport::namesIn(folder).empty()) << "a stroke pressed the camera";

    game.click(kGlowCameraX, kGlowCameraY);
    ASSERT_TRUE(game.waitUntil([&] { return testsupport::namesIn(folder).size() == 1; }, 10000)) << "no picture kept";
    const Screenshot screen = quietScreen(game);
    game.saveScreenshot("glow-after-camera");
    const std::string name = testsupport::namesIn(folder).front();
    EXPECT_TRUE(startsWith(name, "Twinkla 2")) << name;

    const testsupport::PngFile png = testsupport::readPng(folder + "/" + name);
    ASSERT_EQ(png.width, kBoardWidth);
    ASSERT_EQ(png.height, kBoardHeight);
    EXPECT_EQ(png.software, "Zimzam");
    EXPECT_EQ(png.title, "Twinkla");
    // Over the board where no panel or button lies, the file and the screen agree.
    EXPECT_GT(sameAsScreen(png, kBoardLeft, kBoardTop, screen, 190, 90, 580, 325), 0.999);
    // Under the top-left panel the file shows the board, not the panel.
    const uint8_t *underPanel = png.at(100 - kBoardLeft, 50 - kBoardTop);
    const testsupport::Rgb panel = screen.game(100, 50);
    EXPECT_GT(std::abs(underPanel[0] - panel.r) + std::abs(underPanel[1] - panel.g) + std::abs(underPanel[2] - panel.b),
              30);

    // Ctrl+S keeps another one; the game is still on the glow screen.
    holdControlAnd(game, "s");
    ASSERT_TRUE(game.waitUntil([&] { return testsupport::namesIn(folder).size() == 2; }, 10000)) << "Ctrl+S kept nothing";
    GameSession::sleepMs(800);
    EXPECT_GT(game.regionMatch("gfx/twinklaback.tga", 90, 406, 280, 40, 90, 406), 0.9) << "not on the glow screen";

    // The picture carries the board's pegs, the same as the saved board.
    std::vector<uint8_t> work;
    ASSERT_EQ(readKeptWork((folder + "/" + name).c_str(), kBoardWorkKind, &work), KeptWork::kFine);
    int32_t holes[kBoardRows][kBoardColumns];
    ASSERT_TRUE(readBoardWork(work, holes));
    EXPECT_TRUE(game.waitUntil(
        [&] {
            return readBoards(game.homeFile("twinkla.dat").c_str()) && memcmp(holes, allGrids[0], sizeof holes) == 0;
        },
        10000))
        << "the picture's pegs are not the saved board's";
    int pegs = 0;
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) pegs += holeShowsPeg(holes[r][c]);
    EXPECT_GE(pegs, 12);
}

TEST(Pictures, MonsterCameraKeepsTheStageOnItsBackdropInPicturesWhenTheDesktopNamesNoFolder) {
    resetMonsters();
    std::vector<int> active = monstersteps::activeParts(monstersteps::catalogue(1));
    allMonsters[1][1] = {active[0], 390, 150};
    allMonsters[1][2] = {active[2], 411, 172};
    std::vector<uint8_t> file(kMonsterFileSize);
    encodeMonsters(file.data());
    GameOptions options;
    options.homeFiles = {{"wonkymon.dat", std::string(file.begin(), file.end())}};
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(monstersteps::enterMonsterScreen(game));
    const std::string folder = game.homeFile("Pictures/Zimzam");

    game.click(kMonsterCameraX, kMonsterCameraY);
    ASSERT_TRUE(game.waitUntil([&] { return testsupport::namesIn(folder).size() == 1; }, 10000)) << "no picture kept";
    game.moveTo(100, 240);
    GameSession::sleepMs(800);
    const Screenshot screen = game.grab();
    const std::string name = testsupport::namesIn(folder).front();
    EXPECT_TRUE(startsWith(name, "Wonky Monster 2")) << name;

    const testsupport::PngFile png = testsupport::readPng(folder + "/" + name);
    ASSERT_EQ(png.width, 390);
    ASSERT_EQ(png.height, 480);
    EXPECT_EQ(png.title, "Wonky Monster");
    std::vector<uint8_t> work;
    MonsterWork carried;
    ASSERT_EQ(readKeptWork((folder + "/" + name).c_str(), kMonsterWorkKind, &work), KeptWork::kFine);
    ASSERT_TRUE(readMonsterWork(work, 10, &carried));
    EXPECT_EQ(carried.monster, 1);
    ASSERT_EQ(carried.parts.size(), 2u);
    EXPECT_EQ(carried.parts[0].part, active[0]);
    EXPECT_EQ(carried.parts[1].part, active[2]);
    EXPECT_EQ(carried.parts[1].x, 411);
    EXPECT_EQ(carried.parts[1].y, 172);
    const int margin = 4;
    EXPECT_GT(sameAsScreen(png, 250, 0, screen, monstreX1 + margin, monstreY1 + margin, monstreX2 - margin,
                           std::min(monstreY2, 400) - margin),
              0.999);
}

TEST(Pictures, AFolderThatCannotBeWrittenKeepsNothingSaysWhyOnceAndPlayGoesOn) {
    GameOptions options;
    options.readOnlyHome = true;
    options.captureErrors = true;
    options.windowManager = true;
    GameSession game(options);
    // The read-only home folder is told once at the start.
    ASSERT_TRUE(game.waitUntil([&] { return !game.visibleWindows("Zimzam cannot save").empty(); }, 60000));
    ASSERT_TRUE(game.answerMessageBox("Zimzam cannot save"));
    ASSERT_NO_FATAL_FAILURE(enterGlowScreen(game));

    game.click(kGlowCameraX, kGlowCameraY);
    GameSession::sleepMs(1000);
    holdControlAnd(game, "s");
    GameSession::sleepMs(1000);
    // Play goes on: a peg planted shows.
    const Screenshot before = quietScreen(game);
    game.click(78 + 16 * 20, 45 + 16 * 10);
    const Screenshot after = quietScreen(game);
    const testsupport::Rgb a = before.game(78 + 16 * 20, 45 + 16 * 10), b = after.game(78 + 16 * 20, 45 + 16 * 10);
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 30) << "no peg planted";

    holdControlAnd(game, "q");
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_FALSE(fs::exists(game.homeFile("Pictures")));
    const std::string errors = game.errorOutput();
    size_t told = 0;
    for (size_t at = errors.find("picture was not kept"); at != std::string::npos;
         at = errors.find("picture was not kept", at + 1))
        told++;
    EXPECT_EQ(told, 1u) << errors;
}

TEST(Pictures, GlowBoardPrintsToFileAsOnScreenCentredOnThePage) {
    using namespace printingsteps;
    GameOptions options;
    options.preferences = testsupport::preferenceBytes(300, 280, 0, 1);
    options.windowManager = true;
    options.environment = {"GTK_PRINT_BACKENDS=file", "NO_AT_BRIDGE=1"};
    options.homeFiles = {{".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"},
                         {"Papers/notes.txt", "a parent's own file\n"}};
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(enterGlowScreen(game));
    paintSomePegs(game);
    const Screenshot screen = quietScreen(game);

    game.click(kGlowPrinterX, kGlowPrinterY);
    ASSERT_FALSE(game.waitForWindowTitled("Page Setup", 20000).empty()) << "no page-setup dialog";
    ASSERT_NO_FATAL_FAILURE(toPrintDialog(game));
    withAlt(game, "p");
    const std::string pdf = game.homeFile("Papers/zimzam-twinkla.pdf");
    ASSERT_EQ(waitForPdf(game, pdf), 1) << "no PDF of one page written";
    ASSERT_TRUE(game.waitUntil([&] { return !game.windowShowing("Print"); }));

    Page page = rasterise(pdf, game.home().path());
    ASSERT_GT(page.width, 0);
    double expectedX = 0, expectedY = 0, paperWidth = 0, paperHeight = 0;
    centredOnDefaultPaper(kBoardWidth, kBoardHeight, &expectedX, &expectedY, &paperWidth, &paperHeight);
    EXPECT_NEAR(page.width, paperWidth, 1.0);
    EXPECT_NEAR(page.height, paperHeight, 1.0);

    // The board where no panel or button covers it on screen; find where it lies best.
    const int left = 190, top = 90, right = 580, bottom = 325;
    const Placement found =
        findOnPage(page, screen, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, left, top, right, bottom);
    EXPECT_GT(found.share, 0.95) << "the page does not show the board as on screen (mean difference "
                                 << found.meanDifference << ")";
    EXPECT_NEAR(found.x, expectedX, 1.5);
    EXPECT_NEAR(found.y, expectedY, 1.5);

    holdControlAnd(game, "q");
    EXPECT_EQ(game.waitForExit(), 0);
}
