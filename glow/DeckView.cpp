/*
 * Lays out, draws and steers the deck around one number, the highlighted card, which also decides
 * the page on show. Keys and pointer move the highlight in the view themselves and return a
 * DeckAsk for what the caller has to do, such as laying the card or closing the deck. openDeck
 * must come first, as it sets the tab stops and holds back keys already down. deckPointer draws
 * the buttons while serving them, so it belongs after drawDeck, whose backdrop would cover them.
 */
#include "DeckView.h"

#include <algorithm>

#include "ButtonRelease.h"
#include "CardSheet.h"
#include "KGraphic.h"
#include "TabStops.h"

// Three cards across take 3 * 144 + 2 * 8 = 448 pixels, which leaves 96 on both sides of a 640
// pixel screen. Three rows end at 62 + 3 * 100 + 2 * 14 = 390, just above the page marks.
static const int kFirstCardX = 96, kFirstCardY = 62, kCardGapX = 8, kCardGapY = 14;
static const int kPageMarksY = 396;

static int pageOf(int card) { return card / kCardsPerPage; }

// Slots run along the rows: slot 5 is column 2 of row 1, at x = 96 + 2 * 152 = 400 and y = 62 +
// 114 = 176.
static void cardPlace(int slot, int &x, int &y) {
    x = kFirstCardX + (slot % kCardColumnsOnPage) * (kCardTileWidth + kCardGapX);
    y = kFirstCardY + (slot / kCardColumnsOnPage) * (kCardTileHeight + kCardGapY);
}

// Tab takes the keyboard's pointer to each card of the page, then the arrows, the button
// that takes the card off, and back to the board.
static void setDeckTabStops() {
    TabStops stops;
    // All nine slots get a stop even if the page has fewer cards, because the stops are set once
    // on opening and not when pages turn.
    for (int slot = 0; slot < kCardsPerPage; slot++) {
        int x, y;
        cardPlace(slot, x, y);
        stops.add(x + kCardTileWidth / 2, y + kCardTileHeight / 2);
    }
    for (const ScreenButton &b : {kEarlierPageButton, kLaterPageButton, kTakeCardOffButton, kBackToBoardButton})
        stops.add(b);
    stops.use();
}

void openDeck(DeckView &view, int cardOnBoard, DeckKeyTest keyDown) {
    setDeckTabStops();
    view.open = true;
    // A board without a card passes -1, which becomes the first card.
    view.highlighted = std::max(cardOnBoard, 0);
    view.pointerSeen = false;
    holdKeysDownNow(view.keys, keyDown);
}

DeckAsk deckKeys(DeckView &view, int cardCount, DeckKeyTest keyDown) {
    // Every key is looked at each frame, so that one held down acts only once.
    const struct {
        EKeyboardLayout key;
        int move;
    } moves[] = {{K_KEY_LEFT, -1},
                 {K_KEY_RIGHT, 1},
                 {K_KEY_UP, -kCardColumnsOnPage},
                 {K_KEY_DOWN, kCardColumnsOnPage},
                 {K_KEY_PAGEUP, -kCardsPerPage},
                 {K_KEY_PAGEDOWN, kCardsPerPage}};
    // Moves add up, so left and right pressed in the same frame cancel out. Home and End come
    // after them and override them.
    int card = view.highlighted;
    for (const auto &m : moves)
        if (freshPress(view.keys, m.key, keyDown)) card += m.move;
    if (freshPress(view.keys, K_KEY_HOME, keyDown)) card = 0;
    if (freshPress(view.keys, K_KEY_END, keyDown)) card = cardCount - 1;
    // The upper limit is applied first and 0 last, so an empty deck gives 0 and not -1. In a deck
    // of 9, Down from card 7 gives 10, which becomes 8.
    view.highlighted = std::max(0, std::min(card, cardCount - 1));

    // All three are read before any return, so none misses a frame. When several are pressed,
    // closing wins over taking off, and taking off over laying.
    bool lay = freshPress(view.keys, K_KEY_RETURN, keyDown);
    bool takeOff = freshPress(view.keys, K_KEY_DELETE, keyDown);
    bool close = freshPress(view.keys, K_KEY_ESCAPE, keyDown);
    if (close) return DeckAsk::close;
    if (takeOff) return DeckAsk::takeCardOff;
    if (lay && cardCount > 0) return DeckAsk::layCard;
    return DeckAsk::nothing;
}

int cardAtPoint(const DeckView &view, int cardCount, short x, short y) {
    // With card 13 highlighted, page 1 is on show and its first card is 9.
    int first = pageOf(view.highlighted) * kCardsPerPage;
    for (int slot = 0; slot < kCardsPerPage && first + slot < cardCount; slot++) {
        int cx, cy;
        cardPlace(slot, cx, cy);
        // The right and bottom edges are left out, and a point in the gap between cards hits none.
        if (x >= cx && x < cx + kCardTileWidth && y >= cy && y < cy + kCardTileHeight) return first + slot;
    }
    return -1;
}

static void drawCard(const GlowPictures &pictures, const PatternCard &card, int x, int y) {
    KGraphic *sheet = pictures.cardSheet;
    sheet->blitAlphaRect(kCardTileSheetX, kCardTileSheetY, kCardTileSheetX + kCardTileWidth,
                         kCardTileSheetY + kCardTileHeight, short(x), short(y));
    // The holes fill the tile inside its inset: 32 * 4 + 2 * 8 = 144 wide and 21 * 4 + 2 * 8 = 100
    // high.
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) {
            int colour = card.holes[r][c];
            if (!holeShowsPeg(colour)) continue;
            // The small pegs lie side by side on the sheet in colour order: colour 3 starts at 304
            // + 3 * 6 = 322.
            float sx = float(kSmallPegSheetX + kSmallPegStep * colour);
            sheet->blitAlphaRect(sx, kSmallPegSheetY, sx + kSmallPegSize, kSmallPegSheetY + kSmallPegSize,
                                 short(x + kCardTileInset + kCardHoleStep * c),
                                 short(y + kCardTileInset + kCardHoleStep * r));
        }
}

// One small ghost per page, the page on show as a lit peg.
static void drawPageMarks(const GlowPictures &pictures, int pages, int pageOnShow) {
    // Centres the row on x = 320: three pages take 66 pixels and start at 287. The 3 added below
    // centres a 16 pixel mark in its 22 pixel step.
    const int step = 22, left = 320 - (pages * step) / 2;
    for (int p = 0; p < pages; p++) {
        short x = short(left + p * step + 3), y = kPageMarksY;
        if (p == pageOnShow)
            pictures.pens[4]->blitAlphaRect(0, 0, 16, 16, x, y);
        else
            pictures.cardSheet->blitAlphaRect(16 * 9, kGhostSheetY, 16 * 9 + 16, kGhostSheetY + 16, x, y);
    }
}

void drawDeck(const GlowPictures &pictures, const std::vector<DeckCard> &deck, const DeckView &view,
              int cardOnBoard) {
    KGraphic *sheet = pictures.cardSheet;
    pictures.deckBackdrop->blitRect(0, 0, 640, 480, 0, 0);
    const int count = int(deck.size()), page = pageOf(view.highlighted), first = page * kCardsPerPage;
    for (int slot = 0; slot < kCardsPerPage && first + slot < count; slot++) {
        int x, y;
        cardPlace(slot, x, y);
        // Drawn before the card, so that the card's picture lies on top of the glow.
        if (first + slot == view.highlighted) {
            const int m = kCardHighlightMargin;
            sheet->blitAlphaRect(kCardHighlightSheetX, kCardHighlightSheetY, kCardHighlightSheetX + kCardTileWidth + 2 * m,
                                 kCardHighlightSheetY + kCardTileHeight + 2 * m, short(x - m), short(y - m));
        }
        drawCard(pictures, deck[first + slot].card, x, y);
        // The board's own card wears a sparkle in its corner.
        if (first + slot == cardOnBoard)
            sheet->blitAlphaRect(kSparkleSheetX, kSparkleSheetY, kSparkleSheetX + kSparkleSize,
                                 kSparkleSheetY + kSparkleSize, short(x + kCardTileWidth - 24), short(y - 10));
    }
    // Rounds up, so a part-filled page counts: 18 cards make 2 pages, 19 make 3.
    const int pages = (count + kCardsPerPage - 1) / kCardsPerPage;
    if (pages > 1) drawPageMarks(pictures, pages, page);
}

static void turnPage(DeckView &view, int cardCount, int pages) {
    // Keeps the same slot on the new page where it can: in a deck of 12, going on from card 7
    // gives 16, which is cut to the last card, 11.
    int card = view.highlighted + pages * kCardsPerPage;
    if (card >= cardCount) card = cardCount - 1;
    if (card < 0) card = 0;
    view.highlighted = card;
}

DeckAsk deckPointer(const GlowPictures &pictures, DeckView &view, int cardCount, bool boardHasCard, short x,
                    short y, bool pressStarted) {
    const int page = pageOf(view.highlighted), lastPage = pageOf(std::max(cardCount - 1, 0));
    // The buttons draw themselves every frame; a press counts only if it started on them.
    bool earlier = serveScreenButton(pictures.cardSheet, kEarlierPageButton, page > 0);
    bool later = serveScreenButton(pictures.cardSheet, kLaterPageButton, page < lastPage);
    bool takeOff = serveScreenButton(pictures.cardSheet, kTakeCardOffButton, boardHasCard);
    bool back = serveScreenButton(pictures.cardSheet, kBackToBoardButton, true);
    int card = cardAtPoint(view, cardCount, x, y);
    bool moved = view.pointerSeen && (x != view.pointerX || y != view.pointerY);
    view.pointerSeen = true;
    view.pointerX = x;
    view.pointerY = y;
    // A press highlights the card even under a resting pointer. The layCard answer below depends
    // on this, as it carries no card number and the highlight tells which one was pressed.
    if (card >= 0 && (moved || pressStarted)) view.highlighted = card;
    // A press on empty background leaves here without waiting for the release.
    if (!pressStarted || !(earlier || later || takeOff || back || card >= 0)) return DeckAsk::nothing;
    // One press acts once: the screen goes on only after the release.
    waitForButtonRelease();
    // Buttons are looked at before cards, so a press that hits both acts as the button.
    if (earlier) turnPage(view, cardCount, -1);
    if (later) turnPage(view, cardCount, 1);
    if (earlier || later) return DeckAsk::pageTurned;
    if (takeOff) return DeckAsk::takeCardOff;
    if (back) return DeckAsk::close;
    // Only a card is left at this point, and it is the highlighted one.
    return DeckAsk::layCard;
}
