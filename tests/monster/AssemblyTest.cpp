// Taking parts up and letting them go: the discard zones, the lowest free entry, the
// full monster, overlapping parts, the panel search and switching monsters.
#include <gtest/gtest.h>

#include <climits>

#include "BuiltMonsters.h"
#include "MonsterButtons.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterPieces.h"

namespace {

// A fresh screen state: no monster built, nothing carried, no cloud, and a catalogue of
// parts 1 to 3 of 40 x 30 on the panel, 50 pixels apart.
class Assembly : public ::testing::Test {
protected:
    void SetUp() override {
        resetMonsters();
        cloud1 = Cloud{false, 0, 0, 0, 0};
        currentAlien = 2;
        decalX = decalY = 0;
        for (MonsterPart &p : allParts) p = MonsterPart{};
        for (int i = 1; i <= 3; i++) allParts[i] = MonsterPart{i, 0, 0, 40, 30, 10, 50 * i, 0};
    }

    PlacedPart &entry(int e) { return allMonsters[currentAlien][e]; }
};

}  // namespace

TEST_F(Assembly, PartsLetGoOverThePanelOrTheBinVanishInACloud) {
    struct Case {
        int x, y;
        bool discarded;
    } cases[] = {
        {249, 300, true},  {249, 0, true},   {-30, 200, true},  {250, 300, false},
        {465, 425, true},  {640, 480, true}, {560, 450, true},  {464, 470, false},
        {500, 424, false}, {641, 450, false}, {500, 481, false}, {700, -20, false},
    };
    for (const Case &c : cases) {
        SetUp();
        inHand = 3;
        decalX = -5;
        decalY = -7;
        dropPieceAt(inHand, c.x, c.y);
        EXPECT_EQ(isDiscardZone(c.x, c.y), c.discarded) << c.x << "," << c.y;
        EXPECT_EQ(cloud1.active, c.discarded) << c.x << "," << c.y;
        if (c.discarded) {
            EXPECT_EQ(entry(1).part, 0);
            EXPECT_EQ(cloud1.x, c.x - 62);
            EXPECT_EQ(cloud1.y, c.y - 62);
        } else {
            EXPECT_EQ(entry(1).part, 3);
            EXPECT_EQ(entry(1).x, c.x - 5);
            EXPECT_EQ(entry(1).y, c.y - 7);
            EXPECT_EQ(inHand, -1);
        }
    }
}

TEST_F(Assembly, ADroppedPartTakesTheLowestFreeEntry) {
    for (int e = 1; e <= 5; e++) entry(e) = {1, 300, 300};
    entry(2).part = -1;  // freed by taking its part up
    entry(4).part = 0;
    inHand = 2;
    dropPieceAt(2, 300, 200);
    EXPECT_EQ(entry(2).part, 2);
    EXPECT_EQ(entry(4).part, 0);
    inHand = 3;
    dropPieceAt(3, 310, 200);
    EXPECT_EQ(entry(4).part, 3);
    EXPECT_EQ(lowestFreeEntry(currentAlien), 6);
}

TEST_F(Assembly, NothingCarriedMarksTheLowestFreeEntryFreeAndMakesNoCloud) {
    entry(1) = {2, 300, 300};
    inHand = -1;
    dropPieceAt(inHand, 100, 100);  // over the panel
    EXPECT_FALSE(cloud1.active);
    dropPieceAt(inHand, 400, 200);  // on the stage
    EXPECT_EQ(entry(1).part, 2);
    EXPECT_FALSE(holdsPart(entry(2)));
    EXPECT_EQ(lowestFreeEntry(currentAlien), 2);
}

TEST_F(Assembly, AFullMonsterSwallowsThe500thPartWithoutACloud) {
    for (int e = 1; e < kMonsterEntries; e++) entry(e) = {1, e, 300};
    EXPECT_EQ(lowestFreeEntry(currentAlien), 0);
    inHand = 2;
    dropPieceAt(2, 400, 300);
    EXPECT_FALSE(cloud1.active);
    for (int e = 1; e < kMonsterEntries; e++) ASSERT_EQ(entry(e).part, 1) << e;
    EXPECT_EQ(entry(0).part, 0);
}

TEST_F(Assembly, SavedPartNumbersTheCatalogueCannotIndexAreFreeEntries) {
    entry(1) = {500, 300, 300};
    entry(2) = {INT_MAX, 300, 300};
    entry(3) = {INT_MIN, 300, 300};
    entry(4) = {2, 300, 300};
    EXPECT_EQ(lowestFreeEntry(currentAlien), 1);
    EXPECT_EQ(placedEntryAt(currentAlien, 310, 310), 4);
    drawPieces();  // no sheet: nothing drawn, and no record read out of range
}

TEST_F(Assembly, OverlappingPlacedPartsGiveUpTheLowerEntry) {
    entry(3) = {1, 300, 200};
    entry(5) = {2, 310, 210};
    entry(7) = {3, 305, 205};
    EXPECT_EQ(placedEntryAt(currentAlien, 320, 220), 3);
    // Strictly inside only: the edges of entry 3 leave the others.
    EXPECT_EQ(placedEntryAt(currentAlien, 300, 220), 0);
    EXPECT_EQ(placedEntryAt(currentAlien, 339, 229), 3);
    EXPECT_EQ(placedEntryAt(currentAlien, 340, 230), 5);
    EXPECT_EQ(placedEntryAt(currentAlien, 349, 239), 5);
    EXPECT_EQ(placedEntryAt(currentAlien, 350, 239), 0);
}

TEST_F(Assembly, PlacedPositionsCountAsSigned16BitValues) {
    entry(1) = {1, 65536 + 300, -65536 + 200};  // where it is drawn: (300, 200)
    entry(2) = {2, -32000, 40000};              // drawn off the screen
    EXPECT_EQ(placedEntryAt(currentAlien, 310, 210), 1);
    EXPECT_EQ(placedEntryAt(currentAlien, -31990, 40010), 0);
}

TEST_F(Assembly, ThePanelSearchStopsAtTheFirstRecordUnderThePointer) {
    // Part 2 is inactive and overlaps the top of part 3 (y 150 to 180).
    allParts[2] = MonsterPart{-1, 0, 0, 40, 60, 10, 100, 0};
    EXPECT_EQ(panelRecordAt(20, 60), 1);
    EXPECT_EQ(panelRecordAt(20, 155), 2);  // where they overlap the inactive one shields part 3
    EXPECT_EQ(panelRecordAt(20, 170), 3);
    EXPECT_EQ(panelRecordAt(10, 60), 0);   // left edge
    EXPECT_EQ(panelRecordAt(49, 60), 1);
    EXPECT_EQ(panelRecordAt(50, 60), 0);   // right edge
    EXPECT_EQ(panelRecordAt(20, 50), 0);   // top edge
}

TEST_F(Assembly, HugeCatalogueRectanglesAreHitWithoutOverflow) {
    // Sums that leave 32 bits: the sanitizer build stops on any overflow here.
    allParts[1] = MonsterPart{1, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0};
    allParts[2] = MonsterPart{1, INT_MAX, 0, INT_MIN, 10, 0, 0, 0};
    allParts[3] = MonsterPart{1, -1000, -1000, 1000, 1000, INT_MIN, INT_MIN, 0};
    EXPECT_EQ(panelRecordAt(100, 100), 0);
    EXPECT_EQ(panelRecordAt(-32000, -32000), 0);
    allParts[4] = MonsterPart{1, 0, 0, 40, 30, 10, 10, 0};
    EXPECT_EQ(panelRecordAt(20, 20), 4);
    inHand = 4;
    decalX = INT_MAX;
    decalY = INT_MIN;
    dropPieceAt(4, 300, -300);
    EXPECT_EQ(entry(1).part, 4);
}

TEST(MonsterSwitch, WrapsBothWays) {
    struct Case {
        int current, step, count, expected;
    } cases[] = {
        {1, -1, 3, 3}, {3, +1, 3, 1}, {2, +1, 3, 3}, {2, -1, 3, 1},
        {1, +1, 1, 1}, {1, -1, 1, 1}, {19, +1, 19, 1}, {8, -1, 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(neighbourMonster(c.current, c.step, c.count), c.expected)
            << c.current << " step " << c.step << " of " << c.count;
}

TEST(MonsterClearing, ClearingEmptiesOnlyTheMonsterOnShow) {
    resetMonsters();
    for (int e = 1; e <= 30; e++) allMonsters[4][e] = {e, 300 + e, 200};
    allMonsters[5][1] = {9, 260, 100};
    currentAlien = 4;
    clearCurrentAlien();
    for (int e = 0; e < kMonsterEntries; e++) ASSERT_FALSE(holdsPart(allMonsters[4][e])) << e;
    EXPECT_EQ(allMonsters[4][7].x, 307);  // positions stay
    EXPECT_EQ(allMonsters[5][1].part, 9);
}

TEST(MonsterClearing, ResetEmptiesEveryMonsterAndDropsTheCarriedPart) {
    for (auto &slot : allMonsters)
        for (PlacedPart &e : slot) e = {5, 1, 2};
    inHand = 12;
    resetMonsters();
    EXPECT_EQ(inHand, -1);
    for (auto &slot : allMonsters)
        for (PlacedPart &e : slot) ASSERT_EQ(e.part, 0);
}
