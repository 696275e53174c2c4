// The deck of pattern cards: the cards shipped in the package's data, then a machine's
// (zimzam/cards in each folder of $XDG_DATA_DIRS), then an account's
// ($XDG_DATA_HOME/zimzam/cards), each group sorted by file name.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "CardFile.h"

enum class CardSource { shipped, machine, account };

struct DeckCard {
    PatternCard card;
    CardSource source;
};

struct CardFolders {
    std::string shipped;
    std::vector<std::string> machine;  // most important first
    std::string account;
};

// The three places of this run's environment.
CardFolders cardFoldersOfThisMachine();

// Every good "*.card" of the folders, in deck order; bad cards are told on complaints and
// left out. A file name found in two machine folders is taken from the more important one.
std::vector<DeckCard> readDeck(const CardFolders &folders, FILE *complaints);

// The place of the card with this source and file name, or -1.
int findCard(const std::vector<DeckCard> &deck, CardSource source, const std::string &fileName);
