// Undo and redo played for real: the child's sponge taken back with the undo button, the
// grown-up's Ctrl+Z and Ctrl+Shift+Z, and a kill after a rest that keeps the undone state
// in the file, exactly as the screen showed it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "MonsterFile.h"
#include "MonsterSteps.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const int kBoards = 10, kRows = 21, kColumns = 32, kEmpty = 10;

// The boards file the game should write: a board image kept beside the game.
struct Boards {
    std::vector<int32_t> holes = std::vector<int32_t>(kBoards * kRows * kColumns, kEmpty);
    int32_t &at(int column, int row) { return holes[row * kColumns + column]; }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        for (int32_t value : holes)
            for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(uint32_t(value) >> shift));
        return out;
    }
};

// The middle of each button, where a child's finger lands.
const int kGlowUndoX = 28, kGlowUndoY = 174, kGlowRedoX = 28, kGlowRedoY = 234;
const int kMonsterUndoX = 286, kMonsterUndoY = 38;

void reachMenu(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game)) << "the menu never showed";
}

void ctrlKey(GameSession &game, const std::string &key, bool shift = false) {
    game.keyDown("Control_L");
    if (shift) game.keyDown("Shift_R");
    game.key(key);
    if (shift) game.keyUp("Shift_R");
    game.keyUp("Control_L");
    GameSession::sleepMs(300);
}

bool sameColour(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
}

// A picture of the board with the pointer parked where it covers nothing.
Screenshot parkedShot(GameSession &game, int x, int y) {
    game.moveTo(x, y);
    GameSession::sleepMs(500);
    return game.grab();
}

bool showsPeg(const Screenshot &shot, const Screenshot &empty, int column, int row) {
    return !sameColour(shot.game(holeX(column), holeY(row)), empty.game(holeX(column), holeY(row)));
}

// The share of pixels in a rectangle of the game's picture that two shots show alike.
double alike(const Screenshot &a, const Screenshot &b, int left, int top, int right, int bottom) {
    int same = 0, all = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = left; x < right; x += 2, all++) same += sameColour(a.game(x, y), b.game(x, y));
    return double(same) / all;
}

}  // namespace

TEST(Undo, TheSpongeTakenBackOnTheGlowBoardAndTheUndoneStateSurvivesAKill) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    Screenshot empty = parkedShot(game, 600, 200);
    Boards want;

    pickPen(game, 2);
    paintRow(game, 5, 2, 8);
    for (int c = 2; c <= 8; c++) want.at(c, 5) = 2;
    pickPen(game, 6);
    tap(game, holeX(20), holeY(12));
    tap(game, 35, 448);  // the sponge
    Screenshot sponged = parkedShot(game, 600, 200);
    EXPECT_FALSE(showsPeg(sponged, empty, 5, 5));

    // The undo button brings the whole board back.
    tap(game, kGlowUndoX, kGlowUndoY);
    Screenshot back = parkedShot(game, 600, 200);
    EXPECT_TRUE(showsPeg(back, empty, 2, 5));
    EXPECT_TRUE(showsPeg(back, empty, 8, 5));
    EXPECT_TRUE(showsPeg(back, empty, 20, 12));
    game.saveScreenshot("undo-glow-sponge-undone");

    // Ctrl+Z takes back the last peg, Ctrl+Shift+Z plants it again, Ctrl+Z once more.
    ctrlKey(game, "z");
    EXPECT_FALSE(showsPeg(parkedShot(game, 600, 200), empty, 20, 12)) << "Ctrl+Z did not undo";
    ctrlKey(game, "z", true);
    EXPECT_TRUE(showsPeg(parkedShot(game, 600, 200), empty, 20, 12)) << "Ctrl+Shift+Z did not redo";
    ctrlKey(game, "z");
    // A drag from the board across the buttons is a stroke, not a press on them.
    game.drag(holeX(0), holeY(9), 20, holeY(9) + 3);
    want.at(0, 9) = 6;
    Screenshot shown = parkedShot(game, 600, 200);
    EXPECT_TRUE(showsPeg(shown, empty, 8, 5));
    EXPECT_FALSE(showsPeg(shown, empty, 20, 12));

    // After a rest the file holds what the screen shows, and a kill keeps it.
    ASSERT_TRUE(game.waitUntil([&] { return readBytes(game.homeFile("twinkla.dat")) == want.bytes(); }, 15000))
        << "the rest did not save the undone boards";
    game.killGame();
    EXPECT_EQ(readBytes(game.homeFile("twinkla.dat")), want.bytes());

    game.startAgain();
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    Screenshot again = parkedShot(game, 600, 200);
    EXPECT_GT(alike(shown, again, 55, 90, 582, 373), 0.99) << "the next run shows another board";
}

TEST(Undo, TheMonstersClearAndThrowTakenBackAndTheUndoneStateSurvivesAKill) {
    using namespace monstersteps;
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 2u);

    Expected first = placeFromPanel(game, 1, parts, active[0], {300, 150});
    Expected second = placeFromPanel(game, 1, parts, active[1], {450, 250});
    tap(game, 235, 450);  // Clear
    tap(game, kMonsterUndoX, kMonsterUndoY);
    game.saveScreenshot("undo-monster-clear-undone");

    // The second part in the bin, then back with Ctrl+Z; redone with Ctrl+Y, undone again.
    const MonsterPart &p = parts[second.part];
    game.drag(second.x + (p.x2 - p.x1) / 2, second.y + (p.y2 - p.y1) / 2, 600, 450);
    GameSession::sleepMs(300);
    ctrlKey(game, "z");
    ctrlKey(game, "y");
    ctrlKey(game, "z");

    Screenshot shown = parkedShot(game, 200, 460);
    ASSERT_TRUE(game.waitUntil(
        [&] {
            std::vector<uint8_t> file = readBytes(game.homeFile("wonkymon.dat"));
            if (file.size() != kMonsterFileSize) return false;
            decodeMonsters(file.data(), file.size());
            return placedParts().size() == 2;
        },
        15000))
        << "the rest did not save the monster";
    game.killGame();
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({first, second});

    game.startAgain();
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    Screenshot again = parkedShot(game, 200, 460);
    EXPECT_GT(alike(shown, again, 258, 78, 633, 399), 0.99) << "the next run shows another monster";
}
