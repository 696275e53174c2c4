// The grown-up's settings files: how the machine's and the account's files merge, what a
// lock does, and that every bad entry is told in one line while the rest still applies.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Preferences.h"
#include "Settings.h"
#include "SettingsApplied.h"
#include "TestSupport.h"

using testsupport::TempDir;

namespace {

// A test writes its files with write, hands the paths to load, and then checks two results: the
// complaints load returns and the global settings array. That array outlives the fixture object,
// hence the reset after each test.
class SettingsFiles : public ::testing::Test {
protected:
    void TearDown() override { resetSettings(); }

    // Writes the text as a settings file in a folder of its own; an empty name means none.
    std::string write(const std::string &name, const std::string &text) {
        std::string path = dir.file(name + ".ini");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path reaches the loader. Writing under the same name again replaces the
        // earlier text.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Loads the files and returns what was said about them.
    std::string load(const std::vector<std::string> &machine, const std::string &account) {
        FILE *said = tmpfile();
        loadSettingsFrom(machine, account, said);
        std::string text;
        rewind(said);
        // c is an int so that EOF stays distinct from a byte 0xFF in the text.
        for (int c; (c = fgetc(said)) != EOF;) text += static_cast<char>(c);
        fclose(said);
        return text;
    }

    static int lines(const std::string &text) {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }

    TempDir dir;
};

}  // namespace

// The rows follow each other with no reset between, so the built-in expectations also show that
// loading starts afresh. The row where an account cannot lock leaves allow-quit at 0 from the
// account, and a later row with empty files expects 1 from the built-in values.
TEST_F(SettingsFiles, MachineAndAccountMergeKeyByKeyAndLocksHold) {
    struct Case {
        const char *what;
        const char *machine;  // null: no machine file
        const char *account;  // null: no account file
        SettingKey key;
        double value;
        // The source is separate from the lock: a machine file that locks play-end without giving
        // it a value leaves the source at kFromBuiltIn while locked is true.
        SettingSource source;
        bool locked;
        const char *said;  // a piece of the one complaint expected, or null for none
    } cases[] = {
        {"machine only", "[zimzam]\nallow-quit=false\n", nullptr, kSettingAllowQuit, 0, kFromMachine, false, nullptr},
        {"account only", nullptr, "[zimzam]\nsound-volume=40\n", kSettingSoundVolume, 40, kFromAccount, false, nullptr},
        {"account wins", "[zimzam]\nsound-volume=40\n", "[zimzam]\nsound-volume=60\n", kSettingSoundVolume, 60,
         kFromAccount, false, nullptr},
        {"a lock keeps the machine's value", "[zimzam]\nlocked=allow-quit;play-end\nallow-quit=false\n",
         "[zimzam]\n# the child's own\nallow-quit=true\n", kSettingAllowQuit, 0, kFromMachine, true,
         "account.ini, line 3, key 'allow-quit': locked by the computer's administrator; using false"},
        {"a lock without a value keeps the built-in one", "[zimzam]\nlocked=play-end;\n",
         "[zimzam]\nplay-end=quit\n", kSettingPlayEnd, kPlayEndMenu, kFromBuiltIn, true, "using menu"},
        {"an account cannot lock", nullptr, "[zimzam]\nlocked=allow-quit\nallow-quit=false\n", kSettingAllowQuit, 0,
         kFromAccount, false, "line 2, key 'locked': only the machine's settings can lock keys"},
        {"decimals for minutes", "[zimzam]\nplay-minutes=0.2\n", nullptr, kSettingPlayMinutes, 0.2, kFromMachine,
         false, nullptr},
        {"words for play-end", "[zimzam]\nplay-end = quit\n", nullptr, kSettingPlayEnd, kPlayEndQuit, kFromMachine,
         false, nullptr},
        {"empty file", "", "", kSettingAllowQuit, 1, kFromBuiltIn, false, nullptr},
        {"the bin is offered unless a file says", "", "", kSettingAllowDelete, 1, kFromBuiltIn, false, nullptr},
        {"a lock keeps the bin away", "[zimzam]\nlocked=allow-delete\nallow-delete=false\n",
         "[zimzam]\nallow-delete=true\n", kSettingAllowDelete, 0, kFromMachine, true,
         "account.ini, line 2, key 'allow-delete': locked by the computer's administrator; using false"},
        {"no files at all", nullptr, nullptr, kSettingFullScreen, 1, kFromBuiltIn, false, nullptr},
        {"click to carry from the machine", "[zimzam]\npointer-mode=click\n", nullptr, kSettingPointerMode,
         kPointerClick, kFromMachine, false, nullptr},
        {"pressing is the built-in way", "", "", kSettingPointerMode, kPointerPress, kFromBuiltIn, false, nullptr},
        {"a locked pointer mode", "[zimzam]\nlocked=pointer-mode\npointer-mode=click\n",
         "[zimzam]\npointer-mode=press\n", kSettingPointerMode, kPointerClick, kFromMachine, true,
         "account.ini, line 2, key 'pointer-mode': locked by the computer's administrator; using click"},
        {"the keyboard pointer for one account", nullptr, "[zimzam]\nkeyboard-pointer=true\n",
         kSettingKeyboardPointer, 1, kFromAccount, false, nullptr},
        {"a locked keyboard pointer", "[zimzam]\nlocked=keyboard-pointer\nkeyboard-pointer=true\n",
         "[zimzam]\nkeyboard-pointer=false\n", kSettingKeyboardPointer, 1, kFromMachine, true,
         "key 'keyboard-pointer': locked by the computer's administrator; using true"},
        {"the account's pointer size wins", "[zimzam]\npointer-size=2\n", "[zimzam]\npointer-size=3\n",
         kSettingPointerSize, 3, kFromAccount, false, nullptr},
        {"a locked pointer size without a value", "[zimzam]\nlocked=pointer-size\n", "[zimzam]\npointer-size=3\n",
         kSettingPointerSize, 1, kFromBuiltIn, true, "key 'pointer-size': locked by the computer's administrator; using 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> machine;
        if (c.machine) machine.push_back(write("machine", c.machine));
        // A null account still passes a path, to a file that was never written, so the rows
        // without a complaint show that a missing account file is passed over in silence.
        std::string account = c.account ? write("account", c.account) : dir.file("absent.ini");
        std::string said = load(machine, account);
        EXPECT_EQ(settings[c.key].value, c.value);
        EXPECT_EQ(settings[c.key].source, c.source);
        EXPECT_EQ(settings[c.key].locked, c.locked);
        if (c.said) {
            EXPECT_EQ(lines(said), 1) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

// The paths are given most important first. The first file's 10 beats the second's 90, yet the
// second file's lock still closes the key, so the account's 50 is refused and the complaint names
// 10, the merged value, not the one beside the lock.
TEST_F(SettingsFiles, TheMostImportantMachineFolderWinsAndLocksFromAnyOfThemHold) {
    std::string first = write("first", "[zimzam]\nmusic-volume=10\n");
    std::string second = write("second", "[zimzam]\nlocked=music-volume\nmusic-volume=90\ngamepad=true\n");
    std::string said = load({first, second}, write("account", "[zimzam]\nmusic-volume=50\n"));
    EXPECT_NE(said.find("key 'music-volume': locked by the computer's administrator; using 10"), std::string::npos) << said;
    EXPECT_EQ(settingNumber(kSettingMusicVolume), 10);
    EXPECT_TRUE(settingLocked(kSettingMusicVolume));
    EXPECT_TRUE(settingFlag(kSettingGamepad));
    // The recorded file is the one that gave the value, not the one that gave the lock.
    EXPECT_EQ(settings[kSettingMusicVolume].file, first);
}

// For a bad value the complaint ends with the value that stays in use. No other file gives the key
// here, so that is the built-in one: 81 for sound-volume=101.
TEST_F(SettingsFiles, EachBadEntryIsToldOnceWithFileLineAndKeyAndTheRestApplies) {
    struct Case {
        const char *line;
        // kSettingCount marks a row with no single setting to look at afterwards. It is one past
        // the last entry of settings, so it must not be used as an index.
        SettingKey key;
        const char *said;
    } cases[] = {
        {"full-screen=maybe", kSettingFullScreen, "key 'full-screen': 'maybe' is not true or false; using true"},
        {"gamepad-speed=9", kSettingGamepadSpeed, "'9' is not a whole number from 1 to 5; using 1"},
        {"gamepad-speed=2.5", kSettingGamepadSpeed, "'2.5' is not a whole number from 1 to 5; using 1"},
        {"sound-volume=101", kSettingSoundVolume, "not a whole number from 0 to 100; using 81"},
        {"play-minutes=-1", kSettingPlayMinutes, "'-1' is not a number from 0 to 1440; using 0"},
        {"play-minutes=soon", kSettingPlayMinutes, "'soon' is not a number from 0 to 1440; using 0"},
        {"play-minutes=nan", kSettingPlayMinutes, "'nan' is not a number from 0 to 1440; using 0"},
        {"window-size=5", kSettingWindowSize, "'5' is not auto, 1, 2, 3 or 4; using auto"},
        {"play-end=never", kSettingPlayEnd, "'never' is not menu or quit; using menu"},
        {"skip-welcome=", kSettingSkipWelcome, "'' is not true or false; using false"},
        {"pointer-mode=drag", kSettingPointerMode, "key 'pointer-mode': 'drag' is not press or click; using press"},
        {"pointer-mode=1", kSettingPointerMode, "'1' is not press or click; using press"},
        {"keyboard-pointer=arrows", kSettingKeyboardPointer, "'arrows' is not true or false; using false"},
        {"pointer-size=0", kSettingPointerSize, "'0' is not a whole number from 1 to 3; using 1"},
        {"pointer-size=4", kSettingPointerSize, "'4' is not a whole number from 1 to 3; using 1"},
        {"pointer-size=1.5", kSettingPointerSize, "'1.5' is not a whole number from 1 to 3; using 1"},
        {"colour=blue", kSettingCount, "key 'colour': no such setting; left out"},
        {"locked=allow-quit;wings", kSettingCount, "key 'locked': 'wings' is not a setting"},
        {"this line is not a setting", kSettingCount, "line 3: not a setting"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line stands between two good ones: both of those still apply.
        std::string path = write("machine", std::string("[zimzam]\nallow-quit=false\n") + c.line + "\nallow-options=false\n");
        std::string said = load({path}, "");
        EXPECT_EQ(lines(said), 1) << said;
        EXPECT_NE(said.find(path + ", line 3"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_FALSE(settingFlag(kSettingAllowQuit));
        if (c.key != kSettingAllowOptions) {
            EXPECT_FALSE(settingFlag(kSettingAllowOptions));
        }
        if (c.key != kSettingCount) {
            // A refused value is dropped, not clamped: 101 does not become 100, and the key still
            // counts as set by no file.
            EXPECT_EQ(settings[c.key].source, kFromBuiltIn);
        }
    }
}

// One complaint is expected however many lines are wrong: the prose row has more than twenty lines
// that are not settings. The row for size begins with a good header, but its 9 + 71680 bytes are
// more than the limit of 65536.
TEST_F(SettingsFiles, FilesThatAreNoSettingsAtAllAreToldAndLeaveTheBuiltInValues) {
    std::string binary;
    // 7919 is odd, so 256 steps in a row give every byte value once, zero included; the first byte
    // is already 0.
    for (int i = 0; i < 3000; i++) binary += static_cast<char>((i * 7919) % 256);
    struct Case {
        const char *what;
        std::string path;
        const char *said;
    } cases[] = {
        {"binary", write("binary", binary), "cannot be read (not a text file)"},
        {"text but no settings", write("prose", std::string(30, 'x') + "\n" + std::string(25, '\n') + "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\n"),
         "cannot be read (not a settings file)"},
        {"too big", write("big", "[zimzam]\n" + std::string(70 * 1024, '#')), "cannot be read (larger than 64 KiB)"},
        {"a folder", dir.path(), "cannot be read (not a plain file)"},
        {"keys outside the group", write("other", "[kiosk]\nallow-quit=false\n"), "the group [kiosk] is not read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string said = load({c.path}, "");
        EXPECT_EQ(lines(said), 1) << said;
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the program's name and the path.
        EXPECT_EQ(said.rfind("zimzam: settings " + c.path, 0), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        for (int key = 0; key < kSettingCount; key++) EXPECT_EQ(settings[key].source, kFromBuiltIn);
        EXPECT_TRUE(settingFlag(kSettingAllowQuit));
    }
}

// The machine locks skip-welcome without a value, so the built-in false holds and the command
// line's 1 is dropped. gamepad has no lock and takes the 1, and its source changes with it.
TEST_F(SettingsFiles, CommandLineGivesWayOnlyToALock) {
    load({write("machine", "[zimzam]\nlocked=skip-welcome\n")}, "");
    setFromCommandLine(kSettingSkipWelcome, 1);
    setFromCommandLine(kSettingGamepad, 1);
    EXPECT_FALSE(settingFlag(kSettingSkipWelcome));
    EXPECT_TRUE(settingFlag(kSettingGamepad));
    EXPECT_EQ(settings[kSettingGamepad].source, kFromCommandLine);
}

// The output puts a # line with the source above the key, so source and lock travel as comments
// and only the key=value lines count when it is read again.
TEST_F(SettingsFiles, PrintedSettingsSayWhereEachCameFromAndReadBackTheSame) {
    std::string machine = write("machine", "[zimzam]\nlocked=allow-quit\nallow-quit=false\nplay-minutes=20\n");
    std::string account = write("account", "[zimzam]\nsound-volume=60\nplay-end=quit\n");
    load({machine}, account);
    FILE *out = tmpfile();
    printSettings(out);
    rewind(out);
    std::string printed;
    for (int c; (c = fgetc(out)) != EOF;) printed += static_cast<char>(c);
    fclose(out);
    EXPECT_NE(printed.find("# machine " + machine + ", locked\nallow-quit=false\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("# account " + account + "\nsound-volume=60\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("# built-in\nfull-screen=true\n"), std::string::npos) << printed;

    // What was printed is itself a settings file that gives the same values.
    std::vector<Setting> before(settings, settings + kSettingCount);
    // The copy above is needed because this load overwrites settings. The text comes in as an
    // account file, where a locked entry would draw a complaint, so the empty result also shows
    // that the lock was printed only as a comment.
    EXPECT_EQ(load({}, write("printed", printed)), "");
    for (int key = 0; key < kSettingCount; key++) EXPECT_EQ(settings[key].value, before[key].value) << key;
}

// The saved choices start with effects at 150 and with full screen and printing on. The file is
// silent on the effects volume, so 150 must survive, while the other two must drop to 0.
TEST(SettingsApplied, FileValuesReplaceSavedChoicesAndBuiltInOnesDoNot) {
    TempDir dir;
    std::string path = dir.file("machine.ini");
    std::ofstream(path) << "[zimzam]\nfull-screen=false\nmusic-volume=37\nprinting=true\nallow-printing=false\n";
    loadSettingsFrom({path}, "", nullptr);
    preferences = GamePreferences{150, 300, 1, 1, {0, 0}, {0, 0, 0, 0}};
    applySettingsToPreferences();
    EXPECT_EQ(preferences.fullScreen, 0);
    EXPECT_EQ(volumeLevel(preferences.musicSlider), 37);
    EXPECT_EQ(preferences.soundSlider, 150) << "no file gave the effects volume";
    EXPECT_EQ(preferences.printEnabled, 0) << "printing not allowed wins over printing offered";
    EXPECT_FALSE(printingChoiceOpen());
    EXPECT_TRUE(fullScreenChoiceOpen());
    // This test does not use the SettingsFiles fixture, so it has to put back both globals itself.
    resetSettings();
    preferences = GamePreferences{300, 280, 1, 0, {0, 0}, {0, 0, 0, 0}};
}

// Each of the 101 levels needs a slider position of its own: if two levels shared one, volumeLevel
// could give back only one of them. The bounds keep the positions between the slider's ends.
TEST(SettingsApplied, EveryVolumeComesBackAsTheSamePercentage) {
    for (int level = 0; level <= 100; level++) {
        int32_t slider = sliderForVolume(level);
        EXPECT_GE(slider, kSliderLeft);
        EXPECT_LE(slider, kSliderRight);
        EXPECT_EQ(volumeLevel(slider), level);
    }
}

// Ties the example file in the source tree to the loader: a key renamed in one and not in the
// other would show up here as a complaint.
TEST_F(SettingsFiles, TheShippedExampleReadsWithoutAComplaintAndLocksWhatItSays) {
    std::string said = load({std::string(ZIMZAM_SOURCE_DIR) + "/cmake/settings.ini"}, "");
    EXPECT_EQ(said, "");
    EXPECT_FALSE(settingFlag(kSettingAllowQuit));
    EXPECT_TRUE(settingLocked(kSettingAllowQuit));
    EXPECT_TRUE(settingLocked(kSettingPlayMinutes));
    EXPECT_EQ(settingNumber(kSettingPlayMinutes), 20);
    EXPECT_TRUE(settingFlag(kSettingAllowDelete));
    EXPECT_TRUE(settingLocked(kSettingAllowDelete));
}
