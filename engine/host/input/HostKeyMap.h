// The engine names keys by the Mac virtual key codes of a US keyboard; the host reads
// PC keys by physical position. This map joins the two: each code stands for the PC key
// in the same place (Command is the GUI key, Option is Alt, Help is Insert, F13 to F15
// are Print Screen, Scroll Lock and Pause); keypad keys keep their own legends.
#pragma once

#include <cstdint>

// The host's physical key number for a virtual key code; 0 when no PC key matches.
int hostScancodeForKeyCode(uint16_t keyCode);

// The virtual key code of a physical key; 0xFFFF when it has none.
uint16_t hostKeyCodeForScancode(int scancode);
