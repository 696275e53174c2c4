// The cloud's frames, and the saved-monsters file: its layout, short, long and damaged
// files, and the replacement of the old file.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

#include "BuiltMonsters.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterFile.h"
#include "TestSupport.h"

using testsupport::ScopedHome;

// The cloud's corner lies 62 pixels left of and above the drop, so (100, 300) gives (38, 238).
TEST(MonsterCloud, PlaysNineteenFramesCentredOnTheDrop) {
    cloud1 = Cloud{false, 0, 0, 0, 0};
    doCloud(100, 300);
    EXPECT_TRUE(cloud1.active);
    EXPECT_EQ(cloud1.x, 38);
    EXPECT_EQ(cloud1.y, 238);

    // The picture shown by each call after the start: 4 of the first, 5 of each other.
    std::vector<int> shown;
    // Nineteen calls leave the cloud active and the twentieth ends it, so the last call adds
    // nothing to the list.
    for (int call = 1; call <= 20; call++) {
        animateCloud();
        if (cloud1.active) shown.push_back(cloud1.frame);
    }
    std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(cloud1.active);
    EXPECT_EQ(cloud1.frame, 0);
    // A call after the end must not start the cloud again.
    animateCloud();
    EXPECT_FALSE(cloud1.active);
}

TEST(MonsterCloud, ANewCloudReplacesThePlayingOneFromItsFirstPicture) {
    doCloud(100, 300);
    // Twelve calls are 4 of picture 0, 5 of picture 1 and 3 of picture 2, so the new cloud
    // interrupts the old one in the middle of a picture.
    for (int call = 0; call < 12; call++) animateCloud();
    EXPECT_EQ(cloud1.frame, 2);
    doCloud(500, 450);
    EXPECT_EQ(cloud1.x, 438);
    EXPECT_EQ(cloud1.y, 388);
    EXPECT_EQ(cloud1.frame, 0);
    // The tick has to restart along with the frame, or the first picture would be shown for fewer
    // calls than usual.
    EXPECT_EQ(cloud1.tick, 0);
}

namespace {

// The most significant byte comes first. Going through unsigned keeps the shifts plain for
// negative values: -7 becomes FF FF FF F9.
std::vector<uint8_t> be(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}

// The range must lie within the file; nothing here checks it, so callers make sure of the size
// first.
std::vector<uint8_t> bytesAt(const std::vector<uint8_t> &file, size_t offset, size_t count) {
    return std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + count);
}

}  // namespace

TEST(MonsterFile, FirstSaveWritesEveryMonsterBigEndian) {
    ScopedHome home;
    resetMonsters();
    // An entry takes 12 bytes (part, x, y) and a monster 500 entries, or 6000 bytes. This one
    // therefore starts at 2 * 6000 + 12 = 12012.
    allMonsters[2][1] = {5, 300, 200};
    // The very last entry: 19 * 6000 + 499 * 12 = 119988, whose 12 bytes end the file. Its
    // negative values check the sign bytes, and its y has four different bytes to check their
    // order.
    allMonsters[19][499] = {-1, -2, 0x12345678};
    saveMonsters();

    std::vector<uint8_t> file = testsupport::readBytes(home.file("wonkymon.dat"));
    // The test has to stop here on a wrong size, since the slices below would reach past the end
    // of a shorter file.
    ASSERT_EQ(file.size(), kMonsterFileSize);
    EXPECT_EQ(bytesAt(file, 12012, 12),
              (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0x01, 0x2C, 0, 0, 0, 0xC8}));
    EXPECT_EQ(bytesAt(file, 119988, 12),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x12, 0x34, 0x56, 0x78}));
    // Nothing but the file itself is left in the home folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

TEST(MonsterFile, SavedMonstersComeBackAsBuilt) {
    ScopedHome home;
    resetMonsters();
    // The 60 entries are spread over monsters 1 to 19: entry 19 goes to monster 1 and entry 20 to
    // monster 2. The negative y values must keep their sign through the file.
    for (int e = 1; e <= 60; e++) allMonsters[e % 19 + 1][e] = {e, 250 + e, -e};
    allMonsters[3][0] = {7, 8, 9};  // never used, but stored like the others
    PlacedPart before[kMonsterSlots][kMonsterEntries];
    std::copy(&allMonsters[0][0], &allMonsters[0][0] + kMonsterSlots * kMonsterEntries, &before[0][0]);
    saveMonsters();

    // Part numbers are emptied before loading, so they can only return from the file.
    resetMonsters();
    loadMonsters();
    for (int s = 0; s < kMonsterSlots; s++)
        for (int e = 0; e < kMonsterEntries; e++) {
            ASSERT_EQ(allMonsters[s][e].part, before[s][e].part) << s << "/" << e;
            ASSERT_EQ(allMonsters[s][e].x, before[s][e].x) << s << "/" << e;
            ASSERT_EQ(allMonsters[s][e].y, before[s][e].y) << s << "/" << e;
        }
}

TEST(MonsterFile, SavingReplacesAnOlderLongerFileWhole) {
    ScopedHome home;
    // The old file is 10000 bytes longer than a new one, so writing over it in place would leave a
    // tail of 0x7F bytes.
    testsupport::writeBytes(home.file("wonkymon.dat"), std::vector<uint8_t>(130000, 0x7F));
    // Emptying keeps the positions earlier tests left in the entries; start from zeros.
    std::memset(allMonsters, 0, sizeof allMonsters);
    saveMonsters();
    std::vector<uint8_t> file = testsupport::readBytes(home.file("wonkymon.dat"));
    ASSERT_EQ(file.size(), kMonsterFileSize);
    EXPECT_EQ(file, std::vector<uint8_t>(kMonsterFileSize, 0));
}

TEST(MonsterFile, AShortFileFillsOnlyTheBytesItHas) {
    ScopedHome home;
    std::vector<uint8_t> file;
    for (int e = 0; e <= 500; e++) {  // slot 0 whole and entry 0 of slot 1
        for (int32_t v : {e, 10 * e, 20 * e}) {
            std::vector<uint8_t> b = be(v);
            file.insert(file.end(), b.begin(), b.end());
        }
    }
    ASSERT_EQ(file.size(), 6012u);
    // The file now breaks off inside a number, not between two entries.
    file.push_back(0x01);  // the first byte of entry 1's part number
    testsupport::writeBytes(home.file("wonkymon.dat"), file);

    resetMonsters();
    // This entry and the next lie at and beyond the break, so they show what loading leaves
    // untouched.
    allMonsters[1][1] = {3, 400, 200};
    allMonsters[2][4] = {6, 300, 100};
    loadMonsters();
    EXPECT_EQ(allMonsters[0][499].part, 499);
    EXPECT_EQ(allMonsters[0][499].y, 9980);
    EXPECT_EQ(allMonsters[1][0].part, 500);
    // In big-endian order the 3 was 00 00 00 03, and the file's single byte replaces the first of
    // these.
    EXPECT_EQ(allMonsters[1][1].part, 0x01000003);  // only its top byte came from the file
    EXPECT_EQ(allMonsters[1][1].x, 400);
    EXPECT_EQ(allMonsters[2][4].part, 6);
}

TEST(MonsterFile, ALongerFileIsReadUpToItsLength) {
    ScopedHome home;
    std::vector<uint8_t> file(kMonsterFileSize + 500, 0);
    std::vector<uint8_t> part = be(12);
    // The mark goes into the last entry, right before the 500 surplus bytes, to show that the
    // extra length neither shifts nor rejects the data.
    std::copy(part.begin(), part.end(), file.begin() + 6000 * 19 + 12 * 499);
    testsupport::writeBytes(home.file("wonkymon.dat"), file);
    resetMonsters();
    loadMonsters();
    EXPECT_EQ(allMonsters[19][499].part, 12);
}

TEST(MonsterFile, DamagedPartNumbersLoadAsFreeEntries) {
    ScopedHome home;
    std::vector<uint8_t> file(kMonsterFileSize, 0);
    // 500 is the first number past the last catalogue record, 499. The fourth entry is far off the
    // screen but has a usable part number, and that number alone decides whether an entry holds a
    // part.
    int32_t values[][3] = {{500, 300, 200}, {INT_MAX, INT_MIN, INT_MAX}, {-7, 0, 0}, {4, -40000, 70000}};
    for (int e = 1; e <= 4; e++)
        for (int f = 0; f < 3; f++) {
            std::vector<uint8_t> b = be(values[e - 1][f]);
            // Monster 1 starts at byte 6000, so the x of entry 2 goes to 6000 + 24 + 4 = 6028.
            std::copy(b.begin(), b.end(), file.begin() + 6000 + 12 * e + 4 * f);
        }
    testsupport::writeBytes(home.file("wonkymon.dat"), file);
    resetMonsters();
    loadMonsters();
    EXPECT_FALSE(holdsPart(allMonsters[1][1]));
    EXPECT_FALSE(holdsPart(allMonsters[1][2]));
    EXPECT_FALSE(holdsPart(allMonsters[1][3]));
    EXPECT_TRUE(holdsPart(allMonsters[1][4]));
    EXPECT_EQ(lowestFreeEntry(1), 1);
    // Saving writes them back as they were read.
    saveMonsters();
    // Loading keeps the odd numbers in memory as they are and they only count as free when asked
    // about, so the whole file matches.
    EXPECT_EQ(testsupport::readBytes(home.file("wonkymon.dat")), file);
}

TEST(MonsterFile, AnUnwritableHomeLeavesTheMonstersAlone) {
    ScopedHome home;
    std::filesystem::create_directory(home.file("wonkymon.dat"));  // a folder where the file should be
    resetMonsters();
    allMonsters[1][1] = {2, 300, 300};
    saveMonsters();
    // The folder can't be read as a file either, and a failed load must leave the entries as they
    // were.
    loadMonsters();
    EXPECT_EQ(allMonsters[1][1].part, 2);
    // The one item left is the folder itself, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}
