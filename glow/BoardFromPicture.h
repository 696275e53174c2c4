// Bringing a kept picture's board back: its pegs replace the board's, as one step that
// undo takes back.
#pragma once

#include <cstdint>
#include <vector>

#include "ScreenButton.h"

// The "My pictures" button, in the strip right of the board below the camera and printer.
constexpr ScreenButton kMyPicturesButton = {588, 180, 0, 0, 48, 48};

// True when the work is one whole board.
bool boardWorkFits(const std::vector<uint8_t> &work);
// Lays the work's pegs over the board; false, with the board unchanged, when it is not one
// whole board. What the board held before is its own step, kept apart from this one.
bool bringBackBoard(const std::vector<uint8_t> &work, int board);
