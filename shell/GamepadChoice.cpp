#include "GamepadChoice.h"

#include <algorithm>

#include "KInput.h"

void applyGamepadChoice(const DialogPreferences &dialog, bool askedOnCommandLine) {
    // A record from elsewhere may hold any speed; the window offers 1 to 5.
    int speed = std::clamp<int32_t>(dialog.dlgOption, 1, 5);
    KInput::setGamepadPointer(dialog.dlgGamePad != 0 || askedOnCommandLine, speed);
}
