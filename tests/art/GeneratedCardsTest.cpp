// The shipped pattern cards the generator drew: enough of them in each of the three
// levels, every one a good card with pegs inside the grid, no two alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "CardDeck.h"

TEST(GeneratedCards, ThirtyGoodCardsInThreeLevelsNoTwoAlike) {
    CardFolders folders;
    folders.shipped = std::string(ZIMZAM_DATA_DIR) + "/cards";
    char said[4096] = {};
    FILE *complaints = fmemopen(said, sizeof said - 1, "w");
    std::vector<DeckCard> deck = readDeck(folders, complaints);
    fclose(complaints);
    EXPECT_STREQ(said, "") << "every shipped card reads";
    EXPECT_GE(deck.size(), 30u);

    std::map<char, int> perLevel;
    std::set<std::string> looks;
    for (const DeckCard &card : deck) {
        SCOPED_TRACE(card.card.fileName);
        perLevel[card.card.fileName[0]]++;
        EXPECT_NE(card.card.name, card.card.fileName.substr(0, card.card.fileName.size() - 5)) << "it has a name";
        // Big enough to see, and not a board full to the edges.
        int pegs = cardPegCount(card.card);
        EXPECT_GE(pegs, 20);
        EXPECT_LE(pegs, kHolesPerBoard * 9 / 10);
        looks.insert(std::string(reinterpret_cast<const char *>(card.card.holes), sizeof card.card.holes));
    }
    EXPECT_EQ(looks.size(), deck.size()) << "no two cards alike";
    ASSERT_EQ(perLevel.size(), 3u) << "levels 1, 2 and 3";
    for (const auto &level : perLevel) EXPECT_GE(level.second, 8) << "level " << level.first;
}
