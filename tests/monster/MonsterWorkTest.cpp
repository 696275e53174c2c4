// A monster as the work its kept picture carries: its parts come back in drawing order,
// and work naming a monster or part that cannot be, or placed far off, is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BigEndian.h"
#include "BuiltMonsters.h"
#include "MonsterCatalogue.h"
#include "MonsterWork.h"

namespace {

// Lays the work out by hand: four bytes of monster number, then twelve per part for its number, x
// and y, each big-endian. Two parts make 28 bytes, the second starting at byte 16. Nothing is
// checked here, so the tests can also build work that must be refused.
std::vector<uint8_t> workOf(int32_t monster, const std::vector<PlacedPart> &parts) {
    std::vector<uint8_t> work(4 + parts.size() * 12);
    putBigEndian(work.data(), monster);
    for (size_t i = 0; i < parts.size(); i++) {
        putBigEndian(&work[4 + i * 12], parts[i].part);
        putBigEndian(&work[8 + i * 12], parts[i].x);
        putBigEndian(&work[12 + i * 12], parts[i].y);
    }
    return work;
}

}  // namespace

TEST(MonsterWork, TheMonstersPartsComeBackInDrawingOrder) {
    // The monsters are globals shared with other tests, so each entry is freed first; monster 9
    // has to be empty further down.
    for (auto &monster : allMonsters)
        for (auto &entry : monster) entry = PlacedPart{0, 0, 0};
    allMonsters[7][1] = {12, 300, 40};
    allMonsters[7][2] = {0, 1, 1};    // a part thrown away leaves a free entry
    allMonsters[7][5] = {3, -60, 470};  // partly off the stage
    // The last entry a monster has, so a walk that stops one short loses this part.
    allMonsters[7][499] = {499, 600, 0};
    allMonsters[6][1] = {5, 5, 5};  // another monster stays out

    MonsterWork read;
    ASSERT_TRUE(readMonsterWork(monsterWork(7), 10, &read));
    EXPECT_EQ(read.monster, 7);
    // Stops the test here on a wrong count, before the loop indexes three parts.
    ASSERT_EQ(read.parts.size(), 3u);
    const PlacedPart expected[] = {{12, 300, 40}, {3, -60, 470}, {499, 600, 0}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(read.parts[i].part, expected[i].part);
        EXPECT_EQ(read.parts[i].x, expected[i].x);
        EXPECT_EQ(read.parts[i].y, expected[i].y);
    }

    // `read` still holds monster 7's three parts, so an empty list also shows that reading
    // replaces what was there.
    ASSERT_TRUE(readMonsterWork(monsterWork(9), 10, &read));  // an empty monster is work too
    EXPECT_TRUE(read.parts.empty());
}

TEST(MonsterWork, WorkNamingWhatCannotBeIsRefused) {
    // Parts are placed from entry 1 on, so a full monster has one part fewer than kMonsterEntries.
    std::vector<PlacedPart> full(kMonsterEntries - 1, PlacedPart{4, 10, 10});
    std::vector<PlacedPart> tooMany(kMonsterEntries, PlacedPart{4, 10, 10});
    // One part makes 16 bytes; without the last, its y is a byte short.
    std::vector<uint8_t> torn = workOf(2, {{4, 10, 10}});
    torn.pop_back();
    const struct {
        const char *name;
        std::vector<uint8_t> work;
        bool accepted;
    } cases[] = {
        {"the last monster", workOf(10, {{4, 10, 10}}), true},
        {"a monster with every entry taken", workOf(2, full), true},
        {"nothing", {}, false},
        {"monster 0", workOf(0, {}), false},
        {"a monster past the count", workOf(11, {}), false},
        {"a negative monster", workOf(-3, {}), false},
        {"a torn entry", torn, false},
        {"part 0", workOf(2, {{0, 10, 10}}), false},
        {"a part past the table", workOf(2, {{kPartRecords, 10, 10}}), false},
        {"a negative part", workOf(2, {{-1, 10, 10}}), false},
        {"far off to the left", workOf(2, {{4, -2000, 10}}), false},
        {"far below", workOf(2, {{4, 10, INT32_MAX}}), false},
        {"more parts than a monster holds", workOf(2, tooMany), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MonsterWork read;
        // A mark no accepted case can leave, as monsters end at 10 here: finding it afterwards
        // shows that refused work left the caller's monster number alone.
        read.monster = 99;
        EXPECT_EQ(readMonsterWork(c.work, 10, &read), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(read.monster, 99);
        }
    }
}

TEST(MonsterWork, OnlyPartsOfTheLoadedCatalogueFitIt) {
    for (auto &part : allParts) part = MonsterPart{};
    allParts[4].id = 4;
    allParts[6].id = -1;  // listed but inactive
    MonsterWork work;
    work.monster = 2;
    work.parts = {{4, 0, 0}};
    EXPECT_TRUE(workFitsCatalogue(work, allParts));
    // 6 has a record with a negative id, 8 only a blank one. Part 4 fits and comes first, so a
    // single misfit later in the list must be enough to refuse the whole work.
    for (int32_t other : {6, 8}) {
        work.parts = {{4, 0, 0}, {other, 0, 0}};
        EXPECT_FALSE(workFitsCatalogue(work, allParts)) << other;
    }
}
