// The deck of pattern cards, shown over the glow screen: a page of nine cards, each drawn
// as a small picture of its pegs, big arrows to turn the pages, a button to take the
// board's card off and one to go back to the board. Keys for grown-ups: the arrows move the
// highlight, Page Up and Page Down turn pages, Home and End go to the first and the last
// card, Return lays the highlighted card, Delete takes the card off, Escape goes back.
#pragma once

#include <vector>

#include "CardDeck.h"
#include "FreshKeys.h"
#include "GlowPictures.h"
#include "KInput.h"
#include "ScreenButton.h"

constexpr int kCardColumnsOnPage = 3, kCardRowsOnPage = 3;
constexpr int kCardsPerPage = kCardColumnsOnPage * kCardRowsOnPage;

constexpr ScreenButton kEarlierPageButton = {14, 196, 144, 0, 64, 64};
constexpr ScreenButton kLaterPageButton = {562, 196, 208, 0, 64, 64};
constexpr ScreenButton kBackToBoardButton = {582, 10, 48, 0, 48, 48};
constexpr ScreenButton kTakeCardOffButton = {296, 414, 96, 0, 48, 48};

// What the deck asks the screen to do.
enum class DeckAsk { nothing, pageTurned, layCard, takeCardOff, close };

typedef KeyTest DeckKeyTest;

struct DeckView {
    bool open = false;
    int highlighted = 0;  // the card Return lays; its page is the one on show
    FreshKeys keys;
    // Where the pointer was last frame: a card under it is highlighted only when it moves,
    // so a resting pointer leaves the keys in charge.
    bool pointerSeen = false;
    short pointerX = 0, pointerY = 0;
};

// Opens the deck with the board's own card highlighted (or the first). The keys down now
// (the ones that opened it) act only once they have come up.
void openDeck(DeckView &view, int cardOnBoard, DeckKeyTest keyDown = KInput::isPressed);

// This frame's keys: moves the highlight, and says what else they ask for.
DeckAsk deckKeys(DeckView &view, int cardCount, DeckKeyTest keyDown = KInput::isPressed);

// The card on show at (x, y), or -1.
int cardAtPoint(const DeckView &view, int cardCount, short x, short y);

// Draws the deck; cardOnBoard (or -1) is marked with a star.
void drawDeck(const GlowPictures &pictures, const std::vector<DeckCard> &deck, const DeckView &view,
              int cardOnBoard);

// The pointer: a card it moves onto is highlighted; buttons and cards answer a press that
// starts on them in this frame (pressStarted), after its release.
DeckAsk deckPointer(const GlowPictures &pictures, DeckView &view, int cardCount, bool boardHasCard, short x,
                    short y, bool pressStarted);
