// In a classroom one child must not print a hundred pages: after each print the printer
// buttons rest (faded, deaf) for print-delay seconds, counted for each child apart, so the
// next child at the computer can print at once.
#pragma once

// A page went to the printer for the child playing now.
void notePrinted();
// Whether the printer buttons rest now for the child playing (never with print-delay 0).
bool printerResting();
// The same for a print made at printedAtMs (the game's milliseconds) when it is nowMs.
bool restsAfterPrint(bool printed, unsigned printedAtMs, unsigned nowMs, double delaySeconds);
