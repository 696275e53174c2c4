// The welcome window shown before the game: Help, Play and Quit, the full-screen box, the
// window size, the gamepad box and the gamepad pointer speed, and the ways to play without
// holding the mouse button (click to carry, the keyboard pointer, the pointer's size). Its answers are kept from run to run in
// zimzamdlg.prf, an 8-byte record directly in the user's home folder.
#pragma once

#include <cstddef>
#include <cstdint>

// The dialog's last answers. The file holds the same 8 bytes in this order, dlgOption
// big-endian whatever the machine.
struct DialogPreferences {
    uint8_t dlgFullScreen;  // 1: the full-screen box was ticked
    uint8_t dlgGamePad;     // 1: the gamepad moves the pointer
    // The window's size: 0 automatic, else the scale of the game's picture, 1 to 4. Older
    // records hold 0 here, so they read as automatic.
    uint8_t dlgWindowSize;
    // The ways to play without holding the mouse button: bit 0 click to carry, bit 1 the
    // keyboard pointer, bits 2 and 3 the pointer's size less one. Older records hold 0
    // here (press and hold, mouse only, normal size); bits 4 to 7 are written back as held.
    uint8_t dlgAccess;
    int32_t dlgOption;      // gamepad pointer speed, 1 (slowest) to 5 as the dialog offers it;
                            // a record from elsewhere may hold anything, so readers keep it in range
};
static_assert(sizeof(DialogPreferences) == 8, "the dialog record is 8 bytes");

constexpr size_t kDialogPreferencesSize = sizeof(DialogPreferences);
constexpr DialogPreferences kInitialDialogPreferences = {0, 0, 0, 0, 1};

extern DialogPreferences dlgPreferences;

// The control numbers of the interface file.
constexpr int kControlPointerSpeed = 230;
constexpr int kControlFullScreen = 555;
constexpr int kControlGamePad = 556;
// A line shown only when the computer's administrator fixed some of the choices.
constexpr int kControlLockedNote = 557;
constexpr int kControlWindowSize = 558;
constexpr int kControlClickToCarry = 559;
constexpr int kControlKeyboardPointer = 560;
constexpr int kControlPointerSize = 561;  // 0 normal, 1 large, 2 extra large

// Runs the welcome window until Play (true), Quit or the close box (false). Play also sets
// the game preference's full screen from the box, so loadPrefs() must have run first. When
// the window cannot be shown, says why on standard error and answers true.
bool ShowWelcomeDialog();

// Read the record from zimzamdlg.prf and write it back. A missing, short or unreadable file
// leaves the record as it was; a file that cannot be written is quietly not kept.
void readDlgPreferences();
void writeDlgPreferences();

void encodeDialogPreferences(const DialogPreferences &record, uint8_t bytes[kDialogPreferencesSize]);
void decodeDialogPreferences(const uint8_t bytes[kDialogPreferencesSize], DialogPreferences &record);
