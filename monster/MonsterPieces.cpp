/*
 * Runs the taking, carrying, dropping and drawing of parts, all from displayMonster once a frame.
 * inHand holds the number of the carried part, and decalX and decalY the distance from the pointer
 * to its top-left corner. A part comes from the panel or from an entry of the current monster; on
 * release it goes into the lowest free entry or vanishes. The order within the frame matters:
 * release first, then the panel, then the placed parts, and the carried part on top.
 */
#include "MonsterPieces.h"

#include <cstdint>

#include "BuiltMonsters.h"
#include "KGraphic.h"
#include "KInput.h"
#include "MonsterCatalogue.h"
#include "MonsterCloud.h"

static const int kPanelRight = 250;  // everything left of it is the parts panel
static const int kBinLeft = 465, kBinTop = 425;
static const float kPanelZoom = 1.2f;

// Wide arithmetic: sizes and positions come from files and may be anything.
static bool holdsStrictly(int64_t left, int64_t top, int64_t width, int64_t height, int x, int y) {
    return left < x && x < left + width && top < y && y < top + height;
}

// Widened before subtracting: x2 = 2000000000 and x1 = -2000000000 give 4000000000, which 32 bits
// cannot hold.
static int64_t partWidth(const MonsterPart &p) { return int64_t(p.x2) - p.x1; }
static int64_t partHeight(const MonsterPart &p) { return int64_t(p.y2) - p.y1; }

// Stored positions are used as signed 16-bit screen values, where they are drawn.
static short screenValue(int64_t v) { return static_cast<short>(v); }

// Sums of file values are kept as the 32-bit integers the table holds.
static int32_t wrap32(int64_t v) { return static_cast<int32_t>(v); }

static void drawPart(const MonsterPart &p, int x, int y) {
    surf_monster->blitAlphaRect(p.x1, p.y1, p.x2, p.y2, static_cast<short>(x), static_cast<short>(y));
}

// The bin's edges count as inside, and the panel takes any height: (249, 10) and (465, 425)
// discard, (250, 10) does not.
bool isDiscardZone(int x, int y) {
    return x < kPanelRight || (kBinLeft <= x && x <= 640 && kBinTop <= y && y <= 480);
}

// Gives 0 when nothing is hit. A record of no width or height is never hit, because the pointer
// must lie strictly between its edges.
int panelRecordAt(int x, int y) {
    for (int r = 1; r < kPartRecords; r++) {
        const MonsterPart &p = allParts[r];
        if (holdsStrictly(p.dx, p.dy, partWidth(p), partHeight(p), x, y)) return r;
    }
    return 0;
}

// Where parts overlap, the lowest entry wins. The position is narrowed as in drawing, so a part is
// hit where it is seen.
int placedEntryAt(int monster, int x, int y) {
    for (int e = 1; e < kMonsterEntries; e++) {
        const PlacedPart &entry = allMonsters[monster][e];
        if (!holdsPart(entry)) continue;
        const MonsterPart &p = allParts[entry.part];
        if (holdsStrictly(screenValue(entry.x), screenValue(entry.y), partWidth(p), partHeight(p), x, y))
            return e;
    }
    return 0;
}

void dropPieceAt(long part, int x, int y) {
    if (isDiscardZone(x, y)) {
        // No entry is written and inHand is left as it is; displayMonster empties the hand
        // afterwards.
        if (inHand != -1) doCloud(x, y);
        return;
    }
    // With nothing carried this marks the lowest free entry free again, which changes
    // nothing on the screen. A full monster swallows the part without a cloud.
    int e = lowestFreeEntry(currentAlien);
    if (e == 0) return;
    // A part at x = 300 taken with the pointer at 310 has decalX = -10, so dropping it at 400
    // stores 390.
    allMonsters[currentAlien][e] = {static_cast<int32_t>(part), wrap32(int64_t(x) + decalX),
                                    wrap32(int64_t(y) + decalY)};
    inHand = -1;
}

void dropPiece(long part) {
    dropPieceAt(part, KInput::getMouseX(), KInput::getMouseY());
}

void drawBackdrop() {
    if (surf_monster)
        surf_monster->blitAlphaRect(monstreX1, monstreY1, monstreX2, monstreY2, screenValue(monstreX1),
                                    screenValue(monstreY1));
}

static void drawShelf() {
    // An empty or inverted rectangle is no shelf, which covers the catalogue that leaves all four
    // values 0.
    if (surf_monster && shelfX2 > shelfX1 && shelfY2 > shelfY1)
        surf_monster->blitAlphaRect(shelfX1, shelfY1, shelfX2, shelfY2, 0, 0);
}

void drawPlacedParts() {
    const PlacedPart *monster = allMonsters[currentAlien];
    if (!surf_monster) return;
    // Drawn in entry order, so a higher entry lies over a lower one.
    for (int e = 1; e < kMonsterEntries; e++)
        if (holdsPart(monster[e]))
            drawPart(allParts[monster[e].part], screenValue(monster[e].x), screenValue(monster[e].y));
}

void drawPieces() {
    drawPlacedParts();

    // The hand must be empty, so a part just taken from the panel is not swapped for a placed one
    // in the same frame.
    if (KInput::getLeftButtonState() && inHand <= 0) {
        int x = KInput::getMouseX(), y = KInput::getMouseY();
        int e = placedEntryAt(currentAlien, x, y);
        if (e == 0) return;
        PlacedPart &entry = allMonsters[currentAlien][e];
        inHand = entry.part;
        // The entry becomes free but keeps its position, which the two offsets below still need.
        entry.part = -1;
        KInput::holdPress();
        decalX = wrap32(int64_t(screenValue(entry.x)) - x);
        decalY = wrap32(int64_t(screenValue(entry.y)) - y);
    }
}

void displayMonster(bool forPrint) {
    int x = KInput::getMouseX(), y = KInput::getMouseY();
    bool down = KInput::getLeftButtonState();

    if (!down) {
        // Runs on every frame with the button up, even with nothing carried. The hand is emptied
        // only afterwards, because dropPiece reads inHand to decide on the cloud.
        dropPiece(inHand);
        inHand = -1;
    }
    // For a print the button counts as up here, so the panel gives no part and no carried part is
    // drawn.
    if (forPrint) down = false;

    for (MonsterPart &p : allParts) p.highlighted = 0;

    // The first record under the pointer wins, even an inactive one that cannot be taken.
    if (inHand <= 0) {
        int r = panelRecordAt(x, y);
        if (r != 0) {
            MonsterPart &p = allParts[r];
            p.highlighted = 1;
            if (down && p.id > 0) {
                // The record number is carried, not the part's id, because allParts is indexed by
                // it. The panel keeps its part, so the same one can be taken again.
                inHand = r;
                KInput::holdPress();
                decalX = wrap32(int64_t(p.dx) - x);
                decalY = wrap32(int64_t(p.dy) - y);
            }
        }
    }

    if (forPrint) {
        KGraphic::setClearColor(1, 1, 1, 1);
        KGraphic::setWorldView(0, 0, 0, 0, true);
        KGraphic::setDefaultWorldView();
    }

    drawBackdrop();
    if (surf_monster && !forPrint) {
        drawShelf();
        for (int r = 1; r < kPartRecords; r++) {
            const MonsterPart &p = allParts[r];
            if (p.id <= 0) continue;
            if (p.highlighted)
                surf_monster->blitAlphaRectFx(p.x1, p.y1, p.x2, p.y2, screenValue(p.dx), screenValue(p.dy), 0,
                                              kPanelZoom, 1.0f);
            else
                drawPart(p, screenValue(p.dx), screenValue(p.dy));
        }
    }

    drawPieces();

    // The number is checked because inHand is -1 when nothing is carried and would index outside
    // the table.
    if (down && isPartNumber(inHand) && surf_monster)
        drawPart(allParts[inHand], screenValue(int64_t(x) + decalX), screenValue(int64_t(y) + decalY));
}
