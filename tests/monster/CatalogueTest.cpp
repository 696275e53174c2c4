// Reading the monster catalogue: the count file and the part lists, with the quirks of
// the INI lookups the catalogue files rely on.
#include <gtest/gtest.h>

#include <string>

#include "MonsterCatalogue.h"
#include "TestSupport.h"

using testsupport::TempDir;

namespace {

// The text reaches the file byte for byte, so a case can carry its own line ends, as the \r\n one
// in the count test does. The returned path is what the reading functions take.
std::string writeIni(const TempDir &dir, const std::string &name, const std::string &text) {
    std::string path = dir.file(name);
    testsupport::writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    return path;
}

// The lines of one part; `active` empty leaves the active key out.
std::string partLines(int i, int id, int x1, int y1, int x2, int y2, int dx, int dy, const std::string &active) {
    // Each key carries the part's number: partLines(1, 7, 1, 2, 30, 40, 5, 6, "1") gives e1id=7,
    // e1x1=1 and so on, down to active1=1.
    std::string n = std::to_string(i);
    // The id has to stay the first line, because the missing-id test removes it by erasing up to
    // the first newline.
    std::string s = "e" + n + "id=" + std::to_string(id) + "\n";
    s += "e" + n + "x1=" + std::to_string(x1) + "\n";
    s += "e" + n + "y1=" + std::to_string(y1) + "\n";
    s += "e" + n + "x2=" + std::to_string(x2) + "\n";
    s += "e" + n + "y2=" + std::to_string(y2) + "\n";
    s += "e" + n + "dx=" + std::to_string(dx) + "\n";
    s += "e" + n + "dy=" + std::to_string(dy) + "\n";
    if (!active.empty()) s += "active" + n + "=" + active + "\n";
    return s;
}

// The numbers follow from i, so a value read back tells which part it came from: part 3 has id 3,
// the rectangle (30, 1) to (38, 9) and dy 60.
std::string activePart(int i) { return partLines(i, i, 10 * i, 1, 10 * i + 8, 9, 5, 20 * i, "1"); }

// All four keys are given, so each is found inside this section and the search never runs on into
// lines after it.
const char *kBackdrop = "[MONSTER]\nx1=250\ny1=0\nx2=640\ny2=480\n";

}  // namespace

// A count that is absent, below 1 or not a number becomes 3, and one above 19 becomes 19. The last
// case doesn't fit in 32 bits and still has to end at the upper limit.
TEST(MonsterCount, MissingZeroNegativeOrHugeCountsAreMended) {
    TempDir dir;
    struct Case {
        const char *text;  // nullptr: no file at all
        int expected;
    } cases[] = {
        {nullptr, 3},
        {"[DATA]\nMAXMONSTER=0\n", 3},
        {"[DATA]\nMAXMONSTER=-2\n", 3},
        {"[DATA]\nMAXMONSTER=abc\n", 3},
        {"[DATA]\nMAXMONSTER=5\n", 5},
        {"[DATA]\r\nMAXMONSTER=19\r\n", 19},
        {"[DATA]\nMAXMONSTER=25\n", 19},
        {"[DATA]\nMAXMONSTER=99999999999\n", 19},
    };
    for (const Case &c : cases) {
        // The cases share one folder and overwrite the same file in turn. The case without a file
        // needs a name that is never written, or it would read the text of an earlier case.
        std::string path = c.text ? writeIni(dir, "monstercount.ini", c.text) : dir.file("absent.ini");
        EXPECT_EQ(readMonsterCount(path.c_str()), c.expected) << (c.text ? c.text : "no file");
    }
}

TEST(MonsterParts, ReadsEveryFieldAndTheBackdrop) {
    TempDir dir;
    // The ids differ from the positions in the list on purpose: records are filed by the number in
    // the key, so id 7 lands in allParts[1]. An active value of 2 counts as active just as 1 does.
    std::string path = writeIni(dir, "m.ini",
                                "[DATA]\n" + partLines(1, 7, 1, 2, 30, 40, 5, 6, "1") +
                                    partLines(2, 1, 31, 2, 60, 40, 5, 60, "2") + kBackdrop);
    readMonsterParts(path.c_str());

    const MonsterPart &p = allParts[1];
    EXPECT_EQ(p.id, 7);
    EXPECT_EQ(p.x1, 1);
    EXPECT_EQ(p.y1, 2);
    EXPECT_EQ(p.x2, 30);
    EXPECT_EQ(p.y2, 40);
    EXPECT_EQ(p.dx, 5);
    EXPECT_EQ(p.dy, 6);
    EXPECT_EQ(allParts[2].id, 1);
    // An id of 0 marks the first record after the list.
    EXPECT_EQ(allParts[3].id, 0);
    EXPECT_EQ(monstreX1, 250);
    EXPECT_EQ(monstreY1, 0);
    EXPECT_EQ(monstreX2, 640);
    EXPECT_EQ(monstreY2, 480);
}

TEST(MonsterParts, TheListEndsAtTheFirstMissingId) {
    TempDir dir;
    // Part 1's id missing: nothing at all, though part 2 is complete.
    std::string noFirst = partLines(1, 1, 0, 0, 8, 8, 0, 0, "1");
    // Only the id line goes; the rectangle, the panel place and the active key of part 1 stay, so
    // the id alone decides where the list ends.
    noFirst.erase(0, noFirst.find('\n') + 1);
    readMonsterParts(writeIni(dir, "a.ini", "[DATA]\n" + noFirst + activePart(2)).c_str());
    EXPECT_EQ(allParts[1].id, 0);
    EXPECT_EQ(allParts[2].id, 0);

    // Part 3's id missing among five: parts 1 and 2 only.
    std::string third = activePart(3);
    third.erase(0, third.find('\n') + 1);
    readMonsterParts(
        writeIni(dir, "b.ini", "[DATA]\n" + activePart(1) + activePart(2) + third + activePart(4) + activePart(5))
            .c_str());
    EXPECT_GT(allParts[1].id, 0);
    EXPECT_GT(allParts[2].id, 0);
    // Parts 4 and 5 are complete in the file, but reading has already stopped at part 3.
    for (int i = 3; i <= 5; i++) EXPECT_EQ(allParts[i].id, 0) << i;
}

TEST(MonsterParts, InactiveAndNegativePartsAreReadButNeverPresent) {
    TempDir dir;
    // Three ways to be inactive, one each for parts 2, 3 and 4. All of them are stored as -1,
    // which keeps them apart from the 0 that ends the list, and part 5 shows that reading went on
    // past them.
    std::string text = "[DATA]\n" + activePart(1) + partLines(2, 2, 20, 1, 28, 9, 5, 40, "0") +
                       partLines(3, -5, 30, 1, 38, 9, 5, 60, "1") + partLines(4, 4, 40, 1, 48, 9, 5, 80, "") +
                       activePart(5);
    readMonsterParts(writeIni(dir, "m.ini", text).c_str());
    EXPECT_EQ(allParts[2].id, -1);  // active 0
    EXPECT_EQ(allParts[3].id, -1);  // negative id: reading goes on past it, kept as inactive
    EXPECT_EQ(allParts[4].id, -1);  // active key missing
    EXPECT_EQ(allParts[4].x1, 40);  // its rectangle and panel place are still read
    EXPECT_EQ(allParts[4].dy, 80);
    EXPECT_EQ(allParts[5].id, 5);
}

TEST(MonsterParts, PartsBeyond499AreIgnored) {
    TempDir dir;
    std::string text = "[DATA]\n";
    // 600 parts run well past record 499, the last one that may be filled.
    for (int i = 1; i <= 600; i++) text += activePart(i);
    readMonsterParts(writeIni(dir, "m.ini", text).c_str());
    EXPECT_EQ(allParts[499].id, 499);
    // 9980 belongs to part 499 itself, so no later part was written over the last record.
    EXPECT_EQ(allParts[499].dy, 20 * 499);
}

TEST(MonsterParts, ASmallerMonsterLeavesNoPartsOfTheLargerOneBehind) {
    TempDir dir;
    std::string big = "[DATA]\n", small = "[DATA]\n";
    for (int i = 1; i <= 40; i++) big += activePart(i);
    for (int i = 1; i <= 10; i++) small += activePart(i);
    readMonsterParts(writeIni(dir, "big.ini", big).c_str());
    // No catalogue key sets this field. It is set by hand on a record beyond the smaller list, to
    // show that reading empties whole records and not just the fields it fills.
    allParts[12].highlighted = 1;
    readMonsterParts(writeIni(dir, "small.ini", small).c_str());
    for (int i = 11; i <= 40; i++) {
        EXPECT_EQ(allParts[i].id, 0) << i;
        // A width of 0 means no rectangle of the larger monster is left behind.
        EXPECT_EQ(allParts[i].x2 - allParts[i].x1, 0) << i;
    }
    EXPECT_EQ(allParts[12].highlighted, 0);
}

TEST(MonsterParts, MissingBackdropKeysComeFromLaterPartLines) {
    TempDir dir;
    // The backdrop section names only y2; x1, y1 and x2 are found at the end of the part
    // keys that follow, as the catalogue files have always been read.
    std::string text = "[MONSTER]\ny2=470\n[DATA]\n" + partLines(1, 1, 11, 12, 13, 14, 0, 0, "1");
    // The search for x1 starts at [MONSTER], finds nothing there, passes [DATA] and stops at
    // e1x1=11. y2 is found in its own section first, so it stays 470 and not 14.
    readMonsterParts(writeIni(dir, "m.ini", text).c_str());
    EXPECT_EQ(monstreX1, 11);
    EXPECT_EQ(monstreY1, 12);
    EXPECT_EQ(monstreX2, 13);
    EXPECT_EQ(monstreY2, 470);
    // Lending its values to the backdrop leaves the part's own record as written.
    EXPECT_EQ(allParts[1].x1, 11);
}

TEST(MonsterParts, AMissingCatalogueIsAnEmptyMonster) {
    TempDir dir;
    // A full catalogue is read first, so the zeros below can only come from the second read
    // clearing the parts and the backdrop.
    readMonsterParts(writeIni(dir, "m.ini", "[DATA]\n" + activePart(1) + kBackdrop).c_str());
    readMonsterParts(dir.file("absent.ini").c_str());
    EXPECT_EQ(allParts[1].id, 0);
    EXPECT_EQ(monstreX1, 0);
    EXPECT_EQ(monstreY1, 0);
    EXPECT_EQ(monstreX2, 0);
    EXPECT_EQ(monstreY2, 0);
}

TEST(MonsterParts, TheShelfIsReadAndACatalogueWithoutOneLeavesNone) {
    TempDir dir;
    // Written before the parts, whose keys end in the same short names.
    std::string withShelf = std::string(kBackdrop) + "[SHELF]\nx1=640\ny1=0\nx2=890\ny2=480\n[DATA]\n" +
                            activePart(1) + activePart(2);
    readMonsterParts(writeIni(dir, "shelf.ini", withShelf).c_str());
    EXPECT_EQ(shelfX1, 640);
    EXPECT_EQ(shelfY1, 0);
    EXPECT_EQ(shelfX2, 890);
    EXPECT_EQ(shelfY2, 480);
    EXPECT_EQ(allParts[2].id, 2);
    // The backdrop's x1 comes before the shelf's 640, and the search takes the first one after its
    // own section line.
    EXPECT_EQ(monstreX1, 250);

    // A missing section gives zeros, unlike a missing key: part 1 has e1x1=10, yet shelfX1 must be
    // 0. The zeros also show that the shelf of the previous catalogue is gone.
    readMonsterParts(writeIni(dir, "plain.ini", std::string(kBackdrop) + "[DATA]\n" + activePart(1)).c_str());
    EXPECT_EQ(shelfX1, 0);
    EXPECT_EQ(shelfY1, 0);
    EXPECT_EQ(shelfX2, 0);
    EXPECT_EQ(shelfY2, 0);
}
