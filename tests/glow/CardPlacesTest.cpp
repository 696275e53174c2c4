// Where the pattern cards' buttons and cards sit: the cards button meets nothing else on
// the glow screen and leaves room below the printer; in the deck no button covers a card.
#include <gtest/gtest.h>

#include "CardSheet.h"
#include "DeckView.h"

namespace {

struct Box {
    const char *what;
    int x0, y0, x1, y1;  // inclusive
};

bool overlap(const Box &a, const Box &b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

Box boxOf(const ScreenButton &b, const char *what) { return {what, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1}; }

TEST(CardPlaces, TheCardsButtonMeetsNoOtherControlHoleOrPanel) {
    const Box button = boxOf(kCardsButton, "cards button");
    const Box others[] = {
        {"the holes and the board's frame", 52, 19, 600, 391},
        {"undo", 4, 150, 51, 197},
        {"redo", 4, 210, 51, 257},
        {"the Clear button", 2, 420, 68, 480},
        {"the top-left panel and its corner", 0, 0, 186, 86},
        {"the side panel and its zone", 516, 330, 639, 482},
        {"the palette", 82, 398, 378, 453},
        {"camera", 588, 40, 635, 87},
        {"printer", 588, 110, 635, 157},
        {"room for one more button below the printer", 588, 180, 635, 227},
    };
    for (const Box &other : others) EXPECT_FALSE(overlap(button, other)) << other.what;
    EXPECT_GE(button.x0, 0);
    EXPECT_GE(button.y0, 0);
}

TEST(CardPlaces, DeckButtonsCoverNoCardAndStayOnScreen) {
    DeckView view;
    const Box buttons[] = {boxOf(kEarlierPageButton, "earlier page"), boxOf(kLaterPageButton, "later page"),
                           boxOf(kBackToBoardButton, "back"), boxOf(kTakeCardOffButton, "take off")};
    for (const Box &b : buttons) {
        SCOPED_TRACE(b.what);
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LT(b.x1, 640);
        EXPECT_LT(b.y1, 480);
        for (int y = b.y0; y <= b.y1; y++)
            for (int x = b.x0; x <= b.x1; x++) ASSERT_EQ(cardAtPoint(view, kCardsPerPage, short(x), short(y)), -1);
        for (const Box &other : buttons) {
            if (&other != &b) {
                EXPECT_FALSE(overlap(b, other)) << other.what;
            }
        }
    }
    // Every card of a full page answers somewhere, each in its own place.
    for (int card = 0; card < kCardsPerPage; card++) {
        bool found = false;
        for (int y = 0; y < 480 && !found; y += 4)
            for (int x = 0; x < 640 && !found; x += 4) found = cardAtPoint(view, kCardsPerPage, short(x), short(y)) == card;
        EXPECT_TRUE(found) << card;
    }
}

}  // namespace
