// Pattern cards: any bytes are read as a card; a card that reads has only peg colours and
// empty holes, and its text written back the same way reads to the same holes.
#include <cstring>
#include <string>

#include "CardFile.h"
#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    PatternCard card;
    CardReading reading = readCardText(reinterpret_cast<const char *>(data), size, "fuzz", card);
    if (reading.problem != CardProblem::none) {
        fuzzCheck(reading.line >= 1, "a problem names its line");
        return 0;
    }
    fuzzCheck(size <= kCardMostBytes, "a card is no larger than the limit");
    fuzzCheck(!card.name.empty(), "a card has a name");
    std::string text;
    for (const auto &row : card.holes) {
        for (uint8_t hole : row) {
            fuzzCheck(hole <= kEmptyHole, "a hole holds a colour or nothing");
            text += hole == kEmptyHole ? '.' : char('0' + hole);
        }
        text += '\n';
    }
    PatternCard again;
    fuzzCheck(readCardText(text.data(), text.size(), "fuzz", again).problem == CardProblem::none,
              "the holes written out read again");
    fuzzCheck(memcmp(again.holes, card.holes, sizeof card.holes) == 0, "and read the same");
    return 0;
}
