// The glow screen played for real: the game on its own X server, the child's hand played
// by xdotool, and the boards file checked byte for byte afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TestSupport.h"

using testsupport::GameSession;
using testsupport::readBytes;
using testsupport::Rgb;
using testsupport::Screenshot;
using testsupport::writeBytes;

namespace {

const int kBoards = 10, kRows = 21, kColumns = 32, kEmpty = 10;

// What the boards file should hold: a board image kept alongside the game.
struct Boards {
    std::vector<int32_t> holes = std::vector<int32_t>(kBoards * kRows * kColumns, kEmpty);
    int32_t &at(int board, int column, int row) { return holes[(board * kRows + row) * kColumns + column]; }

    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        for (int32_t value : holes)
            for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(uint32_t(value) >> shift));
        return out;
    }
};

int holeX(int column) { return 70 + 16 * column + 8; }
int holeY(int row) { return 37 + 16 * row + 8; }

// Middle of each pen's band on the palette.
int penX(int pen) {
    const int middle[11] = {103, 129, 154, 177, 199, 223, 247, 271, 294, 319, 351};
    return middle[pen];
}
const int kPaletteY = 425;

// Width and height from a TGA file's header.
void tgaSize(const std::string &path, int &width, int &height) {
    std::vector<uint8_t> header = readBytes(path);
    ASSERT_GE(header.size(), 18u) << path;
    width = header[12] | header[13] << 8;
    height = header[14] | header[15] << 8;
}

bool sameColour(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
}

// The game on an X screen of a given size, past the welcome window.
testsupport::GameOptions onScreen(int width, int height, std::vector<std::string> arguments = {}) {
    testsupport::GameOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.arguments = std::move(arguments);
    return options;
}

class GlowScreen : public ::testing::Test {
protected:
    explicit GlowScreen(const testsupport::GameOptions &options = testsupport::GameOptions()) : game(options) {}
    GameSession game;

    void SetUp() override {
        ASSERT_TRUE(game.waitForWindow());
        ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp")) << "the menu never showed";
    }

    // The menu's glow button bobs 16 pixels up and down about its resting place; its
    // middle stays inside it all the time.
    void glowButtonMiddle(int &x, int &y) {
        int width = 0, height = 0;
        tgaSize(std::string(ZIMZAM_DATA_DIR) + "/gfx/bttwinkla.tga", width, height);
        x = 35 + width / 2;
        y = 80 + height / 2;
    }

    void enterGlowScreen() {
        int x, y;
        glowButtonMiddle(x, y);
        game.click(x, y);
        ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "the glow screen never showed";
        // Out of the way of the panels, the palette and the Clear button.
        game.moveTo(600, 200);
        GameSession::sleepMs(300);
    }

    void leaveToMenu() {
        game.key("Escape");
        ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp")) << "Escape did not lead back to the menu";
    }

    void pickPen(int pen) { game.click(penX(pen), kPaletteY); }
    void plant(int column, int row) { game.click(holeX(column), holeY(row)); }

    // A drag slow and fine enough for the game to see the pointer over every hole it crosses.
    void paintRow(int row, int fromColumn, int toColumn) {
        game.moveTo(holeX(fromColumn), holeY(row));
        game.press();
        GameSession::sleepMs(100);
        int step = fromColumn <= toColumn ? 8 : -8;
        for (int x = holeX(fromColumn); step > 0 ? x <= holeX(toColumn) : x >= holeX(toColumn); x += step) {
            game.moveTo(x, holeY(row));
            GameSession::sleepMs(80);
        }
        game.release();
    }

    // A frame with the pointer away from the board, so nothing but pegs covers the holes.
    Screenshot boardShot() {
        game.moveTo(600, 200);
        GameSession::sleepMs(300);
        return game.grab();
    }

    bool showsPeg(const Screenshot &shot, const Screenshot &emptyBoard, int column, int row) {
        return !sameColour(shot.game(holeX(column), holeY(row)),
                           emptyBoard.game(holeX(column), holeY(row)));
    }
};

TEST_F(GlowScreen, PaintEraseSwitchClearAndLeaveSavesExactlyWhatWasPainted) {
    ASSERT_FALSE(testsupport::fileExists(game.homeFile("twinkla.dat")));
    enterGlowScreen();
    Screenshot empty = boardShot();
    Boards want;

    plant(13, 2);  // the pen on entry is 4
    want.at(0, 13, 2) = 4;

    pickPen(2);
    paintRow(10, 1, 14);
    for (int c = 1; c <= 14; c++) want.at(0, c, 10) = 2;

    pickPen(10);
    plant(5, 10);
    want.at(0, 5, 10) = kEmpty;

    pickPen(7);
    plant(13, 2);  // over a peg: the new colour wins
    want.at(0, 13, 2) = 7;

    Screenshot painted = boardShot();
    EXPECT_TRUE(showsPeg(painted, empty, 13, 2));
    EXPECT_TRUE(showsPeg(painted, empty, 1, 10));
    EXPECT_TRUE(showsPeg(painted, empty, 14, 10));
    EXPECT_FALSE(showsPeg(painted, empty, 5, 10)) << "the eraser left a peg";
    EXPECT_FALSE(showsPeg(painted, empty, 15, 10));
    game.saveScreenshot("glow-painted-by-hand");

    game.key("F2");
    pickPen(3);
    plant(5, 2);  // under the top-left panel: clicks reach the holes beneath it
    plant(20, 6);
    want.at(1, 5, 2) = want.at(1, 20, 6) = 3;
    Screenshot board1 = boardShot();
    EXPECT_FALSE(showsPeg(board1, empty, 13, 2)) << "F2 did not show another board";
    EXPECT_TRUE(showsPeg(board1, empty, 20, 6));

    game.key("F10");
    pickPen(9);
    plant(31, 20);  // under the right-hand panel, which slides aside
    want.at(9, 31, 20) = 9;

    game.key("F3");
    pickPen(0);
    plant(0, 0);  // under the top-left panel, which lifts
    plant(20, 15);
    game.click(35, 448);  // Clear: only this board empties
    Screenshot cleared = boardShot();
    EXPECT_FALSE(showsPeg(cleared, empty, 20, 15)) << "Clear left a peg";

    game.key("F1");
    Screenshot backOnBoard0 = boardShot();
    EXPECT_TRUE(showsPeg(backOnBoard0, empty, 13, 2)) << "Clear emptied another board";

    leaveToMenu();
    std::vector<uint8_t> saved = readBytes(game.homeFile("twinkla.dat"));
    ASSERT_EQ(saved.size(), 26880u);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 2964, saved.begin() + 2968), (std::vector<uint8_t>{0, 0, 0, 3}));
    EXPECT_EQ(saved, want.bytes());

    // The next visit finds board 0 as it was.
    enterGlowScreen();
    Screenshot again = boardShot();
    EXPECT_TRUE(showsPeg(again, empty, 13, 2));
    EXPECT_TRUE(showsPeg(again, empty, 14, 10));
    leaveToMenu();

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());
}

// The press on the menu's button that opens the screen is still down when the board first
// shows; it must not plant a peg there.
TEST_F(GlowScreen, ThePressThatOpensTheScreenPlantsNothing) {
    int x, y;
    glowButtonMiddle(x, y);
    game.moveTo(x, y);
    game.press();
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga"));
    game.moveTo(holeX(12), holeY(12));
    GameSession::sleepMs(200);
    game.release();
    GameSession::sleepMs(200);
    plant(20, 5);  // a fresh press plants as usual
    leaveToMenu();

    Boards want;
    want.at(0, 20, 5) = 4;
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());
}

// Closing the window in the middle of a drawing ends the game, and the drawing is kept.
TEST_F(GlowScreen, ClosingTheWindowWhilePaintingKeepsTheDrawing) {
    enterGlowScreen();
    pickPen(8);
    plant(16, 10);
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);

    Boards want;
    want.at(0, 16, 10) = 8;
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());
}

}  // namespace

// A second game, started on a home folder that already holds a boards file.
TEST(GlowScreenNextRun, FindsTheSavedBoardsAndKeepsValuesItDoesNotUnderstand) {
    Boards saved;
    // A rainbow over the sea on board 0, a smile on board 8.
    for (int band = 0; band < 6; band++)
        for (int c = 4 + band; c < 28 - band; c++) saved.at(0, c, 4 + band) = band;
    for (int c = 0; c < kColumns; c++) saved.at(0, c, 19) = saved.at(0, c, 20) = 6;
    for (int c = 12; c <= 19; c++) saved.at(8, c, 14) = 8;
    saved.at(0, 20, 16) = -3;   // values no pen writes, as a damaged file might hold
    saved.at(0, 21, 16) = 42;
    saved.at(0, 22, 16) = INT32_MIN;

    GameSession game;
    writeBytes(game.homeFile("twinkla.dat"), saved.bytes());
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp"));
    int width = 0, height = 0;
    tgaSize(std::string(ZIMZAM_DATA_DIR) + "/gfx/bttwinkla.tga", width, height);
    game.click(35 + width / 2, 80 + height / 2);
    ASSERT_TRUE(game.waitUntil([&] { return game.regionMatch("gfx/twinklaback.tga", 0, 380, 640, 100, 0, 380) > 0.75; }))
        << "the glow screen never showed";
    game.moveTo(600, 200);
    GameSession::sleepMs(500);
    game.saveScreenshot("glow-saved-rainbow");

    // The strange holes show as empty holes, like their neighbours on the same row.
    Screenshot shot = game.grab();
    Rgb emptyHole = shot.game(holeX(26), holeY(16));
    for (int c = 20; c <= 22; c++) EXPECT_TRUE(sameColour(shot.game(holeX(c), holeY(16)), emptyHole)) << c;
    Rgb rainbowRed = shot.game(holeX(15), holeY(4));
    EXPECT_FALSE(sameColour(rainbowRed, shot.game(holeX(15), holeY(12))));

    game.key("F9");
    game.click(penX(1), kPaletteY);
    game.click(holeX(12), holeY(15));
    saved.at(8, 12, 15) = 1;
    game.key("F1");
    game.click(holeX(20), holeY(16));  // planting over a strange value replaces it
    saved.at(0, 20, 16) = 1;

    game.key("Escape");
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp"));
    std::vector<uint8_t> file = readBytes(game.homeFile("twinkla.dat"));
    EXPECT_EQ(file, saved.bytes()) << testsupport::firstDifference(file, saved.bytes());
}

// A 4K screen: the window opens three times as large (1920 x 1440), centred, and a line
// painted across the board lands in the boards file exactly as at 640 x 480.
class GlowScreenOnA4KScreen : public GlowScreen {
protected:
    GlowScreenOnA4KScreen() : GlowScreen(onScreen(3840, 2160)) {}
};

TEST_F(GlowScreenOnA4KScreen, WindowIsThreeTimesLargerAndPaintingLandsAsAt640x480) {
    const testsupport::GameArea area = game.area();
    EXPECT_EQ(area.windowWidth, 1920);
    EXPECT_EQ(area.windowHeight, 1440);
    EXPECT_EQ(area.left, (3840 - 1920) / 2);
    EXPECT_EQ(area.top, (2160 - 1440) / 2);
    EXPECT_EQ(area.scale, 3.0);

    enterGlowScreen();
    Boards want;
    pickPen(6);
    paintRow(12, 2, 29);
    for (int c = 2; c <= 29; c++) want.at(0, c, 12) = 6;
    plant(0, 0);
    plant(31, 20);
    want.at(0, 0, 0) = want.at(0, 31, 20) = 6;
    game.saveScreenshot("glow-painted-at-3x");
    leaveToMenu();
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());
}

TEST(GlowScreenWindowSize, CommandLineAsksFor640x480OnA4KScreen) {
    GameSession game(onScreen(3840, 2160, {"--window-size=1"}));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp"));
    const testsupport::GameArea area = game.area();
    EXPECT_EQ(area.windowWidth, 640);
    EXPECT_EQ(area.windowHeight, 480);
    EXPECT_EQ(area.left, (3840 - 640) / 2);
    EXPECT_EQ(area.top, (2160 - 480) / 2);
}

// A teacher's card in the account's cards folder, and one with a mistake on its third
// line; the machine's folders hold none.
testsupport::GameOptions withAnAccountCard() {
    std::string card = "# Red line\n";
    for (int row = 0; row < kRows; row++)
        card += (row == 5 ? std::string(10, '.') + std::string(11, '0') + std::string(11, '.') : std::string(32, '.')) + "\n";
    testsupport::GameOptions options;
    options.homeFiles = {{".local/share/zimzam/cards/zz-red-line.card", card},
                         {".local/share/zimzam/cards/bad.card", "# Oops\n" + std::string(32, '.') + "\n" +
                                                                   std::string(31, '.') + "\n"}};
    options.captureErrors = true;
    // An empty XDG_DATA_HOME counts as unset: the account's data folder is ~/.local/share.
    options.environment = {"XDG_DATA_HOME=", "XDG_DATA_DIRS=/nonexistent/zimzam-test-machine"};
    return options;
}

class GlowScreenWithACard : public GlowScreen {
protected:
    GlowScreenWithACard() : GlowScreen(withAnAccountCard()) {}

    void ctrlK() {
        game.keyDown("Control_L");
        game.key("k");
        game.keyUp("Control_L");
    }

    std::string cardsOnBoards() {
        std::vector<uint8_t> bytes = readBytes(game.homeFile(".local/share/zimzam/cards-on-boards"));
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(GlowScreenWithACard, CtrlKEndReturnLaysTheAccountsCardWhoseGhostsStayOutOfTheBoardsAndSurviveARestart) {
    enterGlowScreen();
    Screenshot empty = boardShot();
    ctrlK();
    ASSERT_TRUE(game.waitForScreen("gfx/deckback.tga")) << "Ctrl+K did not open the deck";
    game.key("End");
    GameSession::sleepMs(300);
    game.saveScreenshot("cards-deck-last-card");
    game.key("Return");
    ASSERT_TRUE(game.waitForScreen("gfx/twinklaback.tga")) << "Return did not lay the card";

    Screenshot ghosts = boardShot();
    game.saveScreenshot("cards-ghosts");
    for (int c = 10; c <= 20; c++) EXPECT_TRUE(showsPeg(ghosts, empty, c, 5)) << "no ghost at column " << c;
    EXPECT_FALSE(showsPeg(ghosts, empty, 9, 5));
    EXPECT_FALSE(showsPeg(ghosts, empty, 15, 6));
    EXPECT_EQ(cardsOnBoards(), "1 account todo zz-red-line.card\n");

    leaveToMenu();
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), Boards().bytes()) << "ghosts are not pegs";
    enterGlowScreen();
    leaveToMenu();
    const std::string errors = game.errorOutput();
    EXPECT_NE(errors.find("/zimzam/cards/bad.card:3: "), std::string::npos) << errors;
    EXPECT_EQ(errors.find("bad.card"), errors.rfind("bad.card")) << "told once a run, not at every visit: " << errors;
    game.closeWindow();
    ASSERT_EQ(game.waitForExit(), 0);

    game.startAgain(withAnAccountCard());
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp"));
    enterGlowScreen();
    Screenshot again = boardShot();
    for (int c = 10; c <= 20; c++) EXPECT_TRUE(showsPeg(again, empty, c, 5)) << "the ghost at column " << c << " is gone";

    // Following the card to its last hole celebrates, once, and the file remembers it.
    pickPen(0);
    paintRow(5, 10, 20);
    EXPECT_TRUE(game.waitUntil([&] { return cardsOnBoards() == "1 account done zz-red-line.card\n"; }, 5000))
        << cardsOnBoards();
    game.saveScreenshot("cards-celebration");
    leaveToMenu();
    Boards want;
    for (int c = 10; c <= 20; c++) want.at(0, c, 5) = 0;
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());
}
