// Pattern cards: plain UTF-8 text files a teacher can write, named "*.card". An optional
// first line "# name" gives the name a grown-up sees; then come exactly 21 rows of exactly
// 32 characters, one per hole: "0" to "9" for a peg of that colour, "." for an empty hole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "PegBoards.h"

// Files larger than this are not cards; they are refused unread.
constexpr size_t kCardMostBytes = 64 * 1024;

struct PatternCard {
    std::string name;      // from "# name", or the file name without ".card"
    std::string fileName;  // the file's own name, without its folder
    // Hole (column c, row r) is holes[r][c], valued like a board's hole.
    uint8_t holes[kBoardRows][kBoardColumns];
};

enum class CardProblem { none, unreadable, tooLarge, notUtf8, wrongWidth, otherCharacter, tooFewRows, tooManyRows };

// What reading found: no problem, or the first one and its line (counted from 1).
struct CardReading {
    CardProblem problem = CardProblem::none;
    int line = 0;
};

// Reads a card from its text; the card's name falls back to fallbackName.
CardReading readCardText(const char *text, size_t size, const std::string &fallbackName, PatternCard &card);
// Reads the card file at path. A bad card is told on complaints in one line naming the
// file and the line, and false is returned.
bool readCardFile(const std::string &path, PatternCard &card, FILE *complaints);

// The card's pegs lie in these holes; a card with none is never finished.
int cardPegCount(const PatternCard &card);
