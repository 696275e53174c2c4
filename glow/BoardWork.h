// A board's pegs as the work its kept picture carries (see KeptWork.h): the 672 hole
// values, row after row, one byte each.
#pragma once

#include <cstdint>
#include <vector>

#include "PegBoards.h"

extern const char *const kBoardWorkKind;

std::vector<uint8_t> boardWork(int board);
// The hole values of a board's work. False, leaving holes alone, unless the work is
// exactly one board of values a pen can plant.
bool readBoardWork(const std::vector<uint8_t> &work, int32_t holes[kBoardRows][kBoardColumns]);
