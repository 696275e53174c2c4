// The monster screen played for real: parts dragged from the panel onto the stage, moved,
// thrown in the bin, monsters switched with the arrows and the arrow keys, one cleared,
// the screen left with Escape; the saved file must hold exactly what was built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterSteps.h"

using testsupport::GameSession;

using namespace monstersteps;

namespace {

// Drags a placed part by its middle by (byX, byY).
void movePlaced(GameSession &game, const std::vector<MonsterPart> &parts, Expected &placed, int byX, int byY) {
    const MonsterPart &p = parts[placed.part];
    int x = placed.x + (p.x2 - p.x1) / 2, y = placed.y + (p.y2 - p.y1) / 2;
    game.drag(x, y, x + byX, y + byY);
    GameSession::sleepMs(100);
    placed.x += byX;
    placed.y += byY;
}

// Holds the mouse button down at (x, y) for a while, as a child holding a click.
void hold(GameSession &game, int x, int y, int ms) {
    game.moveTo(x, y);
    game.press();
    GameSession::sleepMs(ms);
    game.release();
    GameSession::sleepMs(150);
}

void holdKey(GameSession &game, const std::string &key, int ms) {
    game.keyDown(key);
    GameSession::sleepMs(ms);
    game.keyUp(key);
    GameSession::sleepMs(150);
}

}  // namespace

TEST(MonsterScreen, BuildMoveBinAndLeaveSavesWhatWasBuilt) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 3u);

    Expected first = placeFromPanel(game, 1, parts, active[0], {271, 96});
    Expected second = placeFromPanel(game, 1, parts, active[1], {472, 236});
    Expected third = placeFromPanel(game, 1, parts, active[2], {382, 355});

    // Taking the first part up frees entry 1, and letting it go fills the lowest free
    // entry, entry 1 again.
    movePlaced(game, parts, first, 40, 20);

    // The second part goes in the bin, in a puff of cloud: entry 2 is free again.
    const MonsterPart &p = parts[second.part];
    int x = second.x + (p.x2 - p.x1) / 2, y = second.y + (p.y2 - p.y1) / 2;
    game.drag(x, y, 600, 450);
    game.saveScreenshot("monster-cloud-over-bin");

    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({first, third});
}

TEST(MonsterScreen, ArrowsAndKeysMoveExactlyOneMonsterAndEachKeepsItsOwn) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    int count = monsterCount();
    ASSERT_GE(count, 3);
    std::vector<Expected> expected;

    // Monster 1 to 2 with the Right key held, then a part there.
    holdKey(game, "Right", 600);
    std::vector<MonsterPart> parts = catalogue(2);
    expected.push_back(placeFromPanel(game, 2, parts, activeParts(parts)[0], {300, 120}));

    // 2 to 3 with the next arrow held down.
    hold(game, 617, 35, 600);
    parts = catalogue(3);
    expected.push_back(placeFromPanel(game, 3, parts, activeParts(parts)[0], {320, 140}));

    // Back to 2 with the previous arrow, to 1 with the Left key, and round to the last.
    hold(game, 530, 35, 400);
    holdKey(game, "Left", 400);
    holdKey(game, "Left", 400);
    parts = catalogue(count);
    expected.push_back(placeFromPanel(game, count, parts, activeParts(parts)[1], {340, 160}));

    // Forward again to monster 1, build there, then clear it.
    holdKey(game, "Right", 300);
    parts = catalogue(1);
    placeFromPanel(game, 1, parts, activeParts(parts)[0], {300, 120});
    placeFromPanel(game, 1, parts, activeParts(parts)[2], {450, 260});
    hold(game, 235, 450, 200);

    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    std::sort(expected.begin(), expected.end(),
              [](const Expected &a, const Expected &b) { return a.monster < b.monster; });
    expectPlaced(expected);
}

TEST(MonsterScreen, MonstersComeBackAtTheNextRun) {
    // A file left by an earlier run: monster 1 has three parts, monster 2 one.
    resetMonsters();
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 3u);
    allMonsters[1][1] = {active[0], 300, 150};
    allMonsters[1][2] = {active[1], 380, 200};
    allMonsters[1][4] = {active[2], 330, 260};
    allMonsters[2][1] = {activeParts(catalogue(2))[0], 400, 300};
    std::vector<Expected> saved = placedParts();

    GameSession game;
    writeSavedMonsters(game);
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    game.moveTo(620, 300);
    GameSession::sleepMs(300);
    game.saveScreenshot("monster-from-last-run");
    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));

    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced(saved);
}

TEST(MonsterScreen, AWholeMonsterBuiltPartByPart) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 16u);

    // Legs and arms first, so that the body covers their tops; then the face, the
    // feelers and a bow tie; a flower to hold.
    struct Step {
        int part;  // the n-th active part of the catalogue
        Point at;
    } steps[] = {
        {12, {400, 262}}, {13, {452, 262}},                   // legs
        {8, {326, 186}},  {9, {494, 186}},                    // arms
        {0, {390, 150}},                                      // body
        {2, {411, 172}},  {5, {411, 222}},                    // eyes, mouth
        {14, {398, 104}}, {15, {468, 104}},                   // feelers
        {16, {405, 268}},                                     // bow tie
        {19, {560, 250}},                                     // flower
    };
    std::vector<Expected> expected;
    for (const Step &step : steps) expected.push_back(placeFromPanel(game, 1, parts, active[step.part], step.at));

    game.moveTo(620, 60);
    GameSession::sleepMs(400);
    game.saveScreenshot("monster-built");
    // The body shows on the stage, over the arm, left of the eyes and the mouth.
    const MonsterPart &body = parts[active[0]];
    EXPECT_GT(game.regionMatch("gfx/monstre1.tga", body.x1 + 12, body.y1 + 60, 8, 30, 402, 210), 0.8);

    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced(expected);
}

// In a window three times as large, on a 4K screen, parts dragged in screen pixels land
// where the same drag lands at 640 x 480.
TEST(MonsterScreen, InALargerWindowPartsLandAsAt640x480) {
    testsupport::GameOptions options;
    options.screenWidth = 3840;
    options.screenHeight = 2160;
    GameSession game(options);
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    ASSERT_EQ(game.area().scale, 3.0);
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 2u);
    Expected first = placeFromPanel(game, 1, parts, active[0], {271, 96});
    Expected second = placeFromPanel(game, 1, parts, active[1], {472, 236});
    movePlaced(game, parts, second, -37, 51);
    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({first, second});
}

// A file saved when there were five monsters: monsters 1 to 5 keep their parts, the new
// ones start empty, and a part built on monster 10, reached with the next arrow, is saved
// in slot 10.
TEST(MonsterScreen, TheTenthMonsterReachedWithTheArrowsKeepsItsPart) {
    ASSERT_EQ(monsterCount(), 10);
    resetMonsters();
    for (int m = 1; m <= 5; ++m) allMonsters[m][1] = {activeParts(catalogue(m))[0], 300 + 10 * m, 150};
    std::vector<Expected> expected = placedParts();

    GameSession game;
    writeSavedMonsters(game);
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    for (int m = 2; m <= 10; ++m) hold(game, 617, 35, 250);

    // Monster 10's own scene is on the stage, and nothing of an earlier file is on it.
    game.moveTo(620, 300);
    const int stageX = 300, stageY = 200;
    EXPECT_TRUE(game.waitUntil(
        [&] { return game.regionMatch("gfx/monstre10.tga", stageX, stageY, 60, 60, stageX, stageY) > 0.95; }, 5000));

    std::vector<MonsterPart> parts = catalogue(10);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 30u);
    expected.push_back(placeFromPanel(game, 10, parts, active.back(), {420, 220}));
    game.moveTo(620, 60);
    GameSession::sleepMs(300);
    game.saveScreenshot("monster-ten");

    ASSERT_NO_FATAL_FAILURE(leaveAndQuit(game));
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced(expected);
}

// Escape while a part is held by the button leaves the screen; the part stays where
// letting go would have put it, and the saved file keeps it.
TEST(MonsterScreen, APartHeldWhenTheScreenIsLeftStaysWhereItWasLetGo) {
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    std::vector<MonsterPart> parts = catalogue(1);
    std::vector<int> active = activeParts(parts);
    ASSERT_GE(active.size(), 1u);
    Expected placed = placeFromPanel(game, 1, parts, active[0], {420, 200});
    const MonsterPart &p = parts[placed.part];
    const int x = placed.x + (p.x2 - p.x1) / 2, y = placed.y + (p.y2 - p.y1) / 2;
    // Let go between the menu's two cards and above its sign, where the menu has nothing.
    const int toX = 320, toY = 300;
    game.moveTo(x, y);
    game.press();
    for (int i = 1; i <= 8; i++) {
        game.moveTo(x + (toX - x) * i / 8, y + (toY - y) * i / 8);
        GameSession::sleepMs(30);
    }
    game.key("Escape");
    ASSERT_TRUE(game.waitUntil([&] { return game.regionMatch("gfx/zimzam.bmp", 0, 400, 200, 80, 0, 400) > 0.9; }))
        << "the menu never showed";
    game.release();
    game.closeWindow();
    ASSERT_EQ(game.waitForExit(), 0);
    placed.x += toX - x;
    placed.y += toY - y;
    ASSERT_NO_FATAL_FAILURE(readSavedMonsters(game));
    expectPlaced({placed});
}
