// Which pattern card lies on which glow board, kept between runs in a small text file of
// its own, "cards-on-boards" in $XDG_DATA_HOME/zimzam/ (never in the boards file): one line
// per board with a card, "<board 1-10> <shipped|machine|account> <done|todo> <file name>".
// "done" means the card's celebration has played.
#pragma once

#include <cstdint>
#include <string>

#include "CardDeck.h"
#include "PegBoards.h"

struct CardOnBoard {
    CardSource source = CardSource::shipped;
    std::string fileName;  // empty: no card on this board
    bool celebrated = false;
};

extern CardOnBoard cardsOnBoards[kBoardCount];

// Full path of the file; empty when there is no such place.
std::string cardsOnBoardsPath();
// Reads the file over the table, which it empties first; lines it cannot use are skipped.
void readCardsOnBoards(const std::string &path);
// Replaces the file whole (temporary file, flushed, renamed), making its folder when
// missing. False when that failed.
bool writeCardsOnBoards(const std::string &path);
// The text of the file, and the reading of one, for tests.
std::string cardsOnBoardsText();
void cardsOnBoardsFromText(const std::string &text);

// Lays a card on a board (its celebration still to come), or takes the board's card off.
void layCard(int board, CardSource source, const std::string &fileName);
void takeCardOff(int board);

// True when every hole of the card holds the card's colour on this board.
bool boardFollowsCard(const int32_t board[kBoardRows][kBoardColumns], const PatternCard &card);
// True, once per card laid, on the frame the board first follows its card: the
// celebration is due. It is marked as played.
bool celebrationDue(int board, const int32_t holes[kBoardRows][kBoardColumns], const PatternCard &card);
