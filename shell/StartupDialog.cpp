/*
 * Shows the welcome window and reports whether the player chose to play. ShowWelcomeDialog reads
 * the saved record, lays the settings files over it, fills the controls from it and runs the
 * window; the play and quit commands copy the controls back into dlgPreferences, which is then
 * written to the home folder. _play carries the answer out of the command handler. The game's own
 * preferences must be loaded before, as the full-screen box is filled from them, and they are
 * changed only when the answer is to play.
 */
#include "StartupDialog.h"

#include <cstdio>
#include <cstring>

#include "AccessChoice.h"
#include "BigEndian.h"
#include "ChildrenChoice.h"
#include "HomeFiles.h"
#include "KDialog.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "Preferences.h"
#include "ReplaceFile.h"
#include "Settings.h"
#include "SettingsApplied.h"

DialogPreferences dlgPreferences = kInitialDialogPreferences;

namespace {

const char kRecordFile[] = "zimzamdlg.prf";
const char kInterfaceFile[] = "plenixnib.ui";
const char kWindowName[] = "Dialog";
const char kHelpFolder[] = "data\\help";
const char kHelpPage[] = "index.html";

// Each code is made from four characters, hence the two spaces after "ok".
constexpr uint32_t kCommandHelp = commandCode("help");
constexpr uint32_t kCommandPlay = commandCode("ok  ");
constexpr uint32_t kCommandQuit = commandCode("quit");

bool _play = false;

void recordControls(KDialog &dialog) {
    dlgPreferences.dlgOption = KDialog::controlValue(dialog.getControl(kControlPointerSpeed));
    dlgPreferences.dlgFullScreen = KDialog::controlValue(dialog.getControl(kControlFullScreen)) != 0 ? 1 : 0;
    dlgPreferences.dlgGamePad = KDialog::controlValue(dialog.getControl(kControlGamePad)) != 0 ? 1 : 0;
    const int32_t size = KDialog::controlValue(dialog.getControl(kControlWindowSize));
    // The range is tested before the value is narrowed to a byte, so -1 becomes 0, the automatic
    // size, and not 255.
    dlgPreferences.dlgWindowSize = uint8_t(size >= 0 && size <= KWindow::kLargestWindowScale ? size : 0);
    AccessChoices access;
    access.clickToCarry = KDialog::controlValue(dialog.getControl(kControlClickToCarry)) != 0;
    access.keyboardPointer = KDialog::controlValue(dialog.getControl(kControlKeyboardPointer)) != 0;
    // The control counts its choices from 0 and pointerSize from 1, so choice 1 is size 2;
    // showRecord takes the 1 off again.
    access.pointerSize = KDialog::controlValue(dialog.getControl(kControlPointerSize)) + 1;
    setAccessChoices(dlgPreferences, access);
}

void openHelp() {
    KMiscTools::initMiscTools();
    // The pages in the user's language where there are some, else in English.
    if (KMiscTools::launchFile(KLanguage::makeLocalizedFilePath(kHelpFolder, kHelpPage), true) != 0)
        KMiscTools::messageBox(
            _("The help pages could not be opened: this computer has no program set up to show web pages."),
            _("Zimzam help"));
}

// Commands not known here go on to the children's handler, and its answer is passed back.
bool handleCommand(KDialog &dialog, uint32_t command) {
    switch (command) {
    case kCommandHelp:
        openHelp();
        return true;
    case kCommandPlay:
        recordControls(dialog);
        dialog.end();
        _play = true;
        return true;
    case kCommandQuit:
        // Quitting records the controls too, so the choices are there next time although this run
        // does not use them.
        recordControls(dialog);
        dialog.end();
        _play = false;
        return true;
    default:
        return handleChildrenCommand(dialog, command);
    }
}

// Choices the computer's administrator fixed are shown greyed, with a line saying who chose them.
void showLocks(KDialog &dialog) {
    const struct {
        int control;
        SettingKey setting;
    } kLockable[] = {
        {kControlFullScreen, kSettingFullScreen},
        {kControlGamePad, kSettingGamepad},
        {kControlPointerSpeed, kSettingGamepadSpeed},
        {kControlWindowSize, kSettingWindowSize},
        {kControlClickToCarry, kSettingPointerMode},
        {kControlKeyboardPointer, kSettingKeyboardPointer},
        {kControlPointerSize, kSettingPointerSize},
        {kControlChildren, kSettingChildren},
    };
    bool any = false;
    for (const auto &lockable : kLockable)
        if (settingLocked(lockable.setting)) {
            KDialog::lockControl(dialog.getControl(lockable.control));
            any = true;
        }
    // Called also when nothing is locked, with false, so the note shows only if at least one
    // control was greyed.
    KDialog::showControl(dialog.getControl(kControlLockedNote), any);
}

// The window shows what was chosen last time; full screen as the game is set now.
void showRecord(KDialog &dialog) {
    // Read from preferences and not from the record, because the options screen may have changed
    // the mode since the record was written.
    KDialog::setControlValue(dialog.getControl(kControlFullScreen), preferences.fullScreen == 1 ? 1 : 0);
    KDialog::setControlValue(dialog.getControl(kControlGamePad), dlgPreferences.dlgGamePad);
    KDialog::setControlValue(dialog.getControl(kControlPointerSpeed), dlgPreferences.dlgOption);
    // Automatic, then only the sizes that fit on the screen.
    int width = 0, height = 0;
    dialog.workArea(&width, &height);
    const int largest = KWindow::largestWindowScale(width, height);
    HostControl *size = dialog.getControl(kControlWindowSize);
    // Entry 0 is the automatic size, so one more entry than the largest scale is kept: a largest
    // of 2 leaves automatic, 1 and 2.
    KDialog::keepChoices(size, largest + 1);
    // A saved size too big for this screen shows as automatic, and playing or quitting then
    // records it as 0.
    KDialog::setControlValue(size, dlgPreferences.dlgWindowSize <= largest ? dlgPreferences.dlgWindowSize : 0);
    const AccessChoices access = accessChoices(dlgPreferences);
    KDialog::setControlValue(dialog.getControl(kControlClickToCarry), access.clickToCarry ? 1 : 0);
    KDialog::setControlValue(dialog.getControl(kControlKeyboardPointer), access.keyboardPointer ? 1 : 0);
    KDialog::setControlValue(dialog.getControl(kControlPointerSize), access.pointerSize - 1);
    showChildren(dialog);
    showLocks(dialog);
}

void applyToGame() {
    preferences.fullScreen = dlgPreferences.dlgFullScreen;
    // Printing is only offered in a window, as the options screen has it.
    if (preferences.fullScreen == 1) preferences.printEnabled = 0;
}

}  // namespace

// Fields are placed one by one, so neither struct padding nor the machine's byte order reaches the
// file. Single bytes fill 0 to 3 and dlgOption starts at 4, most significant byte first.
// decodeDialogPreferences must mirror this order, and changing it would misread records already
// saved.
void encodeDialogPreferences(const DialogPreferences &record, uint8_t bytes[kDialogPreferencesSize]) {
    bytes[0] = record.dlgFullScreen;
    bytes[1] = record.dlgGamePad;
    bytes[2] = record.dlgWindowSize;
    bytes[3] = record.dlgAccess;
    putBigEndian(bytes + 4, record.dlgOption);
}

// Bytes are taken as they stand, with no range check, so the users of the record limit them:
// showRecord the window size, applyGamepadChoice the speed.
void decodeDialogPreferences(const uint8_t bytes[kDialogPreferencesSize], DialogPreferences &record) {
    record.dlgFullScreen = bytes[0];
    record.dlgGamePad = bytes[1];
    record.dlgWindowSize = bytes[2];
    record.dlgAccess = bytes[3];
    record.dlgOption = getBigEndian(bytes + 4);
}

// With no home path, no file or a short one, dlgPreferences keeps what it held, which at the first
// start is the initial record.
void readDlgPreferences() {
    char path[KMiscTools::kPathSize];
    if (!homeFilePath(kRecordFile, path, sizeof path)) return;
    FILE *file = fopen(path, "rb");
    if (!file) return;
    uint8_t bytes[kDialogPreferencesSize];
    size_t got = fread(bytes, 1, sizeof bytes, file);
    fclose(file);
    // Only a whole record is taken: a torn one would mix old and new answers.
    if (got == sizeof bytes) decodeDialogPreferences(bytes, dlgPreferences);
}

void writeDlgPreferences() {
    char path[KMiscTools::kPathSize];
    if (!homeFilePath(kRecordFile, path, sizeof path)) return;
    uint8_t bytes[kDialogPreferencesSize];
    encodeDialogPreferences(dlgPreferences, bytes);
    replaceFile(path, bytes, sizeof bytes);
}

bool ShowWelcomeDialog() {
    _play = false;
    readDlgPreferences();
    // Must follow the read, which would otherwise overwrite the settings' values; they are also
    // written back with the record below.
    applySettingsToDialogRecord(dlgPreferences);

    char why[512];
    KDialog *dialog = KDialog::create(KMiscTools::makeFilePath(kInterfaceFile), kWindowName, why, sizeof why);
    if (!dialog) {
        // Waiting for a window nobody can see would hang the program: start the game instead.
        fprintf(stderr, "zimzam: the welcome window cannot be shown (%s); starting the game.\n", why);
        // Leaves before applyToGame and the write, so the full-screen preference and the saved
        // file stay as they were.
        return true;
    }
    showRecord(*dialog);
    // The second handler only ends the window: no controls are recorded and _play stays false, so
    // leaving that way means not playing. Both handlers hold the dialog pointer, so it is deleted
    // only after run has returned.
    dialog->setHandlers([dialog](uint32_t command) { return handleCommand(*dialog, command); },
                        [dialog] { dialog->end(); });
    dialog->run();
    writeDlgPreferences();
    delete dialog;
    if (_play) applyToGame();
    return _play;
}
