/*
 * Turns a card's text into a grid of hole values, or refuses it at the first problem with that
 * problem's line. readCardFile loads the text up to the size limit, and readCardText checks its
 * encoding and then parses it line by line. The parser writes straight into the caller's card, so
 * a refused card may be half filled and its contents must not be used.
 */
#include "CardFile.h"

#include <algorithm>
#include <cstring>

#include "KLanguage.h"

// The line (from 1) holding the first byte that is not UTF-8, or 0 when all of it is.
static int firstLineNotUtf8(const char *text, size_t size) {
    size_t valid = KLanguage::validUtf8Length(text, size);
    if (valid == size) return 0;
    return 1 + int(std::count(text, text + valid, '\n'));
}

static std::string trimmed(const std::string &s) {
    size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
    // For a string of blanks both searches give npos, so this test must come before the
    // subtraction.
    return from == std::string::npos ? std::string() : s.substr(from, to - from + 1);
}

CardReading readCardText(const char *text, size_t size, const std::string &fallbackName, PatternCard &card) {
    if (size > kCardMostBytes) return {CardProblem::tooLarge, 1};
    if (int line = firstLineNotUtf8(text, size)) return {CardProblem::notUtf8, line};
    // A byte-order mark, as some editors write, is not part of the first line.
    if (size >= 3 && memcmp(text, "\xEF\xBB\xBF", 3) == 0) text += 3, size -= 3;
    // Set before the lines are read, so that a "# name" line can replace it.
    card.name = fallbackName;
    int rows = 0, line = 0;
    for (size_t at = 0; at < size;) {
        // The last line may lack its newline; end is then null and the row runs to the end of the
        // text.
        const char *end = static_cast<const char *>(memchr(text + at, '\n', size - at));
        size_t next = end ? size_t(end - text) + 1 : size;
        std::string row(text + at, (end ? size_t(end - text) : size) - at);
        at = next;
        line++;
        // Files with CR LF line ends would otherwise fail the character test on every row.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        // Only the first line can be a name. A "#" in a later row is refused as another character,
        // and a bare "#" keeps the fallback name.
        if (line == 1 && !row.empty() && row[0] == '#') {
            std::string name = trimmed(row.substr(1));
            if (!name.empty()) card.name = name;
            continue;
        }
        // Blank lines after the last row are the editor's, not the card's.
        if (rows == kBoardRows && trimmed(row).empty()) continue;
        // This must stay ahead of the writing below, since it keeps rows inside card.holes.
        if (rows == kBoardRows) return {CardProblem::tooManyRows, line};
        // Characters are tested before the width, so a stray letter is named as such even when it
        // also makes the row too long. It also ensures that c - '0' below lies in 0 to 9.
        for (char c : row)
            if (c != '.' && (c < '0' || c > '9')) return {CardProblem::otherCharacter, line};
        // A blank line among the rows ends up here, with a width of 0.
        if (row.size() != size_t(kBoardColumns)) return {CardProblem::wrongWidth, line};
        for (int c = 0; c < kBoardColumns; c++)
            card.holes[rows][c] = row[c] == '.' ? uint8_t(kEmptyHole) : uint8_t(row[c] - '0');
        rows++;
    }
    if (rows < kBoardRows) return {CardProblem::tooFewRows, line + 1};
    return {};
}

static const char *problemText(CardProblem problem) {
    switch (problem) {
    case CardProblem::unreadable: return _("the file cannot be read");
    case CardProblem::tooLarge: return _("the file is larger than 64 KiB");
    case CardProblem::notUtf8: return _("the text is not UTF-8");
    case CardProblem::wrongWidth: return _("a row must have exactly 32 holes");
    case CardProblem::otherCharacter: return _("a row may hold only 0 to 9 and .");
    case CardProblem::tooFewRows: return _("a card needs 21 rows");
    case CardProblem::tooManyRows: return _("a card has no more than 21 rows");
    case CardProblem::none: break;
    }
    return "";
}

static std::string fileNameOf(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

static std::string withoutCardEnding(const std::string &name) {
    const size_t ending = strlen(".card");
    // Cuts five characters without looking at them, so the name must already end in ".card", as
    // the names readDeck passes do.
    return name.size() > ending ? name.substr(0, name.size() - ending) : name;
}

// Reads the whole file, or at most one byte past the limit, which is enough to refuse it.
static CardReading readFileText(const std::string &path, std::string &text) {
    FILE *file = fopen(path.c_str(), "rb");
    if (!file) return {CardProblem::unreadable, 1};
    text.resize(kCardMostBytes + 1);
    size_t got = fread(&text[0], 1, text.size(), file);
    // The error flag must be read before fclose, which ends the use of file.
    bool failed = ferror(file) != 0;
    fclose(file);
    if (failed) return {CardProblem::unreadable, 1};
    text.resize(got);
    if (got > kCardMostBytes) return {CardProblem::tooLarge, 1};
    return {};
}

bool readCardFile(const std::string &path, PatternCard &card, FILE *complaints) {
    std::string text;
    // Set first, because the fallback name is made from it.
    card.fileName = fileNameOf(path);
    CardReading reading = readFileText(path, text);
    if (reading.problem == CardProblem::none)
        reading = readCardText(text.data(), text.size(), withoutCardEnding(card.fileName), card);
    if (reading.problem == CardProblem::none) return true;
    if (complaints)
        fprintf(complaints, _("zimzam: %s:%d: card left out: %s\n"), path.c_str(), reading.line,
                problemText(reading.problem));
    return false;
}

int cardPegCount(const PatternCard &card) {
    int pegs = 0;
    for (const auto &row : card.holes)
        for (uint8_t hole : row) pegs += holeShowsPeg(hole);
    return pegs;
}
