/*
 * Holds the table of which card lies on which board and turns it into text and back, one line per
 * board in use. Laying a card, taking it off and celebrating change only the table; a change
 * reaches the disk when writeCardsOnBoards is called. Cards are kept by source and file name,
 * which stay valid when the deck's order changes.
 */
#include "CardsOnBoards.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <sstream>

#include "ChildFiles.h"
#include "BackgroundSave.h"

CardOnBoard cardsOnBoards[kBoardCount];

// Indexed by the value of CardSource, so the order must match the enum. The words are also the
// file's format: with one changed, lines already saved with it would be skipped.
static const char *const kSourceWords[] = {"shipped", "machine", "account"};

// Makes the folder and those above it; true when it is there afterwards.
static bool makeFolders(const std::string &folder) {
    // The search starts at 1 to pass over the root's slash: for /a/b/c this makes /a and /a/b.
    // Results are ignored, since folders that exist already fail here too; the last mkdir decides.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0755);
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

std::string cardsOnBoardsPath() {
    std::string data = childDataFolder();
    return data.empty() ? std::string() : data + "/cards-on-boards";
}

std::string cardsOnBoardsText() {
    std::string text;
    for (int b = 0; b < kBoardCount; b++) {
        const CardOnBoard &card = cardsOnBoards[b];
        if (card.fileName.empty()) continue;
        text += std::to_string(b + 1) + " " + kSourceWords[int(card.source)] + " " +
                (card.celebrated ? "done" : "todo") + " " + card.fileName + "\n";
    }
    return text;
}

static bool sourceFromWord(const std::string &word, CardSource &source) {
    for (int s = 0; s < 3; s++)
        if (word == kSourceWords[s]) {
            source = CardSource(s);
            return true;
        }
    return false;
}

void cardsOnBoardsFromText(const std::string &text) {
    // Emptied first, so a board without a usable line ends up with no card.
    for (CardOnBoard &card : cardsOnBoards) card = CardOnBoard();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int board = 0;
        std::string source, done, fileName;
        if (!(words >> board >> source >> done) || board < 1 || board > kBoardCount) continue;
        // The name is the rest of the line, so one with spaces, such as "my house.card", stays
        // whole. That is why it is written last.
        std::getline(words >> std::ws, fileName);
        CardOnBoard card;
        // A deck card's file name never holds a slash, so a name with one could match no card.
        if (!sourceFromWord(source, card.source) || (done != "done" && done != "todo") || fileName.empty() ||
            fileName.find('/') != std::string::npos)
            continue;
        card.fileName = fileName;
        card.celebrated = done == "done";
        // When two lines name the same board, the later one wins.
        cardsOnBoards[board - 1] = card;
    }
}

void readCardsOnBoards(const std::string &path) {
    std::string text;
    // A file that cannot be opened leaves the text empty, which empties the table.
    if (FILE *file = fopen(path.c_str(), "rb")) {
        char chunk[4096];
        // A file of ten short lines; anything much longer is not ours and is not read whole.
        for (size_t got; text.size() < 64 * 1024 && (got = fread(chunk, 1, sizeof chunk, file)) > 0;)
            text.append(chunk, got);
        fclose(file);
    }
    cardsOnBoardsFromText(text);
}

bool writeCardsOnBoards(const std::string &path) {
    const std::string text = cardsOnBoardsText();
    size_t slash = path.rfind('/');
    // The empty path that cardsOnBoardsPath gives when there is no data folder has no slash and
    // stops here.
    if (slash == std::string::npos || slash == 0 || !makeFolders(path.substr(0, slash))) return false;
    // Written now, in order with the other files; a failure is said and tried again.
    return saveUserFile(path.c_str(), text.data(), text.size(), false);
}

void layCard(int board, CardSource source, const std::string &fileName) {
    if (board < 0 || board >= kBoardCount) return;
    cardsOnBoards[board].source = source;
    cardsOnBoards[board].fileName = fileName;
    // Laying the same card again therefore makes its celebration due again.
    cardsOnBoards[board].celebrated = false;
}

void takeCardOff(int board) {
    if (board >= 0 && board < kBoardCount) cardsOnBoards[board] = CardOnBoard();
}

bool boardFollowsCard(const int32_t board[kBoardRows][kBoardColumns], const PatternCard &card) {
    // Without this, a card with no pegs would count as followed by every board, as the loop would
    // find nothing to compare.
    if (cardPegCount(card) == 0) return false;
    // Only the card's pegs are compared, so extra pegs in its empty holes do no harm.
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++)
            if (holeShowsPeg(card.holes[r][c]) && board[r][c] != card.holes[r][c]) return false;
    return true;
}

bool celebrationDue(int board, const int32_t holes[kBoardRows][kBoardColumns], const PatternCard &card) {
    if (board < 0 || board >= kBoardCount) return false;
    CardOnBoard &onBoard = cardsOnBoards[board];
    if (onBoard.fileName.empty() || onBoard.celebrated || !boardFollowsCard(holes, card)) return false;
    // Marked before answering, so the next frame's call returns false although the board still
    // follows the card.
    onBoard.celebrated = true;
    return true;
}
