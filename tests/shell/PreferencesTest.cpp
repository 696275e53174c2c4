/*
 * Tests the 16-byte preferences record on its way from disk to memory and back: two big-endian
 * note positions, two flag bytes and six reserved bytes. Most tests write a file into a scratch
 * home, call loadPrefs, look at the global record or the sound volumes, then call savePrefs and
 * compare the bytes on disk. Loading mends odd values, and saving writes only when the disk does
 * not already hold the record. The global record and volumes outlive each test, so the fixture
 * resets the record first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameSession.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "Preferences.h"
#include "TestSupport.h"

using testsupport::preferenceBytes;
using testsupport::readBytes;
using testsupport::ScopedHome;
using testsupport::writeBytes;

namespace {

// GoogleTest builds a new fixture for each test, and the home member is constructed before SetUp
// runs, so every test begins with its own home.
class PreferencesFile : public ::testing::Test {
protected:
    // A short file leaves part of the record as it was, so values left by an earlier test would
    // show through without this reset.
    void SetUp() override {
        // The record as a fresh start has it, also when the tests share one process.
        preferences = GamePreferences{300, 280, 1, 0, {0, 0}, {0, 0, 0, 0}};
        KMiscTools::initMiscTools();
        KMiscTools::setFileSource(true);
    }
    ScopedHome home;
    std::string file() const { return home.file("zimzam.prf"); }
};

}  // namespace

// This reads the global record without the fixture's reset, so it must run before anything changes
// that record.
TEST(Preferences, DefaultsAreTheRecordsInitialContents) {
    uint8_t bytes[16];
    encodePreferences(preferences, bytes);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 16), preferenceBytes(300, 280, 1, 0));
}

TEST(Preferences, RecordIsBigEndianAndKeepsEveryByte) {
    std::vector<uint8_t> file = {0x00, 0x00, 0x01, 0x23, 0xFF, 0xFF, 0xFF, 0x85, 7, 1, 0xAB, 0xCD, 1, 2, 3, 4};
    GamePreferences prefs{};
    decodePreferences(file.data(), prefs);
    EXPECT_EQ(prefs.soundSlider, 0x123);
    // 0xFFFFFF85 is 0x7B below 2^32, hence -123. Decoding neither clamps this nor turns the flag 7
    // into 1; that happens in loadPrefs, and here the bytes must survive the round trip.
    EXPECT_EQ(prefs.musicSlider, -123);
    EXPECT_EQ(prefs.fullScreen, 7);
    EXPECT_EQ(prefs.printEnabled, 1);
    uint8_t back[16];
    encodePreferences(prefs, back);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 16), file);
}

// The rail runs from 120 to 340, and the level is the percentage of those 220 pixels, rounded
// down: 300 gives 180 * 100 / 220 = 81. Positions off the rail count as its nearer end, and the
// two extreme integers must get there without overflowing.
TEST(Preferences, VolumeLevelFromNotePosition) {
    struct Case {
        int32_t position;
        int32_t level;
    } cases[] = {
        {120, 0}, {340, 100}, {300, 81}, {280, 72}, {121, 0}, {339, 99}, {230, 50},
        {50, 0}, {1000, 100}, {INT32_MIN, 0}, {INT32_MAX, 100},
    };
    for (const Case &c : cases) EXPECT_EQ(volumeLevel(c.position), c.level) << "position " << c.position;
}

// With no file the defaults stand, and 300 and 280 become levels 81 and 72. The save still has to
// write, although the record never changed.
TEST_F(PreferencesFile, FirstRunUsesDefaultsAndWritesThemAtExit) {
    loadPrefs();
    EXPECT_EQ(preferences.fullScreen, 1);
    EXPECT_EQ(KSound::_globalSampleVolume.load(), 81);
    EXPECT_EQ(KSound::_globalMusicVolume.load(), 72);
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(300, 280, 1, 0));
}

TEST_F(PreferencesFile, OutOfRangeNotesAreClampedAndWrittenBackClamped) {
    writeBytes(file(), preferenceBytes(50, 9999, 0, 1));
    loadPrefs();
    EXPECT_EQ(preferences.soundSlider, 120);
    EXPECT_EQ(preferences.musicSlider, 340);
    // The music level goes first: effects silent, music full.
    EXPECT_EQ(KSound::_globalSampleVolume.load(), 0);
    EXPECT_EQ(KSound::_globalMusicVolume.load(), 100);
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(120, 340, 0, 1));
}

TEST_F(PreferencesFile, ReservedBytesComeBackUnchangedAndOddFlagsAsOne) {
    const uint8_t reserved[6] = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x80};
    writeBytes(file(), preferenceBytes(200, 150, 2, 5, reserved));
    loadPrefs();
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(200, 150, 1, 1, reserved));
}

// A flag byte other than 0 or 1 once opened the game full screen while the options
// screen showed a window: any non-zero flag is on, and the file is mended.
TEST_F(PreferencesFile, AnyNonZeroFlagIsOnAndWrittenBackAsOne) {
    struct Case {
        uint8_t fullScreen, printEnabled;
        uint8_t wantFullScreen, wantPrint;
    } cases[] = {{2, 0, 1, 0}, {0, 2, 0, 1}, {255, 128, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}};
    for (const Case &c : cases) {
        writeBytes(file(), preferenceBytes(200, 150, c.fullScreen, c.printEnabled));
        loadPrefs();
        EXPECT_EQ(preferences.fullScreen, c.wantFullScreen) << int(c.fullScreen);
        EXPECT_EQ(preferences.printEnabled, c.wantPrint) << int(c.printEnabled);
        // The save must compare with the raw bytes that were read, not with the mended record: for
        // {2, 0} the record already says 1 while the disk still says 2.
        savePrefs();
        EXPECT_EQ(readBytes(file()), preferenceBytes(200, 150, c.wantFullScreen, c.wantPrint)) << int(c.fullScreen);
    }
}

namespace {

ino_t inodeOf(const std::string &path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}

}  // namespace

// Every save replaces the file by a rename, so an unchanged inode means nothing was written.
TEST_F(PreferencesFile, NothingIsWrittenWhenNothingChanged) {
    writeBytes(file(), preferenceBytes(200, 150, 0, 1));
    loadPrefs();
    ino_t before = inodeOf(file());
    savePrefs();
    EXPECT_EQ(inodeOf(file()), before);

    preferences.musicSlider = 151;
    savePrefs();
    // The new file exists beside the old one until the rename, so the two cannot share an inode
    // number.
    ino_t changed = inodeOf(file());
    EXPECT_NE(changed, before);
    EXPECT_EQ(readBytes(file()), preferenceBytes(200, 151, 0, 1));
    // A successful save must also remember what it wrote, or this second call would replace the
    // file again.
    savePrefs();
    EXPECT_EQ(inodeOf(file()), changed) << "the same bytes were written again";
}

// Only the bytes known to be on the disk are skipped: a record a short, long or
// missing file stood for is written whole.
TEST_F(PreferencesFile, AFileThatIsNotExactlyTheRecordIsRewrittenEvenUnchanged) {
    std::vector<uint8_t> longer = preferenceBytes(200, 150, 0, 1);
    longer.push_back(0);
    // Empty, one byte too long, and a mebibyte of zeros. The expected bytes are taken from the
    // record after loading, so only the rewriting is tested here, not the values.
    for (const std::vector<uint8_t> &bytes : {std::vector<uint8_t>{}, longer, std::vector<uint8_t>(1 << 20, 0)}) {
        writeBytes(file(), bytes);
        loadPrefs();
        uint8_t want[16];
        encodePreferences(preferences, want);
        savePrefs();
        EXPECT_EQ(readBytes(file()), std::vector<uint8_t>(want, want + 16)) << bytes.size() << " bytes";
    }
    std::filesystem::remove(file());
    loadPrefs();
    savePrefs();
    EXPECT_EQ(readBytes(file()).size(), 16u);
}

TEST_F(PreferencesFile, ShortFileReplacesOnlyTheBytesItHolds) {
    // Five bytes: the effects note (0x000000C8 = 200) and the first byte of the music note.
    writeBytes(file(), {0x00, 0x00, 0x00, 0xC8, 0x00});
    loadPrefs();
    EXPECT_EQ(preferences.soundSlider, 200);
    // 280 is 0x00000118, whose first byte is already 0x00, so the fifth byte of the file changes
    // nothing.
    EXPECT_EQ(preferences.musicSlider, 280);
    EXPECT_EQ(preferences.fullScreen, 1);
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(200, 280, 1, 0));
}

TEST_F(PreferencesFile, LongFileIsReadForItsFirstSixteenBytesAndRewrittenAsSixteen) {
    std::vector<uint8_t> bytes = preferenceBytes(130, 330, 0, 0);
    bytes.insert(bytes.end(), {9, 9, 9, 9});
    writeBytes(file(), bytes);
    loadPrefs();
    EXPECT_EQ(preferences.soundSlider, 130);
    EXPECT_EQ(preferences.musicSlider, 330);
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(130, 330, 0, 0));
}

TEST_F(PreferencesFile, SavingLeavesNoTemporaryFileBehind) {
    writeBytes(file(), preferenceBytes(140, 150, 0, 0));
    loadPrefs();
    // Without a change the save would be skipped, and the count below would prove nothing about
    // temporary files.
    preferences.musicSlider = 333;
    savePrefs();
    EXPECT_EQ(readBytes(file()), preferenceBytes(140, 333, 0, 0));
    int entries = 0;
    for (auto &entry : std::filesystem::directory_iterator(home.path())) {
        (void)entry;
        entries++;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(PreferencesFile, HomeFolderTooLongForTheNameMeansNoFile) {
    // An existing folder whose path leaves no room for "/zimzam.prf" in 259 characters.
    std::string deep = home.path();
    while (deep.size() < 255) deep += "/abcdefghij";
    // The loop ends at 255 characters or more, and the 11 of "/zimzam.prf" bring the name to at
    // least 266. The folder really exists, so a failed save cannot be put down to a missing one.
    std::filesystem::create_directories(deep);
    setenv("HOME", deep.c_str(), 1);

    loadPrefs();
    EXPECT_EQ(preferences.soundSlider, 300);
    EXPECT_EQ(KSound::_globalMusicVolume.load(), 72);
    savePrefs();
    // This is the name a 259-character limit would leave: with a folder of 255 characters it ends
    // in "/zim". Neither the full name nor the cut one may appear on disk.
    std::string cutName = (deep + "/zimzam.prf").substr(0, 259);
    EXPECT_FALSE(testsupport::fileExists(deep + "/zimzam.prf"));
    EXPECT_FALSE(testsupport::fileExists(cutName));
}
