// The children a grown-up names: the folders their work goes to, whatever the names hold;
// the roster that keeps each name's folder for good; where the list comes from; and the
// count of each day's play.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Children.h"
#include "ChildFolders.h"
#include "ChildrenChoice.h"
#include "DailyPlayTime.h"
#include "PrinterRest.h"
#include "Settings.h"
#include "TestSupport.h"
#include "WhosPlaying.h"

using testsupport::TempDir;

namespace {

bool isSafeFolderName(const std::string &folder) {
    if (folder.empty() || folder == "." || folder == "..") return false;
    for (char c : folder)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return folder.front() != '-' && folder.back() != '-';
}

std::vector<std::string> namesOf(const std::vector<Child> &list) {
    std::vector<std::string> names;
    for (const Child &child : list) names.push_back(child.name);
    return names;
}

}  // namespace

TEST(ChildFolders, AnyNameGivesADistinctFolderThatStaysInside) {
    struct Case {
        std::string name, folder;
    };
    const std::string longName(300, 'x');
    // Taken one after another, as a grown-up would add them.
    const std::vector<Case> cases = {
        {"Mia", "mia"},
        {"mia", "mia-2"},  // differs only in case: a disk that ignores case must still tell them apart
        {"MIA", "mia-3"},
        {"../../etc", "etc"},
        {"..", "child"},
        {".", "child-2"},
        {"", "child-3"},
        {"a/b\\c", "a-b-c"},
        {"  Leo  the   Lion ", "leo-the-lion"},
        {"🦄🌈", "child-4"},
        {"Zoë", "zo"},
        {"Zoé", "zo-2"},
        {longName, std::string(kFolderNameMost, 'x')},
        {longName + "y", std::string(kFolderNameMost, 'x') + "-2"},
        {"con", "con"},
        {"Ada\n\t*?", "ada"},
        {"Roster", "roster"},
        {"roster.tsv", "roster-tsv"},
    };
    std::vector<std::string> taken;
    for (const Case &c : cases) {
        std::string folder = folderNameFor(c.name, taken);
        EXPECT_EQ(folder, c.folder) << "name: " << c.name;
        EXPECT_TRUE(isSafeFolderName(folder)) << folder;
        EXPECT_NE(folder, kRosterFileName) << "a child's folder in place of the roster";
        EXPECT_LE(folder.size(), kFolderNameMost + 4);
        taken.push_back(folder);
    }
    EXPECT_EQ(std::set<std::string>(taken.begin(), taken.end()).size(), taken.size());
}

TEST(ChildRoster, TheFirstChildKeepsTheHomeFilesAndNamesKeepTheirFoldersForGood) {
    std::vector<Child> roster = rosterWithNames({}, {"Mia", "Leo", "", "Mia", " Ada "});
    ASSERT_EQ(namesOf(roster), (std::vector<std::string>{"Mia", "Leo", "Ada"}));
    EXPECT_EQ(roster[0].folder, kHomeFolderMark);
    EXPECT_EQ(roster[1].folder, "leo");
    EXPECT_EQ(roster[2].folder, "ada");
    EXPECT_NE(roster[0].animal, roster[1].animal);
    EXPECT_NE(roster[1].animal, roster[2].animal);

    // Read back from its file, renamed (as the welcome window does) and named again in
    // another order: every child keeps folder and animal; a new one takes a free animal.
    std::vector<Child> again = rosterFromText(rosterText(roster));
    ASSERT_EQ(again.size(), 3u);
    again[1].name = "Leonardo";
    again = rosterWithNames(again, {"Ada", "Leonardo", "Mia", "Noah"});
    std::vector<Child> named = namedChildren(again, {"Ada", "Leonardo", "Mia", "Noah"});
    ASSERT_EQ(namesOf(named), (std::vector<std::string>{"Ada", "Leonardo", "Mia", "Noah"}));
    EXPECT_EQ(named[0].folder, "ada");
    EXPECT_EQ(named[1].folder, "leo");
    EXPECT_EQ(named[1].animal, roster[1].animal);
    EXPECT_EQ(named[2].folder, kHomeFolderMark);
    EXPECT_EQ(named[3].folder, "noah");
    std::set<int> animals;
    for (const Child &child : named) animals.insert(child.animal);
    EXPECT_EQ(animals.size(), 4u);
}

TEST(ChildRoster, ATornOrForeignFileGivesOnlyTheSoundLines) {
    const std::string text =
        "@home\t3\tMia\n"
        "../evil\t1\tEve\n"      // a folder we never make
        "leo\t99\tLeo\n"         // an animal out of range
        "leo\t2\tLeo again\n"    // a folder listed twice
        "ada\t2\tMia\n"          // a name listed twice
        "no tabs at all\n"
        "noah\t4\tNo";  // torn in the middle of the last line
    std::vector<Child> roster = rosterFromText(text);
    ASSERT_EQ(namesOf(roster), (std::vector<std::string>{"Mia", "Leo", "No"}));
    EXPECT_EQ(roster[0].animal, 3);
    EXPECT_EQ(roster[1].animal, 0);
    EXPECT_EQ(roster[2].folder, "noah");
    for (const Child &child : roster) EXPECT_LT(child.animal, kAnimalCount);
}

TEST(ChildrenList, ComesFromTheSettingsAndALockedClassListWins) {
    TempDir dir;
    const std::string machine = dir.file("machine.ini"), account = dir.file("account.ini");
    std::ofstream(machine) << "[zimzam]\nchildren=Mia;Leo;Ada\\;Bea\nlocked=children\n";
    std::ofstream(account) << "[zimzam]\nchildren=Tom\nplay-minutes-per-day=30\nprint-delay=20\n";
    FILE *said = tmpfile();
    loadSettingsFrom({machine}, account, said);
    fclose(said);
    EXPECT_EQ(settingList(kSettingChildren), (std::vector<std::string>{"Mia", "Leo", "Ada;Bea"}));
    EXPECT_TRUE(settingLocked(kSettingChildren));
    EXPECT_EQ(settingText(kSettingChildren), "Mia;Leo;Ada\\;Bea");
    EXPECT_EQ(settingNumber(kSettingPlayMinutesPerDay), 30);
    EXPECT_EQ(settingNumber(kSettingPrintDelay), 20);

    // Unlocked, the account's list is the one; none at all means nobody is named.
    std::ofstream(machine) << "[zimzam]\nchildren=Mia\n";
    loadSettingsFrom({machine}, account, nullptr);
    EXPECT_EQ(settingList(kSettingChildren), (std::vector<std::string>{"Tom"}));
    resetSettings();
    EXPECT_TRUE(settingList(kSettingChildren).empty());
    EXPECT_FALSE(settingGiven(kSettingChildren));
}

TEST(DailyPlay, CountsAcrossARestartStartsAfreshAtMidnightAndGainsNothingFromAClockSetBack) {
    const long monday = dayNumber(2026, 12, 14), tuesday = monday + 1;
    DailyCount count = countedPlay(DailyCount(), monday, 600);
    count = countedPlay(count, monday, 300);
    EXPECT_EQ(playedOn(count, monday), 900);
    EXPECT_TRUE(dayUsedUp(count, monday, 15));
    EXPECT_FALSE(dayUsedUp(count, monday, 16));
    EXPECT_FALSE(dayUsedUp(count, monday, 0)) << "no limit set";

    // A restart reads what was written.
    DailyCount read = dailyCountFromText(dailyCountText(count));
    EXPECT_EQ(read.day, monday);
    EXPECT_EQ(read.seconds, 900);
    EXPECT_EQ(dailyCountText(count), "2026-12-14 900.0\n");

    // Past midnight the day starts afresh.
    EXPECT_EQ(playedOn(read, tuesday), 0);
    DailyCount next = countedPlay(read, tuesday, 60);
    EXPECT_EQ(next.day, tuesday);
    EXPECT_EQ(next.seconds, 60);

    // The clock set back over midnight counts on the day stored: no more play for it.
    DailyCount setBack = countedPlay(next, monday, 30);
    EXPECT_EQ(setBack.day, tuesday);
    EXPECT_EQ(setBack.seconds, 90);
    EXPECT_TRUE(dayUsedUp(setBack, monday, 1.5));
    // A stored day far ahead came from a wrong clock: today is counted afresh, not locked out for years.
    DailyCount fromAWrongClock = countedPlay(DailyCount{dayNumber(2031, 1, 1), 5000}, tuesday, 10);
    EXPECT_EQ(fromAWrongClock.day, tuesday);
    EXPECT_EQ(fromAWrongClock.seconds, 10);
    // Clock steps backwards within a run add nothing negative.
    EXPECT_EQ(countedPlay(next, tuesday, -500).seconds, 60);
}

TEST(DailyPlay, ATornOrStrangeFileIsAnEmptyCount) {
    const char *const texts[] = {"", "2026-12-1", "2026-13-01 10", "2026-12-14 -5", "2026-12-14 nan",
                                 "2026-12-14 1e300", "yesterday 10", "0000-01-01 10"};
    for (const char *text : texts) {
        DailyCount count = dailyCountFromText(text);
        EXPECT_EQ(count.day, 0) << text;
        EXPECT_EQ(count.seconds, 0) << text;
    }
    EXPECT_EQ(dayNumber(1970, 1, 1), 0);
    EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2) << "2000 was a leap year";
}

TEST(WhosPlayingGrid, AnimalsStayOnTheScreenApartAndBigEnoughForSmallHands) {
    for (int count : {1, 2, 3, 5, 9, 12, 20, 30, kMostChildren}) {
        short smallest = 640;
        for (int i = 0; i < count; i++) {
            AnimalCell a = whosPlayingCell(i, count);
            smallest = std::min(smallest, a.size);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.size, 640);
            EXPECT_LE(a.y + a.size + kNameHeight, 480);
            // Its middle picks it, and no other animal overlaps it.
            EXPECT_EQ(childAtPoint(short(a.x + a.size / 2), short(a.y + a.size / 2), count), i) << count;
            for (int j = 0; j < i; j++) {
                AnimalCell b = whosPlayingCell(j, count);
                bool apart = a.x >= b.x + b.size || b.x >= a.x + a.size || a.y >= b.y + b.size + kNameHeight ||
                             b.y >= a.y + a.size + kNameHeight;
                EXPECT_TRUE(apart) << count << ": " << i << " and " << j;
            }
        }
        EXPECT_GE(smallest, count <= 12 ? 96 : 44) << count;
    }
    EXPECT_EQ(childAtPoint(2, 2, 3), -1);
}

TEST(PrinterRest, RestsForTheDelayAfterAPrintAcrossTheClocksWrap) {
    struct Case {
        bool printed;
        unsigned at, now;
        double delay;
        bool rests;
    };
    const Case cases[] = {
        {false, 0, 10, 60, false},            // nothing printed yet
        {true, 1000, 1000, 0, false},         // no delay set
        {true, 1000, 60999, 60, true},        // a moment before the end
        {true, 1000, 61000, 60, false},       // the delay is over
        {true, 0xFFFFF000u, 0x00000100u, 10, true},  // the clock wrapped 4.3 s after the print
        {true, 0xFFFFF000u, 20000u, 10, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(restsAfterPrint(c.printed, c.at, c.now, c.delay), c.rests) << c.at << " " << c.now << " " << c.delay;
}

TEST(ChildrenChoice, AddingAndRenamingKeepNamesApartAndFoldersForGood) {
    std::vector<Child> roster;
    EXPECT_EQ(addChildNamed(roster, "Mia"), 0);
    EXPECT_EQ(addChildNamed(roster, "Leo"), 1);
    EXPECT_EQ(addChildNamed(roster, "  "), -1) << "a name of spaces is no name";
    EXPECT_EQ(addChildNamed(roster, "Mia"), -1) << "two children of one name cannot be told apart";
    ASSERT_EQ(roster.size(), 2u);

    EXPECT_FALSE(renameChild(roster, 1, "Mia")) << "another child's name";
    EXPECT_FALSE(renameChild(roster, 1, ""));
    EXPECT_FALSE(renameChild(roster, 5, "Bo")) << "no such child";
    EXPECT_TRUE(renameChild(roster, 1, " Leonardo\t"));
    EXPECT_TRUE(renameChild(roster, 0, "Mia")) << "a child may keep their own name";
    EXPECT_EQ(roster[1].name, "Leonardo");
    EXPECT_EQ(roster[1].folder, "leo");
    EXPECT_EQ(roster[0].folder, kHomeFolderMark);
    // The old name is free again, and gets a folder of its own.
    EXPECT_EQ(addChildNamed(roster, "Leo"), 2);
    EXPECT_EQ(roster[2].folder, "leo-2");
}
