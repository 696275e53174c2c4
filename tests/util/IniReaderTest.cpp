/*
 * Pins down how KIniReader finds sections and keys, turns values into numbers, fills the caller's
 * buffer and behaves when a load fails. Most tests go through IniFile, which writes a text to a
 * temporary file and loads it at once. The tests for a missing file and for a second file use a
 * reader directly, since they choose the paths themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "KIniReader.h"
#include "TestSupport.h"

namespace {

// A reader loaded with the given text.
class IniFile {
public:
    explicit IniFile(const std::string &text) {
        testsupport::writeBytes(dir_.file("test.ini"), std::vector<uint8_t>(text.begin(), text.end()));
        loaded_ = reader_.setIni(dir_.file("test.ini").c_str());
    }
    KIniReader &reader() { return reader_; }
    bool loaded() const { return loaded_; }
    std::string string(const char *section, const char *key, long size = 256) {
        char buffer[256];
        return reader_.getString(section, key, buffer, size) ? buffer : "<none>";
    }

private:
    // Declared before reader_, so the folder with the file is destroyed after the reader.
    testsupport::TempDir dir_;
    KIniReader reader_;
    bool loaded_;
};

// text is a std::string and not a C string because one case holds a zero byte in its middle.
struct LookupCase {
    std::string text;
    const char *section;
    const char *key;
    const char *string;  // "<none>" when not found
    int32_t value;
};

// The rows expect section names to match by case and "=" to follow the key directly. Spaces after
// "=" stay in the string but are skipped for the number, which ends at the first character that is
// no digit: "  7 apples " reads as 7.
TEST(IniReader, MatchingRules) {
    const LookupCase cases[] = {
        {"[DATA]\nMAXMONSTER=5\n", "DATA", "MAXMONSTER", "5", 5},
        {"[DATA]\r\nMAXMONSTER=5\r\n", "DATA", "MAXMONSTER", "5", 5},
        {"[DATA]\rMAXMONSTER=5\r", "DATA", "MAXMONSTER", "5", 5},
        {"[DATA]\nMAXMONSTER=5\n", "data", "MAXMONSTER", "<none>", 0},
        {"[DATA]\nMAXMONSTER = 5\n", "DATA", "MAXMONSTER", "<none>", 0},
        {"[DATA]\nMAXMONSTER=  7 apples \n", "DATA", "MAXMONSTER", "  7 apples ", 7},
        {"[DATA]\nMAXMONSTER=12", "DATA", "MAXMONSTER", "12", 12},
        {"[DATA]\nMAXMONSTER=\nNEXT=3\n", "DATA", "MAXMONSTER", "", 0},
        {"[DATA]\nMAXMONSTER=-42x\n", "DATA", "MAXMONSTER", "-42x", -42},
        // Keys match as the tail of a longer key, whichever line comes first.
        {"[P]\ne1x1=10\nx1=20\n", "P", "x1", "10", 10},
        // A key missing from its section is taken from a later one.
        {"[A]\nk=1\n[B]\nother=2\n[C]\nwanted=3\n", "B", "wanted", "3", 3},
        // Only the first header of a name counts.
        {"[S]\na=1\n[S]\nb=2\n[S]\na=9\n", "S", "a", "1", 1},
        // No comment syntax: a commented line is ordinary text.
        {"[S]\n;k=4\n", "S", "k", "4", 4},
        {"[S]\n#k=4\n", "S", "k", "4", 4},
        // The key must come after the section's header.
        {"k=1\n[S]\nj=2\n", "S", "k", "<none>", 0},
        // A zero byte hides what follows.
        {std::string("[S]\n\0k=1\n", 9), "S", "k", "<none>", 0},
        // Values too large for 32 bits stop at the limit.
        {"[S]\nbig=99999999999\nsmall=-99999999999\n", "S", "big", "99999999999", INT32_MAX},
        {"[S]\nsmall=-99999999999\n", "S", "small", "-99999999999", INT32_MIN},
    };
    for (const LookupCase &c : cases) {
        IniFile ini(c.text);
        ASSERT_TRUE(ini.loaded()) << c.text;
        EXPECT_EQ(ini.string(c.section, c.key), c.string) << c.text;
        EXPECT_EQ(ini.reader().getValue(c.section, c.key), c.value) << c.text;
    }
}

TEST(IniReader, LongValuesAreCutToTheDestination) {
    IniFile ini("[S]\nk=abcde\n");
    EXPECT_EQ(ini.string("S", "k", 4), "abc");
    // Size 4 holds three letters and the closing zero; size 6 is the exact fit for all five.
    EXPECT_EQ(ini.string("S", "k", 6), "abcde");

    char untouched[4] = {'x', 'y', 'z', '\0'};
    // A size of 1 has room for the closing zero alone. The lookup is expected to fail and leave
    // the buffer as it was, unlike a missing key, which clears it.
    EXPECT_FALSE(ini.reader().getString("S", "k", untouched, 1));
    EXPECT_STREQ(untouched, "xyz");
}

TEST(IniReader, FailedLookupClearsTheDestination) {
    IniFile ini("[S]\nk=v\n");
    char buffer[8] = "garbage";
    EXPECT_FALSE(ini.reader().getString("S", "missing", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
}

TEST(IniReader, EmptyOrMissingFileLoadsNothing) {
    IniFile empty("");
    EXPECT_FALSE(empty.loaded());
    EXPECT_EQ(empty.reader().getValue("S", "k"), 0);

    KIniReader reader;
    EXPECT_FALSE(reader.setIni("/nonexistent/zimzam/none.ini"));
    char buffer[8] = "garbage";
    EXPECT_FALSE(reader.getString("S", "k", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(reader.getValue("S", "k"), 0);
}

TEST(IniReader, SecondFileReplacesTheFirst) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("a.ini"), {'[', 'S', ']', '\n', 'k', '=', '1'});
    testsupport::writeBytes(dir.file("b.ini"), {'[', 'S', ']', '\n', 'k', '=', '2'});
    KIniReader reader;
    ASSERT_TRUE(reader.setIni(dir.file("a.ini").c_str()));
    ASSERT_TRUE(reader.setIni(dir.file("b.ini").c_str()));
    EXPECT_EQ(reader.getValue("S", "k"), 2);
    // A failed load must also drop the file loaded before, so the value goes from 2 to 0.
    EXPECT_FALSE(reader.setIni(dir.file("none.ini").c_str()));
    EXPECT_EQ(reader.getValue("S", "k"), 0);
}

}  // namespace
