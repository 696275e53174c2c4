/*
 * Plays the game from outside through a GameSession, with pointer moves, clicks and keys at fixed
 * game coordinates. Functions that change screen act first and then poll until a known stretch of
 * the new background matches, and their bool says whether it appeared. A caller should check that
 * before using the new screen, since the clicks themselves do not look at what is showing. Saved
 * boards and monster catalogues are decoded here too, to compare with what was played.
 */
#include "PlayDriver.h"

#include "MonsterCatalogue.h"
#include "TestSupport.h"

namespace testsupport {

// The extern declarations in the header give these constants external linkage; without them a
// const here would be private to this file.
const int kSoundRailY = 147, kMusicRailY = 223;
const int kFullScreenBoxX = 330, kFullScreenBoxY = 272;

namespace {

const int kPaletteY = 425;
const int kOptionsX = 315, kOptionsY = 450;  // the menu's options area
const int kBackX = 600, kBackY = 450;        // the options screen's way back

std::string dataFile(const std::string &name) { return std::string(ZIMZAM_DATA_DIR) + "/" + name; }

// Width and height from a TGA file's header.
void tgaSize(const std::string &name, int &width, int &height) {
    // Both numbers are little-endian: bytes 0x2C 0x01 mean 300. A file shorter than the 18-byte
    // header leaves 0 x 0, and clickMenuButton then clicks the corner it was given.
    std::vector<uint8_t> b = readBytes(dataFile(name));
    width = height = 0;
    if (b.size() < 18) return;
    width = b[12] | b[13] << 8;
    height = b[14] | b[15] << 8;
}

// The menu's picture buttons bob 16 pixels about their resting place; their middle is
// always on them.
void clickMenuButton(GameSession &game, const std::string &picture, int left, int top) {
    int width, height;
    tgaSize(picture, width, height);
    game.click(left + width / 2, top + height / 2);
}

// The stretch is compared at the same coordinates in the picture and on the screen, so it suits
// backgrounds drawn from the top-left corner.
bool showing(GameSession &game, const std::string &picture, int x, int y, int width, int height) {
    return game.waitUntil([&] { return game.regionMatch(picture, x, y, width, height, x, y) > 0.85; });
}

// The meadow at the bottom left of the menu lies clear of the bobbing buttons.
bool menuShowing(GameSession &game) { return game.regionMatch("gfx/zimzam.bmp", 0, 400, 200, 80, 0, 400) > 0.85; }

}  // namespace

// Holes are 16 pixels apart and the 8 aims at the middle: column 0 is at x = 78, column 1 at 94.
int holeX(int column) { return 70 + 16 * column + 8; }
int holeY(int row) { return 37 + 16 * row + 8; }

void tap(GameSession &game, int x, int y) {
    game.moveTo(x, y);
    game.press();
    GameSession::sleepMs(400);
    game.release();
    GameSession::sleepMs(100);
}

void pickPen(GameSession &game, int pen) {
    // Indexed straight by pen, which must be 0 to 10.
    const int middle[11] = {103, 129, 154, 177, 199, 223, 247, 271, 294, 319, 351};
    tap(game, middle[pen], kPaletteY);
}

void paintRow(GameSession &game, int row, int fromColumn, int toColumn) {
    game.moveTo(holeX(fromColumn), holeY(row));
    game.press();
    GameSession::sleepMs(100);
    GameArea where = game.area();
    // Half a hole at a time, in either direction. From column 2 to 4 the pointer visits 110, 118,
    // 126, 134 and 142; the distance is a multiple of 16, so the last move lands exactly on the
    // last hole.
    int step = fromColumn <= toColumn ? 8 : -8;
    for (int x = holeX(fromColumn); step > 0 ? x <= holeX(toColumn) : x >= holeX(toColumn); x += step) {
        game.moveQuickly(where, x, holeY(row));
        GameSession::sleepMs(60);
    }
    game.release();
}

int32_t savedHole(const std::vector<uint8_t> &boards, int board, int column, int row) {
    // Boards are 21 rows of 32 four-byte values, most significant byte first. Board 1, row 0,
    // column 2 starts at 4 * (21 * 32 + 2) = 2696.
    size_t o = 4 * ((size_t(board) * 21 + row) * 32 + column);
    if (boards.size() < o + 4) return -999;
    return int32_t(uint32_t(boards[o]) << 24 | uint32_t(boards[o + 1]) << 16 | uint32_t(boards[o + 2]) << 8 |
                   uint32_t(boards[o + 3]));
}

bool waitForMenu(GameSession &game, int timeoutMs) {
    return game.waitUntil([&] { return menuShowing(game); }, timeoutMs);
}

bool openGlowScreen(GameSession &game) {
    clickMenuButton(game, "gfx/bttwinkla.tga", 35, 80);
    if (!showing(game, "gfx/twinklaback.tga", 380, 450, 120, 30)) return false;
    game.moveTo(600, 200);
    return true;
}

void clickMonsterButton(GameSession &game) { clickMenuButton(game, "gfx/btmonster.tga", 370, 92); }

bool waitForMonsterScreen(GameSession &game) {
    // The floor below the stage, between the bottom buttons and the bin, is plain background.
    return showing(game, "gfx/wonkyback.bmp", 380, 410, 180, 60);
}

bool openMonsterScreen(GameSession &game) {
    clickMonsterButton(game);
    return waitForMonsterScreen(game);
}

bool openOptions(GameSession &game) {
    game.click(kOptionsX, kOptionsY);
    return showing(game, "gfx/options.bmp", 0, 0, 280, 100);
}

bool escapeToMenu(GameSession &game) {
    game.moveTo(320, 20);
    game.key("Escape");
    return waitForMenu(game, 30000);
}

bool optionsBackToMenu(GameSession &game) {
    game.click(kBackX, kBackY);
    game.moveTo(320, 20);
    return waitForMenu(game, 30000);
}

// The reader's results are picked up from allParts, so they are copied out here before another
// catalogue is read. Record 0 is skipped, as are records without a positive id, and number is the
// index of the record rather than its id.
std::vector<PanelPart> panelParts(int monster) {
    // Read as the game reads it.
    readMonsterParts(dataFile("monstre" + std::to_string(monster) + ".ini").c_str());
    std::vector<PanelPart> parts;
    for (int i = 1; i < kPartRecords; i++) {
        const MonsterPart &p = allParts[i];
        if (p.id > 0) parts.push_back({i, p.dx, p.dy, p.x2 - p.x1, p.y2 - p.y1});
    }
    return parts;
}

// The same half size is added at both ends, so its rounding cancels out: a part 25 wide is held 12
// pixels in and let go 12 pixels right of x.
void placePart(GameSession &game, const PanelPart &part, int x, int y, int holdMs) {
    game.drag(part.panelX + part.width / 2, part.panelY + part.height / 2, x + part.width / 2, y + part.height / 2, 8,
              holdMs);
}

}  // namespace testsupport
