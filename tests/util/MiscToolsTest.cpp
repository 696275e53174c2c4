/*
 * Checks the helpers that build file paths, find the program's and the user's folders, tell time,
 * pause, swap bytes, launch files and show messages. The path helpers work on static buffers and a
 * static choice of file source, which outlive a test, so each makeFilePath test first sets them
 * through setPackage and setFileSource. The user folder is steered through HOME, and the message
 * box through a hook that has to be taken out again. The clock tests compare against
 * hostMicroseconds, which one of them moves forward on purpose.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HostClock.h"
#include "HostMessageBox.h"
#include "KMiscTools.h"
#include "TestSupport.h"

namespace {

// Stands in for initMiscTools by filling both static buffers directly. The sizeof is that of the
// arrays themselves, so snprintf cannot write past them.
void setPackage(const char *app, const char *folder) {
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", app);
    snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s", folder);
}

// With inPackage set, a relative name goes below Contents/Resources of the app path; without it,
// straight below the folder that holds the app.
struct PathCase {
    bool inPackage;
    const char *name;
    const char *expected;
};

// Backslashes turn into slashes and one leading backslash is dropped first, so two leading ones
// leave a slash and give "Resources//data". A name that then starts with a slash is absolute and
// gets no folder in front. Double slashes and letter case stay as they are.
TEST(MakeFilePath, FormsOfDataAndUserNames) {
    setPackage("/opt/games/Zimzam", "/opt/games");
    const PathCase cases[] = {
        {true, "data\\gfx\\mouse.tga", "/opt/games/Zimzam/Contents/Resources/data/gfx/mouse.tga"},
        {false, "data\\gfx\\mouse.tga", "/opt/games/data/gfx/mouse.tga"},
        {true, "\\data\\gfx\\mouse.tga", "/opt/games/Zimzam/Contents/Resources/data/gfx/mouse.tga"},
        {true, "\\\\data\\x.ini", "/opt/games/Zimzam/Contents/Resources//data/x.ini"},
        {true, "/home/ann\\zimzam.prf", "/home/ann/zimzam.prf"},
        {false, "\\/home/ann\\twinkla.dat", "/home/ann/twinkla.dat"},
        {true, "/a//b\\\\c", "/a//b//c"},
        {true, "Data\\GFX", "/opt/games/Zimzam/Contents/Resources/Data/GFX"},
    };
    for (const PathCase &c : cases) {
        KMiscTools::setFileSource(c.inPackage);
        EXPECT_STREQ(KMiscTools::makeFilePath(c.name), c.expected) << c.name;
    }
}

TEST(MakeFilePath, LongPathsFitWholeOrNameNoFile) {
    setPackage("/p", "/");
    KMiscTools::setFileSource(true);
    const std::string prefix = "/p/Contents/Resources/";
    // One byte of the buffer belongs to the terminating zero. The prefix is 22 characters, so the
    // longest relative name that fits has kPathSize - 23.
    const size_t longest = KMiscTools::kPathSize - 1;
    struct LongCase {
        std::string name;
        std::string expected;
    } cases[] = {
        // Far past the old 259-character limit, still whole.
        {std::string(1000, 'n'), prefix + std::string(1000, 'n')},
        {std::string(longest - prefix.size(), 'n'), prefix + std::string(longest - prefix.size(), 'n')},
        // One byte too many: no name at all rather than a cut one.
        {std::string(longest - prefix.size() + 1, 'n'), ""},
        {"/" + std::string(longest - 1, 'h'), "/" + std::string(longest - 1, 'h')},
        {"/" + std::string(longest, 'h'), ""},
    };
    // The std::string on the right makes this compare characters, not pointers. A failure prints
    // the length, as the names are too long to read.
    for (const LongCase &c : cases) EXPECT_EQ(KMiscTools::makeFilePath(c.name.c_str()), c.expected) << c.name.size();
}

TEST(MakeFilePath, EachCallReplacesTheLast) {
    setPackage("/pk/Z", "/pk");
    KMiscTools::setFileSource(false);
    char *first = KMiscTools::makeFilePath("a.txt");
    char *second = KMiscTools::makeFilePath("b.txt");
    // Both calls return the same buffer, so a caller that needs a path after the next call must
    // copy it first.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "/pk/b.txt");
}

TEST(InitMiscTools, FindsThePackageFromTheExecutableOnce) {
    KMiscTools::initMiscTools();
    // The tests run from build/tests, so that folder plays the package.
    EXPECT_STREQ(KMiscTools::currentAppPath, ZIMZAM_BINARY_DIR "/tests");
    EXPECT_STREQ(KMiscTools::currentFilePath, ZIMZAM_BINARY_DIR);

    // A marker that a second search would overwrite: it must still be there after the next
    // initMiscTools.
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", "/elsewhere");
    KMiscTools::initMiscTools();
    EXPECT_STREQ(KMiscTools::currentAppPath, "/elsewhere");
}

TEST(GetUserFolder, IsHomeWithoutTrailingSlash) {
    testsupport::ScopedHome home;
    EXPECT_STREQ(KMiscTools::getUserFolder(), home.path().c_str());
    // Both trailing slashes have to go, not just one, so that callers can append "/name".
    setenv("HOME", (home.path() + "//").c_str(), 1);
    EXPECT_STREQ(KMiscTools::getUserFolder(), home.path().c_str());
}

TEST(GetUserFolder, TooLongForItsBufferMeansNone) {
    testsupport::ScopedHome home;
    // With its slash this is kPathSize + 1 characters. The answer must be null and not a shortened
    // path, which would name some other folder.
    setenv("HOME", ("/" + std::string(KMiscTools::kPathSize, 'h')).c_str(), 1);
    EXPECT_EQ(KMiscTools::getUserFolder(), nullptr);
    // A long home folder, far beyond the old limits, is found whole.
    const std::string deep = "/" + std::string(1000, 'h');
    setenv("HOME", deep.c_str(), 1);
    EXPECT_STREQ(KMiscTools::getUserFolder(), deep.c_str());
}

TEST(GetUserFolder, EmptyHomeFallsBackToTheAccount) {
    testsupport::ScopedHome home;
    // HOME is set but empty here, which must count the same as having no HOME. The account's
    // folder differs between machines, so the test asks only for an absolute path.
    setenv("HOME", "", 1);
    const char *folder = KMiscTools::getUserFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder[0], '/');
}

// The count is cut to 32 bits before it is divided, so the result stays at or below 4294967295 /
// 1000 = 4294967. At 4294968296 microseconds the low bits are 1000 and the answer is 1; dividing
// first would give 4294968.
TEST(Clock, MillisecondsAreMicrosecondsLow32BitsOver1000) {
    uint32_t before = static_cast<uint32_t>(hostMicroseconds()) / 1000u;
    uint32_t ms = KMiscTools::getMilliseconds();
    uint32_t after = static_cast<uint32_t>(hostMicroseconds()) / 1000u;
    EXPECT_LE(ms, 4294967u);
    if (after >= before) {  // no wrap in between
        EXPECT_GE(ms, before);
        EXPECT_LE(ms, after);
    }
}

TEST(Pause, WaitsAtLeastTheTimeAsked) {
    uint64_t start = hostMicroseconds();
    KMiscTools::pause(120, false);
    // The count moves in whole milliseconds, so the first one may be partly gone.
    EXPECT_GE(hostMicroseconds() - start, 119000u);
}

TEST(Pause, ReturnsEarlyWhenTheClockWraps) {
    // Put the 32-bit microsecond count 100 ms before its wrap.
    uint64_t now = hostMicroseconds();
    // The outer mask turns a full 2^32, which comes up when the low bits are all zero, into 0.
    uint64_t toWrap = (0x100000000ull - (now & 0xFFFFFFFFull)) & 0xFFFFFFFFull;
    // Adding 2^32 before subtracting keeps the unsigned sum from going below zero when the wrap is
    // under 100 ms away. With toWrap at 40000 the clock moves on by 4294907296, which passes that
    // wrap and stops 100000 before the next.
    hostAdvanceClock((toWrap + 0x100000000ull - 100000u) % 0x100000000ull);
    uint64_t start = hostMicroseconds();
    KMiscTools::pause(2000, false);
    uint64_t waited = hostMicroseconds() - start;
    // The wrap comes after about 100 ms of the 2000 asked for. The lower bound shows that the
    // pause did wait for it, the upper one that it did not sit out the full time.
    EXPECT_LT(waited, 1000000u);
    EXPECT_GE(waited, 50000u);
}

// The casts to uint16_t matter: 0x0080 swaps to 0x8000, which is negative as a short and would not
// compare equal to the expected value without them.
TEST(FlipShort, SwapsTheTwoBytes) {
    const struct {
        uint16_t in, out;
    } cases[] = {{0x1234, 0x3412}, {0xFF00, 0x00FF}, {0x0080, 0x8000}, {0xFFFF, 0xFFFF}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(static_cast<uint16_t>(KMiscTools::flipShort(static_cast<short>(c.in))), c.out) << c.in;
}

// Zero means success. A null URL counts as nothing to do, while a missing file or an unknown
// scheme has to give some other value.
TEST(Launch, FailuresAreReportedAndNullURLIsFine) {
    testsupport::TempDir dir;
    EXPECT_NE(KMiscTools::launchFile(dir.file("missing.html").c_str()), 0);
    EXPECT_EQ(KMiscTools::launchURL(nullptr), 0);
    EXPECT_NE(KMiscTools::launchURL("zimzam-no-such-scheme:nothing"), 0);
}

TEST(MessageBox, ShowsTitleAndTextCutTo255Characters) {
    std::string seenText, seenTitle;
    // The hook writes into the two strings above by reference, so it must be removed before they
    // go out of scope. The 1 it returns is what messageBox hands back to its caller.
    hostSetMessageBoxHook([&](const char *text, const char *title) {
        seenText = text;
        seenTitle = title;
        return 1;
    });
    EXPECT_EQ(KMiscTools::messageBox("Could not create context", "openGL"), 1);
    EXPECT_EQ(seenText, "Could not create context");
    EXPECT_EQ(seenTitle, "openGL");

    std::string longText(300, 't');
    KMiscTools::messageBox(longText.c_str(), "t");
    EXPECT_EQ(seenText, std::string(255, 't'));

    // Translations are UTF-8: 255 characters, each kept whole, however many bytes they take.
    std::string arabic;
    // A cut at 255 bytes would keep 127 letters and half of the 128th; a cut at 255 characters
    // keeps 510 bytes.
    for (int i = 0; i < 300; i++) arabic += "\u0645";  // two bytes each
    KMiscTools::messageBox(arabic.c_str(), arabic.c_str());
    EXPECT_EQ(seenText, arabic.substr(0, 255 * 2));
    EXPECT_EQ(seenTitle, arabic.substr(0, 255 * 2));
    // Taken out while the captured strings still exist, so a later message box cannot write into
    // them.
    hostSetMessageBoxHook(nullptr);
}

}  // namespace
