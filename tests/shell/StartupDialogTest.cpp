// The welcome window: its record file, the answers it gives, and the real window on a
// private X server with openbox, driven with xdotool from a second thread while the test's
// main thread runs the window as the program does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HostDialog.h"
#include "HostDialogInternal.h"
#include "HostMessageBox.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "Preferences.h"
#include "Processes.h"
#include "Settings.h"
#include "SettingsApplied.h"
#include "StartupDialog.h"
#include "TestSupport.h"

using testsupport::readBytes;
using testsupport::ScopedHome;
using testsupport::TempDir;
using testsupport::writeBytes;
using Bytes = std::vector<uint8_t>;

namespace {

// The game's state at the start of a test. Full screen is on, so tests that want to see it
// switched on set it to 0 first.
const GamePreferences kGameDefaults = {300, 280, 1, 0, {0, 0}, {0, 0, 0, 0}};
// What a player without a file starts from: both boxes off, Automatic window size, no access
// choices, and a gamepad speed of 1 in the last four bytes.
const Bytes kInitialRecord = {0, 0, 0, 0, 0, 0, 0, 1};

// Puts back the two globals that the dialog works on, because they keep their values from one test
// to the next. initMiscTools goes first so that the package path written after it is the one that
// stands.
void resetState() {
    dlgPreferences = kInitialDialogPreferences;
    preferences = kGameDefaults;
    KMiscTools::initMiscTools();
    // The test program is not inside the package: point the data paths at it.
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
}

Bytes recordBytes(const DialogPreferences &record) {
    Bytes bytes(kDialogPreferencesSize);
    encodeDialogPreferences(record, bytes.data());
    return bytes;
}

class DialogRecord : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    ScopedHome home;
    std::string file() const { return home.file("zimzamdlg.prf"); }
};

}  // namespace

// Bytes 0 to 3 are single fields and bytes 4 to 7 one number, highest byte first. 80 00 01 02 has
// the top bit set, so it must come out as a negative int32_t; the opposite order would give
// 0x02010080. Encoding again also checks byte 3, which has no expectation of its own.
TEST(DialogRecordBytes, FieldsSitWhereTheFileHasThemAndTheOptionIsBigEndian) {
    Bytes file = {1, 0, 0xAB, 0xCD, 0x80, 0x00, 0x01, 0x02};
    DialogPreferences record{};
    decodeDialogPreferences(file.data(), record);
    EXPECT_EQ(record.dlgFullScreen, 1);
    EXPECT_EQ(record.dlgGamePad, 0);
    EXPECT_EQ(record.dlgWindowSize, 0xAB);
    EXPECT_EQ(record.dlgOption, int32_t(0x80000102u));
    EXPECT_EQ(recordBytes(record), file);
    EXPECT_EQ(recordBytes(kInitialDialogPreferences), kInitialRecord);
}

// Eight bytes make a whole record. Of ten bytes the last two are ignored, while five bytes change
// nothing at all, not even the fields they do hold.
TEST_F(DialogRecord, ReadTakesOnlyAWholeRecord) {
    struct Case {
        const char *what;
        std::function<void(const std::string &path)> make;
        Bytes expected;
    } cases[] = {
        {"no file", [](const std::string &) {}, kInitialRecord},
        {"whole record", [](const std::string &p) { writeBytes(p, {1, 1, 0, 0, 0, 0, 0, 4}); }, {1, 1, 0, 0, 0, 0, 0, 4}},
        {"longer file", [](const std::string &p) { writeBytes(p, {0, 1, 0, 0, 0, 0, 0, 2, 9, 9}); },
         {0, 1, 0, 0, 0, 0, 0, 2}},
        {"short file", [](const std::string &p) { writeBytes(p, {1, 1, 0, 0, 0}); }, kInitialRecord},
        {"empty file", [](const std::string &p) { writeBytes(p, {}); }, kInitialRecord},
        {"a folder in its place", [](const std::string &p) { std::filesystem::create_directory(p); }, kInitialRecord},
    };
    for (const Case &c : cases) {
        std::filesystem::remove_all(file());
        c.make(file());
        dlgPreferences = kInitialDialogPreferences;
        readDlgPreferences();
        EXPECT_EQ(recordBytes(dlgPreferences), c.expected) << c.what;
    }
}

TEST_F(DialogRecord, WriteReplacesTheFileAndAFailedWriteIsQuiet) {
    dlgPreferences = {1, 0, 0xAB, 0xCD, 3};
    writeBytes(file(), kInitialRecord);
    writeDlgPreferences();
    EXPECT_EQ(readBytes(file()), Bytes({1, 0, 0xAB, 0xCD, 0, 0, 0, 3}));

    // A folder where the file should be: nothing is kept, nothing is left behind.
    std::filesystem::remove(file());
    std::filesystem::create_directory(file());
    writeDlgPreferences();
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    // The one entry is the folder standing in the file's place; a temporary file left by the
    // failed write would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);

    // A home folder that is not there.
    setenv("HOME", (home.path() + "/gone").c_str(), 1);
    writeDlgPreferences();
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/gone"));
}

namespace {

// One private X server with openbox for the whole test program: GTK keeps talking to the
// display it first opened.
testsupport::XServer &dialogDisplay() {
    // The statics start the server at the first call, and later calls reuse it. logs is declared
    // first so that it is destroyed last, after the server that has its log there.
    static TempDir logs;
    static testsupport::XServer server(1024, 768, true, logs.file("xvfb.log"));
    setenv("DISPLAY", server.display().c_str(), 1);
    return server;
}

// The person at the window: runs xdotool on the dialog's display.
bool xdo(const std::vector<std::string> &args, std::string *output = nullptr) {
    std::vector<std::string> argv = {testsupport::findProgram("xdotool")};
    argv.insert(argv.end(), args.begin(), args.end());
    TempDir out;
    // Output goes to a file, not a pipe, so xdotool cannot block on a full pipe while this thread
    // waits for it to end.
    int fd = open(out.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int status = testsupport::waitChild(
        testsupport::spawn(argv, testsupport::environmentWith({"DISPLAY=" + dialogDisplay().display()}), fd), 20000);
    close(fd);
    if (output) {
        Bytes bytes = readBytes(out.file("out"));
        output->assign(bytes.begin(), bytes.end());
    }
    return status == 0;
}

// Polls every 100 ms, on the steady clock so that a change of the system time does not matter. A
// condition that runs xdotool takes time itself, so the wait can outlast timeoutMs.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The id of the visible window with exactly this title, or empty.
std::string windowTitled(const std::string &title) {
    std::string found;
    // xdotool takes the name as a regular expression, so ^ and $ make it match the whole title. A
    // failed search gives the empty id that callers poll on.
    if (!xdo({"search", "--onlyvisible", "--name", "^" + title + "$"}, &found)) return "";
    return found.substr(0, found.find('\n'));
}

// Waits for the welcome window and gives it the keyboard, as clicking on it would.
bool waitForWelcome() {
    std::string id;
    // The id lives outside the lambda, so the window activated is the one the last poll found.
    // --sync returns only once it is active; keys sent earlier could go elsewhere.
    if (!waitFor([&] { return !(id = windowTitled("Welcome to Zimzam")).empty(); })) return false;
    return xdo({"windowactivate", "--sync", id});
}

// Each key is a separate xdotool run with a pause after it, which gives the window time to act
// before the next one. Results are not checked here; a lost key shows in what the test compares.
void keys(const std::vector<std::string> &names) {
    for (const std::string &name : names) {
        xdo({"key", "--clearmodifiers", name});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

// Runs the welcome window with the person's part played on another thread.
bool showWithPerson(const std::function<void()> &person) {
    // GTK stays on the calling thread, so the person gets the new one. It starts before the window
    // exists and must first wait for it. The join keeps the locals that person refers to alive
    // until it is done.
    std::thread driver(person);
    bool answer = ShowWelcomeDialog();
    driver.join();
    return answer;
}

class WelcomeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dialogDisplay();
        resetState();
    }
    // The hooks are global and often refer to locals of the test body, so they must not outlive
    // it.
    void TearDown() override {
        hostSetDialogHook(nullptr);
        hostSetMessageBoxHook(nullptr);
    }
    ScopedHome home;
    std::string file() const { return home.file("zimzamdlg.prf"); }
};

// Lies outside the values the controls take, which start at 0, so a row can also ask for 0.
constexpr int kUnchanged = -1;

}  // namespace

// The answers without the person: a hook sets the controls and uses a button or the close box.
TEST_F(WelcomeWindow, AnswersAndRecordsForEachWayOut) {
    // Full screen starts from the game's preference, the gamepad and speed from the record: where
    // the close box keeps what was read, the record says 1, the game 0, and the box shows 0. Play
    // and Quit both write the controls to the file, but only Play carries full screen into the
    // game. The close box writes back the record as read, or the initial one when there was none.
    enum Way { Play, Quit, CloseBox };
    struct Case {
        const char *what;
        Bytes recordBefore;  // empty: no file
        uint8_t gameFullScreen;
        int shownFullScreen, shownGamePad, shownSpeed;  // what the window shows at first
        int fullScreen, gamePad, speed;                 // what the person sets (kUnchanged: nothing)
        Way way;
        bool answer;
        Bytes recordAfter;
        uint8_t gameFullScreenAfter;
    } cases[] = {
        {"first run, play with both boxes and speed 3", {}, 0, 0, 0, 1, 1, 1, 3, Play, true, {1, 1, 0, 0, 0, 0, 0, 3}, 1},
        {"play unticking full screen", {1, 0, 0, 0, 0, 0, 0, 2}, 1, 1, 0, 2, 0, kUnchanged, kUnchanged, Play, true,
         {0, 0, 0, 0, 0, 0, 0, 2}, 0},
        {"quit records the controls too", {}, 1, 1, 0, 1, 0, 1, 5, Quit, false, {0, 1, 0, 0, 0, 0, 0, 5}, 1},
        {"close box keeps what was read", {1, 0, 0xAB, 0xCD, 0, 0, 0, 4}, 0, 0, 0, 4, 1, 1, 2, CloseBox, false,
         {1, 0, 0xAB, 0xCD, 0, 0, 0, 4}, 0},
        {"close box on a first run writes the initial record", {}, 1, 1, 0, 1, 0, 1, 5, CloseBox, false, kInitialRecord, 1},
        {"padding survives play", {0, 1, 0, 0x34, 0, 0, 0, 1}, 1, 1, 1, 1, kUnchanged, kUnchanged, kUnchanged, Play,
         true, {1, 1, 0, 0x34, 0, 0, 0, 1}, 1},
        {"a speed beyond the range shows as the fastest", {0, 1, 0, 0, 0, 0, 0, 99}, 0, 0, 1, 5, kUnchanged, kUnchanged,
         kUnchanged, Play, true, {0, 1, 0, 0, 0, 0, 0, 5}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file());
        if (!c.recordBefore.empty()) writeBytes(file(), c.recordBefore);
        dlgPreferences = kInitialDialogPreferences;
        preferences = kGameDefaults;
        preferences.fullScreen = c.gameFullScreen;
        // -1 is not a value these controls show, so a hook that did not run fails the three checks
        // below.
        int shown[3] = {-1, -1, -1};
        hostSetDialogHook([&](HostDialog *dialog) {
            int ids[3] = {kControlFullScreen, kControlGamePad, kControlPointerSpeed};
            int wanted[3] = {c.fullScreen, c.gamePad, c.speed};
            for (int i = 0; i < 3; i++) {
                HostControl *control = hostGetControl(dialog, ids[i]);
                if (!control) {
                    ADD_FAILURE() << "no control " << ids[i];
                    continue;
                }
                // Read before this control is changed. A recorded speed of 99 shows as 5 here, and
                // Play then writes that 5 to the file.
                shown[i] = hostControlValue(control);
                if (wanted[i] != kUnchanged) hostSetControlValue(control, wanted[i]);
            }
            // Command codes have four characters, so ok is filled up with two spaces.
            if (c.way == CloseBox)
                hostRequestDialogClose(dialog);
            else
                EXPECT_TRUE(hostPressDialogButton(dialog, commandCode(c.way == Play ? "ok  " : "quit")));
        });
        EXPECT_EQ(ShowWelcomeDialog(), c.answer);
        EXPECT_EQ(shown[0], c.shownFullScreen);
        EXPECT_EQ(shown[1], c.shownGamePad);
        EXPECT_EQ(shown[2], c.shownSpeed);
        EXPECT_EQ(readBytes(file()), c.recordAfter);
        EXPECT_EQ(preferences.fullScreen, c.gameFullScreenAfter);
    }
}

// The window size offers Automatic and the sizes the screen has room for (the test's
// 1024 x 768 screen: only 640 x 480); a record from before the choice existed reads as
// Automatic, and a size the screen cannot show reads as Automatic too.
TEST_F(WelcomeWindow, WindowSizeOffersWhatFitsAndIsKept) {
    // Value 0 is Automatic and 1 is 640 x 480. A recorded 3 does not fit the screen, so it shows
    // as 0 and Play writes 0, though nobody touched the control. Setting 2 has no effect, since
    // that size is not offered, and 0 is recorded.
    struct Case {
        const char *what;
        Bytes recordBefore;
        int shown;
        int set;  // kUnchanged: nothing
        uint8_t recorded;
    } cases[] = {
        {"an older record", {0, 1, 0, 0, 0, 0, 0, 2}, 0, kUnchanged, 0},
        {"640 x 480 kept", {0, 0, 1, 0, 0, 0, 0, 1}, 1, kUnchanged, 1},
        {"640 x 480 chosen", {0, 0, 0, 0, 0, 0, 0, 1}, 0, 1, 1},
        {"Automatic chosen", {0, 0, 1, 0, 0, 0, 0, 1}, 1, 0, 0},
        {"a size too large for this screen", {0, 0, 3, 0, 0, 0, 0, 1}, 0, kUnchanged, 0},
        {"a size not offered cannot be chosen", {0, 0, 0, 0, 0, 0, 0, 1}, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), c.recordBefore);
        dlgPreferences = kInitialDialogPreferences;
        int shown = -1;
        hostSetDialogHook([&](HostDialog *dialog) {
            HostControl *size = hostGetControl(dialog, kControlWindowSize);
            ASSERT_NE(size, nullptr);
            shown = hostControlValue(size);
            if (c.set != kUnchanged) hostSetControlValue(size, c.set);
            hostPressDialogButton(dialog, commandCode("ok  "));
        });
        EXPECT_TRUE(ShowWelcomeDialog());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(readBytes(file())[2], c.recorded);
    }
}

// The Access section shows the record's choices and Play keeps what was chosen there,
// beside the record's bits that are not its own.
TEST_F(WelcomeWindow, AccessChoicesAreShownAndKept) {
    // The record's fourth byte packs the three choices: bit 0 is click to carry, bit 1 the
    // keyboard pointer, bits 2 and 3 the size. So 0x0B is 1 + 2 + (2 << 2). In 0xF2 the upper four
    // bits are not the window's: with click to carry and size 2 chosen it becomes 0xF0 + 2 + 1 + 8
    // = 0xFB.
    struct Case {
        const char *what;
        uint8_t recordBefore;
        int shown[3];  // click to carry, keyboard pointer, pointer size (0 normal to 2)
        int set[3];    // kUnchanged: nothing
        uint8_t recordAfter;
    } cases[] = {
        {"an older record", 0x00, {0, 0, 0}, {kUnchanged, kUnchanged, kUnchanged}, 0x00},
        {"the last answers", 0x0B, {1, 1, 2}, {kUnchanged, kUnchanged, kUnchanged}, 0x0B},
        {"click to carry and a large pointer chosen", 0x00, {0, 0, 0}, {1, kUnchanged, 1}, 0x05},
        {"everything taken back", 0x0B, {1, 1, 2}, {0, 0, 0}, 0x00},
        {"bits not the window's are kept", 0xF2, {0, 1, 0}, {1, kUnchanged, 2}, 0xFB},
    };
    const int ids[3] = {kControlClickToCarry, kControlKeyboardPointer, kControlPointerSize};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), {0, 0, 0, c.recordBefore, 0, 0, 0, 1});
        dlgPreferences = kInitialDialogPreferences;
        // The full-screen box starts from the game's preference and Play records it, so this must
        // be 0 for the record's first byte to stay 0.
        preferences.fullScreen = 0;
        int shown[3] = {-1, -1, -1};
        hostSetDialogHook([&](HostDialog *dialog) {
            for (int i = 0; i < 3; i++) {
                HostControl *control = hostGetControl(dialog, ids[i]);
                ASSERT_NE(control, nullptr) << ids[i];
                shown[i] = hostControlValue(control);
                if (c.set[i] != kUnchanged) hostSetControlValue(control, c.set[i]);
            }
            hostPressDialogButton(dialog, commandCode("ok  "));
        });
        EXPECT_TRUE(ShowWelcomeDialog());
        for (int i = 0; i < 3; i++) EXPECT_EQ(shown[i], c.shown[i]) << ids[i];
        EXPECT_EQ(readBytes(file()), Bytes({0, 0, 0, c.recordAfter, 0, 0, 0, 1}));
        EXPECT_EQ(dlgPreferences.dlgAccess, c.recordAfter);
    }
}

// A machine's file can lock the Access choices as it locks the others.
TEST_F(WelcomeWindow, LockedAccessChoicesShowGreyedWithTheAdministratorsLine) {
    // Play records what the controls show, so the file's values reach the record though nobody
    // touched them. In the first row click gives 1, and pointer-size=3, which the control counts
    // from 0 as 2, gives 8: together 0x09. keyboard-pointer is locked without a value and stays
    // off. One locked choice is enough to bring up the note.
    struct Case {
        const char *what;
        const char *machine;
        bool locked[3];
        bool noteShown;
        uint8_t recordAfter;
    } cases[] = {
        {"all three locked", "[zimzam]\nlocked=pointer-mode;keyboard-pointer;pointer-size\npointer-mode=click\npointer-size=3\n",
         {true, true, true}, true, 0x09},
        {"only the size locked", "[zimzam]\nlocked=pointer-size\nkeyboard-pointer=true\n", {false, false, true}, true,
         0x02},
        {"set but not locked", "[zimzam]\npointer-mode=click\n", {false, false, false}, false, 0x01},
    };
    TempDir machine;
    const int ids[3] = {kControlClickToCarry, kControlKeyboardPointer, kControlPointerSize};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(machine.file("settings.ini"), std::ios::trunc) << c.machine;
        loadSettingsFrom({machine.file("settings.ini")}, "", nullptr);
        writeBytes(file(), {0, 0, 0, 0, 0, 0, 0, 1});
        dlgPreferences = kInitialDialogPreferences;
        bool locked[3] = {}, noteShown = false;
        hostSetDialogHook([&](HostDialog *dialog) {
            for (int i = 0; i < 3; i++) locked[i] = hostControlLocked(hostGetControl(dialog, ids[i]));
            noteShown = hostControlShown(hostGetControl(dialog, kControlLockedNote));
            hostPressDialogButton(dialog, commandCode("ok  "));
        });
        EXPECT_TRUE(ShowWelcomeDialog());
        for (int i = 0; i < 3; i++) EXPECT_EQ(locked[i], c.locked[i]) << ids[i];
        EXPECT_EQ(noteShown, c.noteShown);
        EXPECT_EQ(readBytes(file())[3], c.recordAfter);
    }
    // TearDown clears the hooks but not the settings, so locks left here would reach later tests.
    resetSettings();
}

// Starts in a window with printing on, so both values must change: ticking full screen and
// pressing Play sets the one and clears the other.
TEST_F(WelcomeWindow, PlayingFullScreenTurnsPrintingOffAsTheOptionsScreenDoes) {
    preferences.fullScreen = 0;
    preferences.printEnabled = 1;
    hostSetDialogHook([](HostDialog *dialog) {
        hostSetControlValue(hostGetControl(dialog, kControlFullScreen), 1);
        hostPressDialogButton(dialog, commandCode("ok  "));
    });
    EXPECT_TRUE(ShowWelcomeDialog());
    EXPECT_EQ(preferences.fullScreen, 1);
    EXPECT_EQ(preferences.printEnabled, 0);
}

// A grown-up's file sets some choices and locks some: the window starts from them, greys
// the locked ones for good and says who chose them.
TEST_F(WelcomeWindow, LockedChoicesShowGreyedWithTheAdministratorsLine) {
    // The record before each row has full screen on and speed 2. In the first row the machine's
    // file overrides all four choices, giving full screen 0, gamepad 1, window size 1 and speed 4.
    // In the second it changes only the gamepad and the speed, and full screen stays 1 from
    // kGameDefaults.
    struct Case {
        const char *what;
        const char *machine;
        bool fullScreenLocked, gamePadLocked, speedLocked, windowSizeLocked, noteShown;
        Bytes recordAfter;
    } cases[] = {
        {"speed, full screen and window size locked",
         "[zimzam]\nlocked=gamepad-speed;full-screen;window-size\ngamepad-speed=4\nfull-screen=false\ngamepad=true\n"
         "window-size=1\n",
         true, false, true, true, true, {0, 1, 1, 0, 0, 0, 0, 4}},
        {"set but not locked", "[zimzam]\ngamepad=true\ngamepad-speed=3\n", false, false, false, false, false,
         {1, 1, 0, 0, 0, 0, 0, 3}},
    };
    TempDir machine;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(machine.file("settings.ini")) << c.machine;
        loadSettingsFrom({machine.file("settings.ini")}, "", nullptr);
        writeBytes(file(), {1, 0, 0, 0, 0, 0, 0, 2});
        preferences = kGameDefaults;
        // Carries the file's full-screen value into preferences, where the window's box starts, so
        // it has to come before the window is shown.
        applySettingsToPreferences();
        bool locked[4] = {}, noteShown = false, speedStaysLocked = false;
        hostSetDialogHook([&](HostDialog *dialog) {
            int ids[4] = {kControlFullScreen, kControlGamePad, kControlPointerSpeed, kControlWindowSize};
            for (int i = 0; i < 4; i++) locked[i] = hostControlLocked(hostGetControl(dialog, ids[i]));
            noteShown = hostControlShown(hostGetControl(dialog, kControlLockedNote));
            // The speed answers to the gamepad box, except when it is locked.
            HostControl *gamePad = hostGetControl(dialog, kControlGamePad);
            // Switching the gamepad off and on makes the speed control change its state as well; a
            // locked speed must not come free on the way. Ending at 1 leaves the gamepad on for
            // the expected record.
            hostSetControlValue(gamePad, 0);
            hostSetControlValue(gamePad, 1);
            speedStaysLocked = hostControlLocked(hostGetControl(dialog, kControlPointerSpeed));
            hostPressDialogButton(dialog, commandCode("ok  "));
        });
        EXPECT_TRUE(ShowWelcomeDialog());
        EXPECT_EQ(locked[0], c.fullScreenLocked);
        EXPECT_EQ(locked[1], c.gamePadLocked);
        EXPECT_EQ(locked[2], c.speedLocked);
        EXPECT_EQ(locked[3], c.windowSizeLocked);
        EXPECT_EQ(speedStaysLocked, c.speedLocked);
        EXPECT_EQ(noteShown, c.noteShown);
        EXPECT_EQ(readBytes(file()), c.recordAfter);
    }
    resetSettings();
}

// ShowWelcomeDialog must return true here, as if Play had been pressed, so that a damaged package
// does not keep the game from starting. No hook is set, as there is no dialog to drive.
TEST_F(WelcomeWindow, WithoutAUsableInterfaceFileTheGameStartsAndSaysWhy) {
    struct Case {
        const char *what;
        const char *contents;  // null: no file
        const char *reason;
    } cases[] = {
        {"no file", nullptr, "plenixnib.ui"},
        {"not an interface file", "Dear Zimzam,", "cannot read"},
        {"no window named Dialog",
         "<interface><object class=\"GtkWindow\" id=\"Welcome\"></object></interface>", "no window named"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir package;
        std::filesystem::create_directories(package.file("Contents/Resources"));
        if (c.contents) std::ofstream(package.file("Contents/Resources/plenixnib.ui")) << c.contents;
        // The interface file is looked up under this path, so the temporary package takes the real
        // one's place; resetState sets it back before the next test.
        snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", package.path().c_str());
        writeBytes(file(), {1, 1, 0, 0, 0, 0, 0, 2});
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ShowWelcomeDialog());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("welcome window cannot be shown"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        // The recorded answers are read for the game and left as they were.
        EXPECT_EQ(recordBytes(dlgPreferences), Bytes({1, 1, 0, 0, 0, 0, 0, 2}));
        EXPECT_EQ(readBytes(file()), Bytes({1, 1, 0, 0, 0, 0, 0, 2}));
    }
}

// The real window, keys and window manager: Return plays, the mnemonics and the spin
// button work, and the answer and record follow.
TEST_F(WelcomeWindow, RealWindowPlayWithKeys) {
    // The box starts from this 0, so Alt+F turns full screen on. The fresh home has no record,
    // which gives gamepad off and speed 1; two presses of Up make 3.
    preferences.fullScreen = 0;
    bool answer = showWithPerson([] {
        ASSERT_TRUE(waitForWelcome());
        // Full screen on, gamepad on, speed up twice from 1, then Return from the speed box.
        keys({"alt+f", "alt+g", "alt+s", "Up", "Up", "Return"});
    });
    EXPECT_TRUE(answer);
    EXPECT_EQ(readBytes(file()), Bytes({1, 1, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(preferences.fullScreen, 1);
    EXPECT_TRUE(windowTitled("Welcome to Zimzam").empty()) << "the window is still on the screen";
}

// The Access choices by their underlined letters: both boxes, then the pointer size two
// steps down to Extra large, then Play.
TEST_F(WelcomeWindow, RealWindowAccessChoicesWithKeys) {
    // With full screen off and no record, only the access byte should differ from the initial
    // record: the boxes give 1 + 2 and size 2 gives 8, so 0x0B.
    preferences.fullScreen = 0;
    bool answer = showWithPerson([] {
        ASSERT_TRUE(waitForWelcome());
        keys({"alt+c", "alt+k", "alt+z", "Down", "Down", "alt+p"});
    });
    EXPECT_TRUE(answer);
    EXPECT_EQ(readBytes(file()), Bytes({0, 0, 0, 0x0B, 0, 0, 0, 1}));
}

// The record says full screen off, but the box starts from the game's 1. After Alt+G turns the
// gamepad off, Quit therefore writes 1, 0 as the first two bytes, while the close box and Escape
// leave 0, 1. The speed stays 2 throughout.
TEST_F(WelcomeWindow, RealWindowEndsWithoutPlaying) {
    struct Case {
        const char *what;
        std::vector<std::string> keys;
        Bytes record;
    } cases[] = {
        // Quit keeps the controls; the close box and Escape keep what was read.
        {"Quit", {"alt+g", "alt+q"}, {1, 0, 0, 0, 0, 0, 0, 2}},
        {"close box", {"alt+g", "alt+F4"}, {0, 1, 0, 0, 0, 0, 0, 2}},
        {"Escape", {"alt+g", "Escape"}, {0, 1, 0, 0, 0, 0, 0, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), {0, 1, 0, 0, 0, 0, 0, 2});
        dlgPreferences = kInitialDialogPreferences;
        preferences = kGameDefaults;
        bool answer = showWithPerson([&] {
            ASSERT_TRUE(waitForWelcome());
            keys(c.keys);
        });
        EXPECT_FALSE(answer);
        EXPECT_EQ(readBytes(file()), c.record);
        EXPECT_EQ(preferences.fullScreen, 1) << "the game preference changed without Play";
    }
}

namespace {

// A default application for web pages that only notes which file it was asked to open.
struct FakeBrowser {
    // data is declared before opened because opened's initializer uses it, and members are built
    // in the order of declaration.
    TempDir data, config;
    std::string opened = data.file("opened.txt");
    FakeBrowser() {
        std::string script = data.file("recorder.sh");
        // The script writes its first argument without a newline, so the recorded text is exactly
        // the path. The %f in the .desktop entry below puts the file's local path in that
        // argument.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened << "'\n";
        chmod(script.c_str(), 0755);
        std::filesystem::create_directories(data.file("applications"));
        std::ofstream(data.file("applications/zimzam-test-recorder.desktop"))
            << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << script
            << " %f\nMimeType=text/html;\nNoDisplay=true\n";
        // Makes the recorder the default for text/html. The two variables set next lead the lookup
        // to the temporary folders instead of the person's own.
        std::ofstream(config.file("mimeapps.list")) << "[Default Applications]\ntext/html=zimzam-test-recorder.desktop\n";
        setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
};

}  // namespace

TEST_F(WelcomeWindow, HelpOpensThePagesInTheDefaultApplicationAndTheWindowStays) {
    FakeBrowser browser;
    std::string helpPage = std::string(ZIMZAM_DATA_DIR) + "/help/index.html";
    ASSERT_TRUE(testsupport::fileExists(helpPage));
    bool stayed = false;
    bool answer = showWithPerson([&] {
        ASSERT_TRUE(waitForWelcome());
        keys({"alt+h"});
        EXPECT_TRUE(waitFor([&] { return testsupport::fileExists(browser.opened); })) << "no application was started";
        stayed = !windowTitled("Welcome to Zimzam").empty();
        ASSERT_TRUE(waitForWelcome());
        // kGameDefaults has full screen on, so Alt+F turns it off, and the first byte of the
        // record is then 0.
        keys({"alt+f", "alt+p"});
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(answer);
    Bytes opened = readBytes(browser.opened);
    // canonical resolves links and dots, so the two paths compare equal however each was spelled;
    // it throws if a path does not exist.
    EXPECT_EQ(std::filesystem::canonical(std::string(opened.begin(), opened.end())),
              std::filesystem::canonical(helpPage));
    EXPECT_EQ(readBytes(file()), Bytes({0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(WelcomeWindow, HelpWithNoApplicationSaysSo) {
    // The desktop's file types and icons, but no applications at all.
    TempDir nothing, shared;
    std::filesystem::create_directory_symlink("/usr/share/mime", shared.file("mime"));
    std::filesystem::create_directory_symlink("/usr/share/icons", shared.file("icons"));
    // All four variables are needed: the HOME pair covers the person's own folders and the DIRS
    // pair the system's, and an application found through either would open the page instead of
    // bringing up the message.
    setenv("XDG_DATA_HOME", nothing.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", nothing.path().c_str(), 1);
    setenv("XDG_DATA_DIRS", shared.path().c_str(), 1);
    setenv("XDG_CONFIG_DIRS", nothing.path().c_str(), 1);
    std::string said;
    bool answer = showWithPerson([&] {
        ASSERT_TRUE(waitForWelcome());
        keys({"alt+h"});
        // The message box over the window, dismissed with Return.
        std::string box;
        EXPECT_TRUE(waitFor([&] { return !(box = windowTitled("Zimzam help")).empty(); })) << "no message";
        // If no message came, the person still goes on to Quit, so the dialog can end and the test
        // can report the failure.
        if (!box.empty()) {
            xdo({"windowactivate", "--sync", box});
            keys({"Return"});
        }
        ASSERT_TRUE(waitForWelcome());
        keys({"alt+q"});
    });
    EXPECT_FALSE(answer);
}

TEST_F(WelcomeWindow, HelpOpensThePageOfTheLanguageAndEnglishWhereItHasNone) {
    FakeBrowser browser;
    // A failure to open the page must fail the test, not wait for a person.
    hostSetMessageBoxHook([](const char *text, const char *) {
        ADD_FAILURE() << text;
        return 1;
    });
    // The Dutch row has no page of its own and falls back to the English one, which stands
    // directly under help, not in a folder for its language.
    struct Case {
        const char *locale;
        std::string page;
    } cases[] = {
        {"it_IT.UTF-8", "help/it/index.html"},
        {"ar_EG.UTF-8", "help/ar/index.html"},
        {"nl_NL.UTF-8", "help/index.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        // Without this the file from the row before would satisfy the wait at once.
        std::filesystem::remove(browser.opened);
        setenv("LANG", c.locale, 1);
        // These three take precedence over LANG for messages, so they must be unset for LANG to
        // decide.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
        hostSetDialogHook([&](HostDialog *dialog) {
            hostPressDialogButton(dialog, commandCode("help"));
            // The recorder is a process of its own, so the hook waits with the dialog still open;
            // only then does Quit end it, with the answer false.
            EXPECT_TRUE(waitFor([&] { return testsupport::fileExists(browser.opened); })) << "no application was started";
            hostPressDialogButton(dialog, commandCode("quit"));
        });
        EXPECT_FALSE(ShowWelcomeDialog());
        Bytes opened = readBytes(browser.opened);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(std::filesystem::canonical(std::string(opened.begin(), opened.end())),
                  std::filesystem::canonical(std::string(ZIMZAM_DATA_DIR) + "/" + c.page));
    }
    // LANG would otherwise choose the language for tests that follow in this process.
    unsetenv("LANG");
}

namespace {

// The button of the window that sends this command, found through the widget tree.
GtkWidget *buttonSending(GtkWidget *widget, const char *id) {
    // The id from the interface file is the widget's buildable name. The search goes depth first
    // and ends at the first match; a widget that is neither a match nor a container gives null.
    if (GTK_IS_BUILDABLE(widget)) {
        const char *name = gtk_buildable_get_name(GTK_BUILDABLE(widget));
        if (name && strcmp(name, id) == 0) return widget;
    }
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList *children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget *found = nullptr;
    for (GList *c = children; c && !found; c = c->next) found = buttonSending(GTK_WIDGET(c->data), id);
    // The list is the caller's to free, but the widgets in it still belong to the container.
    g_list_free(children);
    return found;
}

int leftEdge(GtkWidget *widget, GtkWidget *window) {
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, window, 0, 0, &x, &y);
    return x;
}

// In a program of its own (GTK takes its direction from the locale once, when it starts):
// the welcome window under this locale, its title and which way its buttons run. Exits 0
// when all is as expected, otherwise 1 with the reason on standard error.
void showWindowUnderLocale(const char *locale, const char *title, bool rightToLeft) {
    // The order matters: the language variables come before initLanguage and before GTK starts,
    // and the display before the window is made.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", locale, 1);
    resetState();
    KLanguage::initLanguage();
    dialogDisplay();
    ScopedHome home;
    std::string problems;
    hostSetDialogHook([&](HostDialog *dialog) {
        GtkWidget *window = GTK_WIDGET(hostShowingDialogWindow());
        while (!gtk_widget_get_mapped(window) || gtk_events_pending()) gtk_main_iteration();
        // The loop above runs GTK's events until the window is mapped and none are waiting, so
        // that the buttons have been placed before they are measured.
        if (strcmp(gtk_window_get_title(GTK_WINDOW(window)), title) != 0)
            problems += std::string("title: ") + gtk_window_get_title(GTK_WINDOW(window)) + "\n";
        if ((gtk_widget_get_direction(window) == GTK_TEXT_DIR_RTL) != rightToLeft) problems += "direction\n";
        GtkWidget *play = buttonSending(window, "command-ok");
        GtkWidget *quit = buttonSending(window, "command-quit");
        GtkWidget *help = buttonSending(window, "command-help");
        if (!play || !quit || !help) {
            problems += "buttons missing\n";
        } else {
            // Left to right: Help at the far left, then Quit, then Play; mirrored, the other way.
            int x[3] = {leftEdge(help, window), leftEdge(quit, window), leftEdge(play, window)};
            bool ordered = rightToLeft ? (x[0] > x[1] && x[1] > x[2]) : (x[0] < x[1] && x[1] < x[2]);
            if (!ordered)
                problems += "buttons at " + std::to_string(x[0]) + ", " + std::to_string(x[1]) + ", " +
                            std::to_string(x[2]) + "\n";
        }
        // Pressed whatever went wrong, so that ShowWelcomeDialog returns and the exit code can
        // report it.
        hostPressDialogButton(dialog, commandCode("quit"));
    });
    ShowWelcomeDialog();
    fprintf(stderr, "%s", problems.c_str());
    exit(problems.empty() ? 0 : 1);
}

}  // namespace

TEST(WelcomeWindowLanguage, TitleIsTranslatedAndArabicMirrorsTheWindow) {
    // The threadsafe style runs the test program anew for the child, so GTK starts there for the
    // first time, under the locale asked for; a plain fork would inherit GTK's state from earlier
    // tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *locale, *title;
        bool rightToLeft;
    } cases[] = {
        {"ar_EG.UTF-8", "\u0645\u0631\u062d\u0628\u064b\u0627 \u0628\u0643 \u0641\u064a Zimzam", true},
        {"de_DE.UTF-8", "Willkommen bei Zimzam", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EXIT(showWindowUnderLocale(c.locale, c.title, c.rightToLeft), ::testing::ExitedWithCode(0), "");
    }
}
