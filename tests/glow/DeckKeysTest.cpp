/*
 * Drives the deck's keys and pointer frame by frame without a real keyboard or screen. Tests put
 * keys in a shared set, deckKeys asks about them through isDown, and the answer comes back as a
 * DeckAsk or as a moved highlight in the DeckView. The view remembers between calls, so a key must
 * be seen up before it can act again.
 */
#include <gtest/gtest.h>

#include <set>

#include "DeckView.h"

// Shared by all the tests here, so each must leave it empty for the next.
static std::set<int> keysDown;
static bool isDown(EKeyboardLayout key) { return keysDown.count(key) > 0; }

// Presses the keys for one frame, then lets them go for one.
static DeckAsk press(DeckView &view, int cards, std::set<int> keys) {
    keysDown = keys;
    DeckAsk ask = deckKeys(view, cards, isDown);
    // Without this second frame the view would take the next press of the same key for one still
    // held.
    keysDown.clear();
    deckKeys(view, cards, isDown);
    return ask;
}

TEST(DeckKeys, KeysMoveTheHighlightWithinTheDeck) {
    // Cards lie three to a row and nine to a page, and moves stop at the ends: down from 18 would
    // be 21 and page down from 15 would be 24, so both give 19.
    const int cards = 20;
    const struct {
        int from;
        EKeyboardLayout key;
        int to;
    } cases[] = {
        {0, K_KEY_RIGHT, 1},      {0, K_KEY_LEFT, 0},       {4, K_KEY_DOWN, 7},  {4, K_KEY_UP, 1},
        {1, K_KEY_UP, 0},         {18, K_KEY_DOWN, 19},     {2, K_KEY_PAGEDOWN, 11}, {15, K_KEY_PAGEDOWN, 19},
        {11, K_KEY_PAGEUP, 2},    {3, K_KEY_PAGEUP, 0},     {7, K_KEY_HOME, 0},  {7, K_KEY_END, 19},
        {19, K_KEY_RIGHT, 19},
    };
    for (const auto &c : cases) {
        DeckView view;
        view.highlighted = c.from;
        EXPECT_EQ(press(view, cards, {c.key}), DeckAsk::nothing);
        EXPECT_EQ(view.highlighted, c.to) << "from " << c.from << " with key " << c.key;
    }
}

TEST(DeckKeys, ReturnDeleteAndEscapeAskOnceEach) {
    DeckView view;
    openDeck(view, 3, isDown);
    EXPECT_EQ(view.highlighted, 3) << "the board's own card";
    EXPECT_EQ(press(view, 5, {K_KEY_RETURN}), DeckAsk::layCard);
    EXPECT_EQ(press(view, 5, {K_KEY_DELETE}), DeckAsk::takeCardOff);
    EXPECT_EQ(press(view, 5, {K_KEY_ESCAPE}), DeckAsk::close);
    EXPECT_EQ(press(view, 0, {K_KEY_RETURN}), DeckAsk::nothing) << "an empty deck has nothing to lay";

    view.highlighted = 3;
    keysDown = {K_KEY_RIGHT};
    deckKeys(view, 5, isDown);
    // The second frame with the key still down: the first moved the highlight from 3 to 4, and
    // this one must not reach 5.
    EXPECT_EQ(deckKeys(view, 5, isDown), DeckAsk::nothing);
    EXPECT_EQ(view.highlighted, 4) << "a held key acts once";

    // End is the telling key here: had it acted, the highlight would be on card 4.
    keysDown = {K_KEY_LCONTROL, K_KEY_K, K_KEY_END};
    openDeck(view, -1, isDown);
    EXPECT_EQ(view.highlighted, 0) << "no card on the board: the first";
    deckKeys(view, 5, isDown);
    EXPECT_EQ(view.highlighted, 0) << "keys down when the deck opened act only after coming up";
    keysDown.clear();
}

TEST(DeckPointer, ACardIsHighlightedWhenThePointerMovesOntoItNotWhileItRests) {
    GlowPictures none;  // no sheet: the buttons draw nothing and never answer
    DeckView view;
    openDeck(view, 0, isDown);
    // Comes to 318, 226, a point on the card with index 4, in the middle column of the second row.
    const short overFifth = 96 + 144 + 8 + 70, overFifthY = 62 + 100 + 14 + 50;
    // openDeck is given no pointer position, so this first call only sets the place that later
    // movement is measured from.
    deckPointer(none, view, 9, false, overFifth, overFifthY, false);
    EXPECT_EQ(view.highlighted, 0) << "the pointer was already there when the deck opened";
    press(view, 9, {K_KEY_RIGHT});
    deckPointer(none, view, 9, false, overFifth, overFifthY, false);
    EXPECT_EQ(view.highlighted, 1) << "a resting pointer leaves the keys in charge";
    deckPointer(none, view, 9, false, overFifth + 3, overFifthY, false);
    EXPECT_EQ(view.highlighted, 4);
    deckPointer(none, view, 9, false, 20, 20, false);
    EXPECT_EQ(view.highlighted, 4) << "away from the cards the highlight stays";
}
