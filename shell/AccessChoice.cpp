/*
 * Packs the three choices into the low four bits of the record's dlgAccess byte and unpacks them
 * again. Applying a record goes through the same unpacking, so the input layer gets a size already
 * in range.
 */
#include "AccessChoice.h"

#include <algorithm>

#include "GameGlobals.h"
#include "KInput.h"

namespace {

constexpr uint8_t kClickToCarryBit = 0x01;
constexpr uint8_t kKeyboardPointerBit = 0x02;
constexpr int kSizeShift = 2;
constexpr uint8_t kSizeBits = 0x0C;
constexpr uint8_t kOurBits = kClickToCarryBit | kKeyboardPointerBit | kSizeBits;

}  // namespace

AccessChoices accessChoices(const DialogPreferences &record) {
    AccessChoices choices;
    choices.clickToCarry = (record.dlgAccess & kClickToCarryBit) != 0;
    choices.keyboardPointer = (record.dlgAccess & kKeyboardPointerBit) != 0;
    // The two bits hold the size less one, so a stored 3 would mean 4 and is cut to 3.
    choices.pointerSize = std::min(((record.dlgAccess & kSizeBits) >> kSizeShift) + 1, 3);
    return choices;
}

void setAccessChoices(DialogPreferences &record, const AccessChoices &choices) {
    const int size = std::clamp(choices.pointerSize, 1, 3);
    // Size 3 with click to carry gives 0x08 | 0x01 = 0x09.
    uint8_t bits = uint8_t((size - 1) << kSizeShift);
    if (choices.clickToCarry) bits |= kClickToCarryBit;
    if (choices.keyboardPointer) bits |= kKeyboardPointerBit;
    // The old bits are cleared first; otherwise an earlier size would mix with the new one.
    record.dlgAccess = uint8_t((record.dlgAccess & ~kOurBits) | bits);
}

void applyAccessChoice(const DialogPreferences &record) {
    const AccessChoices choices = accessChoices(record);
    KInput::setClickToCarry(choices.clickToCarry);
    KInput::setKeyboardPointer(choices.keyboardPointer);
    setPointerSize(choices.pointerSize);
}
