// Playing for real without holding the mouse button: click to carry, the keyboard as the
// pointer, and fingers on a touch screen. Each game builds and paints, then the saved
// files must hold exactly that.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "MonsterCatalogue.h"
#include "MonsterPrint.h"
#include "MonsterSteps.h"
#include "TestSupport.h"
#include "TouchScreen.h"

using testsupport::GameArea;
using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::readBytes;
using testsupport::Screenshot;

using namespace monstersteps;

namespace {

const int kBoards = 10, kRows = 21, kColumns = 32, kEmpty = 10;
const int kPenOnEntry = 4;

int holeX(int column) { return 70 + 16 * column + 8; }
int holeY(int row) { return 37 + 16 * row + 8; }

// The pegs of board 0 that twinkla.dat holds, as (column, row, pen); empty holes left out.
struct Peg {
    int column, row, pen;
    bool operator==(const Peg &o) const { return column == o.column && row == o.row && pen == o.pen; }
};

std::ostream &operator<<(std::ostream &out, const Peg &p) {
    return out << "(" << p.column << ", " << p.row << ") pen " << p.pen;
}

// Every peg of the saved boards; a peg on any other board than 0 fails the test.
std::vector<Peg> savedPegs(GameSession &game) {
    std::vector<uint8_t> file = readBytes(game.homeFile("twinkla.dat"));
    EXPECT_EQ(file.size(), size_t(kBoards * kRows * kColumns * 4));
    std::vector<Peg> pegs;
    for (size_t i = 0; i + 4 <= file.size(); i += 4) {
        int32_t value = int32_t(uint32_t(file[i]) << 24 | uint32_t(file[i + 1]) << 16 | uint32_t(file[i + 2]) << 8 |
                                file[i + 3]);
        if (value == kEmpty) continue;
        const int hole = int(i / 4);
        EXPECT_EQ(hole / (kRows * kColumns), 0) << "a peg on another board";
        pegs.push_back({hole % kColumns, hole / kColumns % kRows, value});
    }
    return pegs;
}

std::vector<Peg> line(int row, int fromColumn, int toColumn, int pen) {
    std::vector<Peg> pegs;
    for (int c = fromColumn; c <= toColumn; c++) pegs.push_back({c, row, pen});
    return pegs;
}

void waitForMenu(GameSession &game) {
    ASSERT_TRUE(game.waitUntil([&] { return game.regionMatch("gfx/zimzam.bmp", 0, 400, 200, 80, 0, 400) > 0.9; },
                               60000))
        << "the menu never showed";
}

bool glowScreenShowing(GameSession &game) {
    return game.regionMatch("gfx/twinklaback.tga", 0, 380, 640, 100, 0, 380) > 0.75;
}

bool monsterScreenShowing(GameSession &game) {
    return game.regionMatch("gfx/wonkyback.bmp", 380, 410, 180, 60, 380, 410) > 0.9;
}

// The middle of a menu button: it bobs 16 pixels about where it rests, and its middle
// stays on it all the time.
Point menuButton(const std::string &picture, int left, int top) {
    std::vector<uint8_t> header = readBytes(dataFile(picture));
    if (header.size() < 18) return {left, top};
    return {left + (header[12] | header[13] << 8) / 2, top + (header[14] | header[15] << 8) / 2};
}
const Point kGlowButton = menuButton("gfx/bttwinkla.tga", 35, 80);
const Point kMonsterButton = menuButton("gfx/btmonster.tga", 370, 92);

// The middle of a part on the panel, and where its top-left corner lands when it is let go
// with the pointer at (x, y) after being taken by its middle.
Point panelMiddle(const MonsterPart &p) { return {p.dx + (p.x2 - p.x1) / 2, p.dy + (p.y2 - p.y1) / 2}; }
Point cornerWhenMiddleAt(const MonsterPart &p, int x, int y) { return {x - (p.x2 - p.x1) / 2, y - (p.y2 - p.y1) / 2}; }

// Glides the pointer there in small steps, as a hand would, with no button held.
void glide(GameSession &game, Point from, Point to, int steps = 8) {
    GameArea area = game.area();
    for (int i = 1; i <= steps; i++) {
        game.moveQuickly(area, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        GameSession::sleepMs(40);
    }
    GameSession::sleepMs(100);
}

// A click where the pointer is, with xdotool's own click: press and release at once.
void clickHere(GameSession &game) {
    ASSERT_TRUE(game.xdotool({"click", "1"}));
    GameSession::sleepMs(200);
}

void clickAt(GameSession &game, Point at) {
    game.moveTo(at.x, at.y);
    GameSession::sleepMs(100);
    clickHere(game);
}

// Click to carry: a click on a panel part takes it, the pointer moves, a click puts it down.
Expected carryByClicks(GameSession &game, int monster, const std::vector<MonsterPart> &parts, int part, Point to) {
    const MonsterPart &p = parts[part];
    Point from = panelMiddle(p);
    clickAt(game, from);
    glide(game, from, to);
    clickHere(game);
    Point corner = cornerWhenMiddleAt(p, to.x, to.y);
    return {monster, part, corner.x, corner.y};
}

// A key tapped briefly: the keyboard pointer moves one small step for each tap.
void tap(GameSession &game, const std::string &key, int times = 1) {
    for (int i = 0; i < times; i++) {
        game.keyDown(key);
        GameSession::sleepMs(40);
        game.keyUp(key);
        GameSession::sleepMs(80);
    }
}

void shiftTab(GameSession &game) {
    game.keyDown("Shift_L");
    GameSession::sleepMs(40);
    tap(game, "Tab");
    game.keyUp("Shift_L");
    GameSession::sleepMs(80);
}

// A finger touches, slides there in small steps and lifts, in game coordinates.
void stroke(GameSession &game, const GameArea &area, Point from, Point to, int steps = 8) {
    game.fingerDown(area, 1, from.x, from.y);
    GameSession::sleepMs(150);
    for (int i = 1; i <= steps; i++) {
        game.fingerMove(area, 1, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        GameSession::sleepMs(40);
    }
    GameSession::sleepMs(150);
    game.fingerUp(area, 1, to.x, to.y);
    GameSession::sleepMs(150);
}

void touchAt(GameSession &game, const GameArea &area, Point at) {
    game.fingerDown(area, 1, at.x, at.y);
    GameSession::sleepMs(150);
    game.fingerUp(area, 1, at.x, at.y);
    GameSession::sleepMs(150);
}

// How many pixels of a square by the pointer's tip differ between two pictures: the
// game's arrow covers it when it is drawn there.
int changedByTheArrow(const Screenshot &a, const Screenshot &b, Point tip) {
    int changed = 0;
    for (int y = tip.y + 4; y < tip.y + 20; y++)
        for (int x = tip.x + 2; x < tip.x + 12; x++) {
            testsupport::Rgb p = a.game(x, y), q = b.game(x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) changed++;
        }
    return changed;
}

GameOptions withSettings(const std::string &settings) {
    GameOptions options;
    options.homeFiles = {{".config/zimzam/settings.ini", "[zimzam]\n" + settings}};
    return options;
}

}  // namespace

// Clicks only, never a held button: parts are taken and put down, one thrown in the bin,
// one put down by Escape, a line painted between two clicks, and a part carried when the
// window closes still kept.
TEST(PlayingWithoutAMouse, ClickToCarryBuildsAndPaintsWithClicksOnly) {
    GameSession game(withSettings("pointer-mode=click\n"));
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 4u);

    Expected first = carryByClicks(game, 1, parts, active[0], {320, 140});
    Expected second = carryByClicks(game, 1, parts, active[1], {500, 280});

    // The second part, taken again by a click on the stage, goes in the bin.
    const MonsterPart &p = parts[second.part];
    Point onStage = {second.x + (p.x2 - p.x1) / 2, second.y + (p.y2 - p.y1) / 2};
    clickAt(game, onStage);
    glide(game, onStage, {600, 450});
    clickHere(game);
    game.saveScreenshot("click-to-carry-cloud-over-bin");

    // Escape puts a carried part down where the pointer is, and stays on the screen: the
    // pointer then moves on without it.
    const MonsterPart &q = parts[active[2]];
    Point from = panelMiddle(q);
    clickAt(game, from);
    glide(game, from, {420, 330});
    game.key("Escape");
    GameSession::sleepMs(400);
    Point corner = cornerWhenMiddleAt(q, 420, 330);
    Expected third = {1, active[2], corner.x, corner.y};
    EXPECT_TRUE(monsterScreenShowing(game)) << "the Escape that put the part down also left the screen";
    glide(game, {420, 330}, {320, 420});

    game.key("Escape");
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    // The binned part's entry was free again for the third.
    expectPlaced({first, third});

    // On the glow board a click on a hole starts a line, the pointer paints every hole it
    // passes, and a click ends the line: moving on afterwards paints nothing.
    clickAt(game, kGlowButton);
    ASSERT_TRUE(game.waitUntil([&] { return glowScreenShowing(game); })) << "the glow screen never showed";
    glide(game, kGlowButton, {holeX(6), holeY(12)});
    clickHere(game);
    glide(game, {holeX(6), holeY(12)}, {holeX(15), holeY(12)}, 18);
    clickHere(game);
    glide(game, {holeX(15), holeY(12)}, {holeX(15), holeY(16)}, 8);
    game.key("Escape");
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    EXPECT_EQ(savedPegs(game), line(12, 6, 15, kPenOnEntry));

    // Closing the window while a part is carried keeps it where letting go would put it.
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    Expected fourth = carryByClicks(game, 1, parts, active[3], {300, 300});
    const MonsterPart &r = parts[active[3]];
    from = panelMiddle(r);
    clickAt(game, from);
    glide(game, from, {560, 200});
    game.closeWindow();
    ASSERT_EQ(game.waitForExit(), 0);
    corner = cornerWhenMiddleAt(r, 560, 200);
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({first, third, fourth, {1, active[3], corner.x, corner.y}});
}

// The keyboard alone, from the start: Tab to the glow activity, Space, a line painted with
// Space held while the arrows move the pointer; then Tab to the monster activity, a part
// taken from the panel with Space, Shift+Tab to the stage and a few taps of the arrows,
// Page Down to the next monster and a part there.
TEST(PlayingWithoutAMouse, TheKeyboardAlonePaintsAndBuilds) {
    GameSession game(withSettings("keyboard-pointer=true\n"));
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));

    tap(game, "Tab");
    tap(game, "space");
    ASSERT_TRUE(game.waitUntil([&] { return glowScreenShowing(game); })) << "Tab and Space did not open the glow screen";
    // Shift+Tab from no stop goes to the last one, the middle of the board: hole (16, 10).
    shiftTab(game);
    GameSession::sleepMs(200);
    game.keyDown("space");
    GameSession::sleepMs(150);
    tap(game, "Right", 8);  // 4 pixels a tap: two holes on
    game.keyDown("Right");  // held, it glides on
    GameSession::sleepMs(900);
    game.keyUp("Right");
    GameSession::sleepMs(150);
    game.keyUp("space");
    GameSession::sleepMs(150);
    tap(game, "Down", 8);  // no button: nothing painted
    game.key("Escape");
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    std::vector<Peg> pegs = savedPegs(game);
    ASSERT_FALSE(pegs.empty());
    const int last = pegs.back().column;
    EXPECT_GT(last, 19) << "a held arrow did not glide the pointer on";
    EXPECT_EQ(pegs, line(10, 16, last, kPenOnEntry));

    tap(game, "Tab", 2);
    tap(game, "space");
    ASSERT_TRUE(game.waitUntil([&] { return monsterScreenShowing(game); }))
        << "Tab and Space did not open the monster screen";
    // The first stops are the panel's parts, in the catalogue's order; the last is the
    // middle of the stage.
    std::vector<MonsterPart> parts = catalogue(1);
    const int firstPart = activeParts(parts)[0];
    const Point stage = {kStageLeft + kStageWidth / 2, kStageHeight / 2};
    tap(game, "Tab");
    game.keyDown("space");
    GameSession::sleepMs(150);
    shiftTab(game);
    tap(game, "Right", 5);
    tap(game, "Down", 3);
    game.keyUp("space");
    GameSession::sleepMs(200);
    Point corner = cornerWhenMiddleAt(parts[firstPart], stage.x + 20, stage.y + 12);
    const Expected onFirst = {1, firstPart, corner.x, corner.y};

    tap(game, "Next");  // Page Down
    GameSession::sleepMs(300);
    std::vector<MonsterPart> secondParts = catalogue(2);
    const int secondPart = activeParts(secondParts)[0];
    tap(game, "Tab");
    game.keyDown("space");
    GameSession::sleepMs(150);
    shiftTab(game);
    game.keyUp("space");
    GameSession::sleepMs(200);
    corner = cornerWhenMiddleAt(secondParts[secondPart], stage.x, stage.y);
    const Expected onSecond = {2, secondPart, corner.x, corner.y};

    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({onFirst, onSecond});
}

// On an X server with a touch screen: a finger carries parts and presses the monster
// arrow once, two fingers paint two lines at once, and the game's arrow hides under a
// finger. Exact places in the saved files show that fingers land on the right game pixels.
TEST(PlayingWithoutAMouse, FingersOnATouchScreen) {
    if (!testsupport::TouchScreen::canStart()) GTEST_SKIP() << "Xorg with a touch screen needs root";
    GameOptions options;
    options.touchScreen = true;
    options.screenWidth = 1024;
    options.screenHeight = 768;
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    GameArea area = game.area();

    touchAt(game, area, kMonsterButton);
    ASSERT_TRUE(game.waitUntil([&] { return monsterScreenShowing(game); })) << "a touch did not open the monster screen";
    std::vector<MonsterPart> parts = catalogue(1);
    const int firstPart = activeParts(parts)[0];
    stroke(game, area, panelMiddle(parts[firstPart]), {330, 150});
    Point corner = cornerWhenMiddleAt(parts[firstPart], 330, 150);
    const Expected onFirst = {1, firstPart, corner.x, corner.y};

    // One touch of the arrow is one press: the next monster, not the one after.
    touchAt(game, area, {617, 35});
    GameSession::sleepMs(300);
    std::vector<MonsterPart> secondParts = catalogue(2);
    const int secondPart = activeParts(secondParts)[1];
    stroke(game, area, panelMiddle(secondParts[secondPart]), {480, 300}, 12);
    corner = cornerWhenMiddleAt(secondParts[secondPart], 480, 300);
    const Expected onSecond = {2, secondPart, corner.x, corner.y};
    game.saveScreenshot("touch-monster-two");

    game.key("Escape");
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    // Both dropped right of the window's middle, the second below it too: the first
    // finger's pointer is on the finger's own pixel there as well.
    expectPlaced({onFirst, onSecond});

    // The finger that opens the glow screen stays down a while on the board beneath it: it
    // plants nothing there.
    game.fingerDown(area, 1, kGlowButton.x, kGlowButton.y);
    ASSERT_TRUE(game.waitUntil([&] { return glowScreenShowing(game); })) << "a touch did not open the glow screen";
    GameSession::sleepMs(300);
    game.fingerUp(area, 1, kGlowButton.x, kGlowButton.y);

    // The arrow, drawn where the mouse is, is not drawn where a finger is down. Beside the
    // board, where a finger plants nothing.
    const Point beside = {600, 300}, away = {600, 200};
    game.moveTo(away.x, away.y);
    GameSession::sleepMs(400);
    Screenshot noArrow = game.grab();
    game.moveTo(beside.x, beside.y);
    GameSession::sleepMs(400);
    Screenshot mouseArrow = game.grab();
    ASSERT_GT(changedByTheArrow(noArrow, mouseArrow, beside), 40) << "the game's arrow cannot be told on screen";
    game.moveTo(away.x, away.y);
    GameSession::sleepMs(400);
    game.fingerDown(area, 1, beside.x, beside.y);
    GameSession::sleepMs(400);
    Screenshot fingerDown = game.grab();
    game.fingerUp(area, 1, beside.x, beside.y);
    game.saveScreenshot("touch-finger-beside-board");
    EXPECT_LT(changedByTheArrow(noArrow, fingerDown, beside), 5) << "the game's arrow shows under a finger";

    // Two fingers at once, each painting its own line.
    const int top = 8, bottom = 13, from = 6, to = 14;
    game.fingerDown(area, 1, holeX(from), holeY(top));
    game.fingerDown(area, 2, holeX(from), holeY(bottom));
    GameSession::sleepMs(150);
    for (int x = holeX(from); x <= holeX(to); x += 8) {
        game.fingerMove(area, 1, x, holeY(top));
        game.fingerMove(area, 2, x, holeY(bottom));
        GameSession::sleepMs(60);
    }
    GameSession::sleepMs(150);
    game.fingerUp(area, 1, holeX(to), holeY(top));
    game.fingerUp(area, 2, holeX(to), holeY(bottom));
    GameSession::sleepMs(200);
    game.saveScreenshot("touch-two-lines");

    // A second finger on the last pixel of a hole, right and bottom, plants in that hole,
    // not the next one; the first finger rests beside the board.
    const Point edge = {70 + 16 * 20 + 15, 37 + 16 * 17 + 15};
    game.fingerDown(area, 1, beside.x, beside.y);
    game.fingerDown(area, 2, edge.x, edge.y);
    GameSession::sleepMs(300);
    game.fingerUp(area, 2, edge.x, edge.y);
    game.fingerUp(area, 1, beside.x, beside.y);
    GameSession::sleepMs(200);

    game.key("Escape");
    ASSERT_NO_FATAL_FAILURE(waitForMenu(game));
    std::vector<Peg> pegs = line(top, from, to, kPenOnEntry);
    for (const Peg &p : line(bottom, from, to, kPenOnEntry)) pegs.push_back(p);
    pegs.push_back({20, 17, kPenOnEntry});
    EXPECT_EQ(savedPegs(game), pegs);

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
}
