// Undo and redo on the built monsters, driven as the screen drives the history: parts
// taken and let go, thrown away, monsters cleared and switched; between gestures the idle
// frames scribble the pointer into the lowest free entry, as the screen does.
#include <gtest/gtest.h>

#include <vector>

#include "BuiltMonsters.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterHistory.h"
#include "MonsterPieces.h"

namespace {

enum class Op { place, move, throwAway, clear, show, undo, redo };

struct Step {
    Op op;
    int a = 0;  // place: the part; move, throwAway: the entry; show: the monster
    int x = 0, y = 0;
};

struct Expect {
    int monster, entry;
    int part;  // 0: the entry is free
    int x, y;
};

struct HistoryCase {
    const char *name;
    std::vector<Step> steps;
    std::vector<Expect> entries;
    bool canUndo, canRedo;  // of the monster on show at the end
};

class MonsterHistory : public ::testing::Test {
protected:
    void SetUp() override {
        resetMonsters();
        forgetMonsterHistories();
        cloud1 = Cloud{false, 0, 0, 0, 0};
        for (MonsterPart &p : allParts) p = MonsterPart{};
        for (int i = 1; i <= 5; i++) allParts[i] = MonsterPart{i, 0, 0, 40, 30, 10, 50 * i, 0};
        currentAlien = 2;
        decalX = decalY = 0;
        watchMonster(currentAlien);
    }

    // A frame with the button up and nothing carried, then the history's look at it.
    static void idleFrame() {
        decalX = decalY = 0;
        dropPieceAt(-1, 333, 222);
        noteMonsterChanges(currentAlien, false);
    }

    static void carryAndLetGo(int part, int x, int y) {
        inHand = part;
        noteMonsterChanges(currentAlien, true);
        dropPieceAt(part, x, y);
        inHand = -1;
        idleFrame();
    }

    static void takeFromStage(int e) {
        PlacedPart &entry = allMonsters[currentAlien][e];
        int part = entry.part;
        entry.part = -1;
        decalX = decalY = 0;
        inHand = part;
        noteMonsterChanges(currentAlien, true);
    }

    static void play(const Step &s) {
        switch (s.op) {
        case Op::place:
            carryAndLetGo(s.a, s.x, s.y);
            break;
        case Op::move:
        case Op::throwAway: {
            int part = allMonsters[currentAlien][s.a].part;
            takeFromStage(s.a);
            if (s.op == Op::move)
                carryAndLetGo(part, s.x, s.y);
            else
                carryAndLetGo(part, 100, 300);  // over the panel
            break;
        }
        case Op::clear:
            clearCurrentAlien();
            idleFrame();
            break;
        case Op::show:
            currentAlien = s.a;
            idleFrame();
            break;
        case Op::undo:
            undoMonster(currentAlien);
            idleFrame();
            break;
        case Op::redo:
            redoMonster(currentAlien);
            idleFrame();
            break;
        }
    }
};

TEST_F(MonsterHistory, PlaysEachHistoryToTheMonsterItShouldShow) {
    const HistoryCase cases[] = {
        {"a placed part undone leaves the stage", {{Op::place, 3, 300, 200}, {Op::undo}}, {{2, 1, 0, 0, 0}}, false, true},
        {"redo places it again",
         {{Op::place, 3, 300, 200}, {Op::undo}, {Op::redo}},
         {{2, 1, 3, 300, 200}},
         true, false},
        {"undo past the start changes nothing",
         {{Op::place, 3, 300, 200}, {Op::undo}, {Op::undo}, {Op::undo}},
         {{2, 1, 0, 0, 0}},
         false, true},
        {"a move undone puts the part back where it stood",
         {{Op::place, 3, 300, 200}, {Op::move, 1, 400, 250}, {Op::undo}},
         {{2, 1, 3, 300, 200}},
         true, true},
        {"a part let go where it was taken is no step",
         {{Op::place, 3, 300, 200}, {Op::move, 1, 300, 200}, {Op::undo}},
         {{2, 1, 0, 0, 0}},
         false, true},
        {"a throw undone brings the part back into its own entry, under the later parts",
         {{Op::place, 1, 300, 200}, {Op::place, 2, 310, 210}, {Op::throwAway, 1}, {Op::place, 4, 500, 100}, {Op::undo},
          {Op::undo}},
         {{2, 1, 1, 300, 200}, {2, 2, 2, 310, 210}, {2, 3, 0, 0, 0}},
         true, true},
        {"a clear undone brings back the whole monster",
         {{Op::place, 1, 300, 200}, {Op::place, 2, 310, 210}, {Op::place, 5, 320, 220}, {Op::clear}, {Op::undo}},
         {{2, 1, 1, 300, 200}, {2, 2, 2, 310, 210}, {2, 3, 5, 320, 220}},
         true, true},
        {"a clear of an empty monster is no step",
         {{Op::place, 1, 300, 200}, {Op::undo}, {Op::clear}, {Op::redo}},
         {{2, 1, 1, 300, 200}},
         true, false},
        {"a new gesture after an undo drops what could be made again",
         {{Op::place, 1, 300, 200}, {Op::place, 2, 310, 210}, {Op::undo}, {Op::place, 4, 400, 300}, {Op::redo}},
         {{2, 1, 1, 300, 200}, {2, 2, 4, 400, 300}},
         true, false},
        {"each monster keeps its own history",
         {{Op::place, 1, 300, 200}, {Op::show, 3}, {Op::place, 2, 350, 250}, {Op::show, 2}, {Op::undo}, {Op::show, 3}},
         {{3, 1, 2, 350, 250}, {2, 1, 0, 0, 0}},
         true, false},
    };
    for (const HistoryCase &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        for (const Step &s : k.steps) play(s);
        for (const Expect &e : k.entries) {
            const PlacedPart &entry = allMonsters[e.monster][e.entry];
            if (e.part == 0) {
                EXPECT_FALSE(holdsPart(entry)) << e.monster << "/" << e.entry;
                continue;
            }
            EXPECT_EQ(entry.part, e.part) << e.monster << "/" << e.entry;
            EXPECT_EQ(entry.x, e.x) << e.monster << "/" << e.entry;
            EXPECT_EQ(entry.y, e.y) << e.monster << "/" << e.entry;
        }
        EXPECT_EQ(canUndoMonster(currentAlien), k.canUndo);
        EXPECT_EQ(canRedoMonster(currentAlien), k.canRedo);
    }
}

// Clearing a full monster is the largest step: the oldest steps make way for it, the
// undone clear brings back all 499 parts, and the steps kept still go back one by one.
TEST_F(MonsterHistory, AFullMonsterClearedComesBackWhole) {
    for (int e = 1; e < kMonsterEntries; e++) play({Op::place, 1 + e % 5, 300 + e % 100, 100 + e % 7});
    play({Op::clear});
    ASSERT_TRUE(undoMonster(currentAlien));
    for (int e = 1; e < kMonsterEntries; e++) {
        ASSERT_EQ(allMonsters[currentAlien][e].part, 1 + e % 5) << e;
        ASSERT_EQ(allMonsters[currentAlien][e].x, 300 + e % 100) << e;
    }
    int placesUndone = 0;
    while (undoMonster(currentAlien)) placesUndone++;
    ASSERT_GT(placesUndone, 0);
    const int stillPlaced = kMonsterEntries - 1 - placesUndone;
    for (int e = 1; e < kMonsterEntries; e++) ASSERT_EQ(holdsPart(allMonsters[currentAlien][e]), e <= stillPlaced) << e;
}

// A part carried when the screen is left is lost; back on the screen, undo brings it back.
TEST_F(MonsterHistory, APartLostByLeavingComesBackWithUndo) {
    play({Op::place, 4, 300, 200});
    takeFromStage(1);
    rememberMonstersOnLeaving();
    inHand = -1;
    forgetHistoriesOfChangedMonsters();
    watchMonster(currentAlien);
    ASSERT_TRUE(undoMonster(currentAlien));
    EXPECT_EQ(allMonsters[currentAlien][1].part, 4);
}

TEST_F(MonsterHistory, AMonsterChangedWhileTheScreenWasClosedForgetsItsHistory) {
    play({Op::place, 1, 300, 200});
    play({Op::show, 5});
    play({Op::place, 2, 300, 200});
    rememberMonstersOnLeaving();
    allMonsters[5][1].x = 301;  // its file was changed meanwhile
    forgetHistoriesOfChangedMonsters();
    EXPECT_TRUE(canUndoMonster(2));
    EXPECT_FALSE(canUndoMonster(5));
}

}  // namespace
