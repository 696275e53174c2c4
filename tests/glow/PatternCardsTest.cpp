// Pattern cards: the reader's rules for good and bad files, the deck's order over its three
// sources, the file that says which card lies on which board, and the celebration that
// plays once per card laid.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "CardDeck.h"
#include "CardFile.h"
#include "CardsOnBoards.h"
#include "TestSupport.h"

using testsupport::TempDir;

namespace {

// Thirty-two dots, one per column; a dot reads back as kEmptyHole.
const std::string kEmptyRow(32, '.');

// A card of 21 rows, each empty unless given: {row, text of that row}.
std::string cardText(std::initializer_list<std::pair<int, std::string>> rows = {}, const std::string &end = "\n") {
    std::string text;
    for (int r = 0; r < 21; r++) {
        std::string row = kEmptyRow;
        // A given row is taken as it stands, whatever its length, which is how the tests get rows
        // of the wrong width. There is no break, so of two texts for one row the later wins.
        for (const auto &given : rows)
            if (given.first == r) row = given.second;
        text += row + end;
    }
    return text;
}

// The column must lie in 0 to 31, as the index is not checked.
std::string rowWith(int column, char value) {
    std::string row = kEmptyRow;
    row[column] = value;
    return row;
}

// Binary mode keeps the line ends as given. The unnamed stream is closed at the end of the
// statement, so the file is complete when the function returns.
void writeFile(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

CardReading read(const std::string &text, PatternCard &card) {
    return readCardText(text.data(), text.size(), "fallback", card);
}

TEST(CardReader, GoodAndBadCardsAndTheLineThatIsWrong) {
    const std::string good = cardText({{3, rowWith(5, '7')}});
    const struct {
        const char *what;
        std::string text;
        CardProblem problem;
        int line;
    } cases[] = {
        {"plain rows", good, CardProblem::none, 0},
        {"a name first", "# Big star\n" + good, CardProblem::none, 0},
        {"Windows line ends", "# Star\r\n" + cardText({{3, rowWith(5, '7')}}, "\r\n"), CardProblem::none, 0},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, CardProblem::none, 0},
        {"no newline after the last row", good.substr(0, good.size() - 1), CardProblem::none, 0},
        {"blank lines after the rows", good + "\n\n", CardProblem::none, 0},
        {"a row one hole short", cardText({{4, kEmptyRow.substr(1)}}), CardProblem::wrongWidth, 5},
        {"a row one hole long", "# x\n" + cardText({{0, kEmptyRow + "."}}), CardProblem::wrongWidth, 2},
        {"a letter in a row", cardText({{9, rowWith(31, 'x')}}), CardProblem::otherCharacter, 10},
        {"a space in a row", cardText({{2, rowWith(0, ' ')}}), CardProblem::otherCharacter, 3},
        {"a name after the first line", "\n# x\n" + good, CardProblem::wrongWidth, 1},
        {"twenty rows", "# x\n" + good.substr(33), CardProblem::tooFewRows, 22},
        {"an empty file", "", CardProblem::tooFewRows, 1},
        {"twenty-two rows", good + kEmptyRow + "\n", CardProblem::tooManyRows, 22},
        {"a broken name", "# caf\xE9\n" + good, CardProblem::notUtf8, 1},
        {"a surrogate in a later line", "# x\n" + good + "\xED\xA0\x80\n", CardProblem::notUtf8, 23},
        {"over 64 KiB", good + std::string(kCardMostBytes, '\n'), CardProblem::tooLarge, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PatternCard card;
        CardReading reading = read(c.text, card);
        EXPECT_EQ(reading.problem, c.problem);
        if (c.problem != CardProblem::none) {
            EXPECT_EQ(reading.line, c.line);
        }
    }
}

TEST(CardReader, HolesAndNameComeFromTheText) {
    PatternCard card;
    // The two pegs sit in opposite corners, so a swapped row and column or a count that is one off
    // would show. The spaces on both sides of the name must go, and '0' must count as a peg and
    // not as an empty hole.
    ASSERT_EQ(read("#  Red fish  \n" + cardText({{0, rowWith(0, '0')}, {20, rowWith(31, '9')}}), card).problem,
              CardProblem::none);
    EXPECT_EQ(card.name, "Red fish");
    EXPECT_EQ(card.holes[0][0], 0);
    EXPECT_EQ(card.holes[20][31], 9);
    EXPECT_EQ(card.holes[10][10], kEmptyHole);
    EXPECT_EQ(cardPegCount(card), 2);

    // The same card is read into again, so its old name "Red fish" must be replaced.
    ASSERT_EQ(read(cardText(), card).problem, CardProblem::none);
    EXPECT_EQ(card.name, "fallback") << "without a name line the file's name stands in";
}

TEST(CardReader, ABadFileIsToldInOneLineNamingFileAndLine) {
    TempDir dir;
    writeFile(dir.file("wide.card"), cardText({{6, kEmptyRow + "0"}}));
    mkdir(dir.file("folder.card").c_str(), 0755);
    char said[1024] = {};
    // The stream gets one byte less than the zeroed buffer, so the text stays terminated even when
    // it is full.
    FILE *complaints = fmemopen(said, sizeof said - 1, "w");
    PatternCard card;
    EXPECT_FALSE(readCardFile(dir.file("wide.card"), card, complaints));
    EXPECT_FALSE(readCardFile(dir.file("missing.card"), card, complaints));
    EXPECT_FALSE(readCardFile(dir.file("folder.card"), card, complaints));
    // Closing flushes the stream into the buffer; before that the text may be incomplete.
    fclose(complaints);
    const std::string text = said;
    EXPECT_NE(text.find(dir.file("wide.card") + ":7:"), std::string::npos) << text;
    EXPECT_NE(text.find(dir.file("missing.card") + ":1:"), std::string::npos) << text;
    EXPECT_NE(text.find(dir.file("folder.card") + ":1:"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

TEST(CardDeck, ShippedThenMachineThenAccountEachSortedByFileName) {
    TempDir shipped, machineFirst, machineSecond, account, noise;
    const std::string card = cardText({{1, rowWith(1, '1')}});
    // The files are made out of name order, so the sorted result has to come from the deck itself.
    writeFile(shipped.file("b.card"), card);
    writeFile(shipped.file("a.card"), card);
    writeFile(shipped.file("notes.txt"), card);  // not a card
    writeFile(machineFirst.file("z.card"), card);
    writeFile(machineFirst.file("m.card"), "# From the first\n" + card);
    // Both machine folders hold an m.card. It may appear only once in the deck, taken from the
    // folder listed first.
    writeFile(machineSecond.file("m.card"), "# From the second\n" + card);
    writeFile(machineSecond.file("c.card"), card);
    // A bad file costs only itself: it is complained about and left out, while a.card beside it is
    // still read.
    writeFile(account.file("bad.card"), "not a card\n");
    writeFile(account.file("a.card"), card);

    CardFolders folders;
    folders.shipped = shipped.path();
    // The missing folder in the middle must not stop the reading, since c.card comes from the
    // folder after it. The machine folders are sorted as one source: c from the second, then m and
    // z from the first.
    folders.machine = {machineFirst.path(), noise.file("missing"), machineSecond.path()};
    folders.account = account.path();
    char said[1024] = {};
    FILE *complaints = fmemopen(said, sizeof said - 1, "w");
    std::vector<DeckCard> deck = readDeck(folders, complaints);
    fclose(complaints);

    const struct {
        CardSource source;
        const char *fileName;
    } want[] = {{CardSource::shipped, "a.card"}, {CardSource::shipped, "b.card"}, {CardSource::machine, "c.card"},
                {CardSource::machine, "m.card"}, {CardSource::machine, "z.card"}, {CardSource::account, "a.card"}};
    // This has to stop the test on a mismatch, because the loop below uses the deck's index in the
    // table as well.
    ASSERT_EQ(deck.size(), std::size(want));
    for (size_t i = 0; i < deck.size(); i++) {
        EXPECT_EQ(deck[i].source, want[i].source) << i;
        EXPECT_EQ(deck[i].card.fileName, want[i].fileName) << i;
    }
    EXPECT_EQ(deck[3].card.name, "From the first") << "the more important machine folder wins";
    EXPECT_NE(std::string(said).find("bad.card:1:"), std::string::npos) << said;
    // The result is a place in the whole deck, not within its source: the account's a.card comes
    // after two shipped and three machine cards, hence 5. The shipped a.card must not answer for
    // the machine source.
    EXPECT_EQ(findCard(deck, CardSource::account, "a.card"), 5);
    EXPECT_EQ(findCard(deck, CardSource::machine, "a.card"), -1);
}

// The cards laid and the board contents are globals that outlive a test, so each test starts by
// taking off every card and emptying every board. The card they share wants colour 5 at row 2,
// column 3 and colour 0 at row 4, column 6.
class CardsOnBoardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int b = 0; b < kBoardCount; b++) takeCardOff(b);
        clearAllGrids();
        ASSERT_EQ(read("# Two\n" + cardText({{2, rowWith(3, '5')}, {4, rowWith(6, '0')}}), card).problem,
                  CardProblem::none);
    }
    PatternCard card;
};

TEST_F(CardsOnBoardsTest, TheFileKeepsEachBoardsCardAndSkipsLinesItCannotUse) {
    layCard(0, CardSource::account, "my fish.card");
    layCard(9, CardSource::shipped, "1-heart.card");
    // Set by hand so that the file holds one card of each state, celebrated and not.
    cardsOnBoards[9].celebrated = true;
    TempDir dir;
    ASSERT_TRUE(writeCardsOnBoards(dir.file("cards-on-boards")));
    // With the cards gone from memory, what is found below can only come from the file.
    for (int b = 0; b < kBoardCount; b++) takeCardOff(b);
    readCardsOnBoards(dir.file("cards-on-boards"));
    EXPECT_EQ(cardsOnBoards[0].fileName, "my fish.card");
    EXPECT_EQ(cardsOnBoards[0].source, CardSource::account);
    EXPECT_FALSE(cardsOnBoards[0].celebrated);
    EXPECT_EQ(cardsOnBoards[9].fileName, "1-heart.card");
    EXPECT_TRUE(cardsOnBoards[9].celebrated);
    EXPECT_TRUE(cardsOnBoards[5].fileName.empty());

    // The text numbers boards from 1 and the array from 0, so board 6 lands at index 5. The other
    // lines fall out in turn: 0 and 11 are no boards, then come an unknown source, an unknown
    // state, a lacking file name and a name with a path in it. Boards 0 and 9 must be empty too,
    // so reading replaces the cards laid before.
    cardsOnBoardsFromText("0 shipped todo a.card\n11 shipped todo b.card\n2 somewhere todo c.card\n"
                          "3 account maybe d.card\n4 account todo\n5 account todo ../up.card\n6 machine done f.card");
    for (int b = 0; b < kBoardCount; b++)
        EXPECT_EQ(cardsOnBoards[b].fileName, b == 5 ? "f.card" : "") << b;
    readCardsOnBoards(dir.file("missing"));
    EXPECT_TRUE(cardsOnBoards[5].fileName.empty()) << "no file: no cards";
}

TEST_F(CardsOnBoardsTest, TheCelebrationPlaysOnceWhenTheLastHoleIsFilled) {
    layCard(2, CardSource::shipped, "two.card");
    // This has to be a view of the live board and not a copy: the writes to allGrids[2] below
    // reach celebrationDue through it.
    auto holes = allGrids[2];
    EXPECT_FALSE(celebrationDue(2, holes, card)) << "an empty board";
    allGrids[2][2][3] = 5;
    allGrids[2][4][6] = 1;  // the wrong colour
    allGrids[2][0][0] = 7;  // a peg the card has no hole for changes nothing
    EXPECT_FALSE(celebrationDue(2, holes, card));
    allGrids[2][4][6] = 0;
    // The call that answers true also notes the celebration as played, so the same call right
    // after it answers false.
    EXPECT_TRUE(celebrationDue(2, holes, card)) << "the last hole holds its colour";
    EXPECT_FALSE(celebrationDue(2, holes, card)) << "not again next frame";
    // Taking the last peg out and putting it back must not start the celebration anew; only laying
    // a card does that.
    allGrids[2][4][6] = kEmptyHole;
    EXPECT_FALSE(celebrationDue(2, holes, card));
    allGrids[2][4][6] = 0;
    EXPECT_FALSE(celebrationDue(2, holes, card)) << "not again for the same card";
    EXPECT_FALSE(celebrationDue(3, allGrids[3], card)) << "a board without a card";

    layCard(2, CardSource::shipped, "two.card");
    EXPECT_TRUE(celebrationDue(2, holes, card)) << "laid again, it is a new go";

    // An empty board already matches a card without pegs, so this needs a rule of its own.
    PatternCard blank;
    ASSERT_EQ(read(cardText(), blank).problem, CardProblem::none);
    layCard(4, CardSource::shipped, "blank.card");
    EXPECT_FALSE(celebrationDue(4, allGrids[4], blank)) << "a card without pegs is never finished";
}

}  // namespace
