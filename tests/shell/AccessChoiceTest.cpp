// Click to carry, the keyboard pointer and the pointer's size: how the welcome window's
// record keeps them beside bits it does not own, how a grown-up's file replaces them, and
// that the game is told.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AccessChoice.h"
#include "GameGlobals.h"
#include "KInput.h"
#include "Settings.h"
#include "SettingsApplied.h"
#include "TestSupport.h"

TEST(AccessChoice, TheRecordsFourthByteHoldsTheChoicesAndKeepsTheOtherBits) {
    const struct {
        uint8_t byte;
        bool click, keys;
        int size;
    } read[] = {
        {0x00, false, false, 1},  // a record from before the choices: as the mouse always was
        {0x01, true, false, 1},  {0x02, false, true, 1},  {0x04, false, false, 2},
        {0x0B, true, true, 3},   {0x0C, false, false, 3},  // a size beyond the largest reads as it
        {0xF0, false, false, 1},  // bits that are not the choices' mean nothing to them
    };
    for (const auto &c : read) {
        SCOPED_TRACE(int(c.byte));
        DialogPreferences record = kInitialDialogPreferences;
        record.dlgAccess = c.byte;
        AccessChoices choices = accessChoices(record);
        EXPECT_EQ(choices.clickToCarry, c.click);
        EXPECT_EQ(choices.keyboardPointer, c.keys);
        EXPECT_EQ(choices.pointerSize, c.size);
    }

    const struct {
        uint8_t before;
        AccessChoices choices;
        uint8_t after;
    } written[] = {
        {0x00, {true, false, 1}, 0x01},
        {0x00, {false, true, 3}, 0x0A},
        {0xFF, {false, false, 1}, 0xF0},  // the other bits stay as held
        {0x34, {true, true, 2}, 0x37},
        {0x00, {false, false, 9}, 0x08},  // sizes are brought into 1 to 3
        {0x0F, {false, false, -4}, 0x00},
    };
    for (const auto &c : written) {
        SCOPED_TRACE(int(c.before));
        DialogPreferences record = kInitialDialogPreferences;
        record.dlgAccess = c.before;
        setAccessChoices(record, c.choices);
        EXPECT_EQ(record.dlgAccess, c.after);
        EXPECT_EQ(record.dlgOption, 1) << "the other fields are left alone";
    }
}

// What a file writes replaces the window's last answer, at every start; what no file writes
// leaves it. The game's input and pointer follow the record.
TEST(AccessChoice, FileValuesReplaceTheRecordAndTheGameIsTold) {
    const struct {
        const char *what;
        const char *file;
        uint8_t recordBefore, recordAfter;
    } cases[] = {
        {"no file keeps the answers", "[zimzam]\n", 0x0B, 0x0B},
        {"even a size only a record from elsewhere holds", "[zimzam]\ngamepad=true\n", 0xFF, 0xFF},
        {"click chosen by the file", "[zimzam]\npointer-mode=click\n", 0x00, 0x01},
        {"press chosen by the file", "[zimzam]\npointer-mode=press\n", 0x0B, 0x0A},
        {"keys and size", "[zimzam]\nkeyboard-pointer=true\npointer-size=2\n", 0x01, 0x07},
        {"keys off, size 1", "[zimzam]\nkeyboard-pointer=false\npointer-size=1\n", 0x3E, 0x30},
        {"a bad value leaves the answer", "[zimzam]\npointer-size=7\n", 0x04, 0x04},
    };
    testsupport::TempDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir.file("machine.ini"), std::ios::trunc) << c.file;
        loadSettingsFrom({dir.file("machine.ini")}, "", nullptr);
        DialogPreferences record = kInitialDialogPreferences;
        record.dlgAccess = c.recordBefore;
        applySettingsToDialogRecord(record);
        EXPECT_EQ(record.dlgAccess, c.recordAfter);

        applyAccessChoice(record);
        AccessChoices choices = accessChoices(record);
        EXPECT_EQ(KInput::clickToCarry(), choices.clickToCarry);
        EXPECT_EQ(KInput::keyboardPointer(), choices.keyboardPointer);
        EXPECT_EQ(pointerSize, choices.pointerSize);
    }
    resetSettings();
    applyAccessChoice(kInitialDialogPreferences);
    EXPECT_FALSE(KInput::clickToCarry());
    EXPECT_FALSE(KInput::keyboardPointer());
    EXPECT_EQ(pointerSize, 1);
    setPointerSize(0);
    EXPECT_EQ(pointerSize, 1);
    setPointerSize(7);
    EXPECT_EQ(pointerSize, 3);
    setPointerSize(1);
}
