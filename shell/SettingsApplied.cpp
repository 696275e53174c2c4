/*
 * Lays the values written in settings files over the player's saved choices, first in the
 * preferences and then in the welcome window's record. Both functions must run after the saved
 * data is read, or reading it would undo them. A setting no file mentions leaves the saved choice
 * as it was.
 */
#include "SettingsApplied.h"

#include "AccessChoice.h"
#include "KLanguage.h"
#include "Preferences.h"
#include "Settings.h"

namespace {

// A value from any other source does not count, so it cannot replace what the player saved.
bool fromFile(SettingKey key) {
    return settings[key].source == kFromMachine || settings[key].source == kFromAccount;
}

uint8_t flagByte(SettingKey key) {
    return settingFlag(key) ? 1 : 0;
}

}  // namespace

void applySettingsToPreferences() {
    if (fromFile(kSettingFullScreen)) preferences.fullScreen = flagByte(kSettingFullScreen);
    if (fromFile(kSettingSoundVolume))
        preferences.soundSlider = sliderForVolume(static_cast<int32_t>(settingNumber(kSettingSoundVolume)));
    if (fromFile(kSettingMusicVolume))
        preferences.musicSlider = sliderForVolume(static_cast<int32_t>(settingNumber(kSettingMusicVolume)));
    if (fromFile(kSettingPrinting)) preferences.printEnabled = flagByte(kSettingPrinting);
    // Must follow the line above: a ban on printing wins even where a file also turns printing on.
    if (!settingFlag(kSettingAllowPrinting)) preferences.printEnabled = 0;
    // "desktop" leaves the help pages to the desktop's languages.
    KLanguage::setHelpLanguage(settingNumber(kSettingHelpLanguage) > 0 ? settingText(kSettingHelpLanguage).c_str() : nullptr);
    doVolume();
}

void applySettingsToDialogRecord(DialogPreferences &record) {
    if (fromFile(kSettingGamepad)) record.dlgGamePad = flagByte(kSettingGamepad);
    if (fromFile(kSettingGamepadSpeed)) record.dlgOption = static_cast<int32_t>(settingNumber(kSettingGamepadSpeed));
    if (fromFile(kSettingWindowSize)) record.dlgWindowSize = static_cast<uint8_t>(settingNumber(kSettingWindowSize));
    // The record's byte is only rewritten when a file says something about it.
    if (!fromFile(kSettingPointerMode) && !fromFile(kSettingKeyboardPointer) && !fromFile(kSettingPointerSize)) return;
    // The three choices are unpacked, changed one by one and packed again, so those no file
    // mentions keep their saved values.
    AccessChoices access = accessChoices(record);
    if (fromFile(kSettingPointerMode)) access.clickToCarry = settingNumber(kSettingPointerMode) == kPointerClick;
    if (fromFile(kSettingKeyboardPointer)) access.keyboardPointer = settingFlag(kSettingKeyboardPointer);
    if (fromFile(kSettingPointerSize)) access.pointerSize = static_cast<int>(settingNumber(kSettingPointerSize));
    setAccessChoices(record, access);
}

bool fullScreenChoiceOpen() {
    return !settingLocked(kSettingFullScreen);
}

bool printingChoiceOpen() {
    return settingFlag(kSettingAllowPrinting) && !settingLocked(kSettingPrinting);
}
