// Broken and hostile files dropped into the home folder or into the package: the real
// game must carry on soundly and keep the child's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "GameSession.h"
#include "PlayDriver.h"
#include "SoundFiles.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

void putInt(std::vector<uint8_t> &bytes, size_t offset, int32_t value) {
    if (bytes.size() < offset + 4) bytes.resize(offset + 4, 0);
    for (int i = 0; i < 4; i++) bytes[offset + i] = uint8_t(uint32_t(value) >> (24 - 8 * i));
}

int32_t getInt(const std::vector<uint8_t> &bytes, size_t offset) {
    return int32_t(uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
                   uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]));
}

size_t holeOffset(int board, int column, int row) { return 4 * ((size_t(board) * 21 + row) * 32 + column); }
size_t entryOffset(int monster, int entry) { return 6000 * size_t(monster) + 12 * size_t(entry); }

// The boards as the game holds them once it has read a file: empty holes, then the file.
std::vector<uint8_t> emptyBoards() {
    std::vector<uint8_t> bytes(26880);
    for (size_t o = 0; o < bytes.size(); o += 4) putInt(bytes, o, 10);
    return bytes;
}

void putEntry(std::vector<uint8_t> &bytes, int monster, int entry, int32_t part, int32_t x, int32_t y) {
    putInt(bytes, entryOffset(monster, entry), part);
    putInt(bytes, entryOffset(monster, entry) + 4, x);
    putInt(bytes, entryOffset(monster, entry) + 8, y);
}

// Every entry but the given ones (monster, entry) is free: no part landed anywhere else.
void expectNoOtherParts(const std::vector<uint8_t> &monsters, const std::vector<std::pair<int, int>> &placed) {
    for (int m = 0; m < 20; m++)
        for (int e = 0; e < 500; e++) {
            if (std::find(placed.begin(), placed.end(), std::make_pair(m, e)) != placed.end()) continue;
            EXPECT_LE(getInt(monsters, entryOffset(m, e)), 0) << "a part on monster " << m << " entry " << e;
        }
}

void cutFile(const std::string &path, double keep) {
    std::vector<uint8_t> bytes = readBytes(path);
    bytes.resize(size_t(bytes.size() * keep));
    writeBytes(path, bytes);
}

void writeText(const std::string &path, const std::string &text) { writeBytes(path, std::vector<uint8_t>(text.begin(), text.end())); }

}  // namespace

// A boards file of the wrong size holding -1, 11 and 2^31-1; a monsters file with part 9999
// and positions of -2^31 and 2^31-1; an empty preference file.
TEST(BadFiles, StrangeSavedFilesInTheHomeFolder) {
    GameOptions options;
    options.preferences = {};
    GameSession game(options);
    writeBytes(game.homeFile("zimzam.prf"), {});

    // Two boards and six bytes more, ending inside a hole.
    std::vector<uint8_t> boards = emptyBoards();
    boards.resize(2 * 2688 + 6);
    putInt(boards, holeOffset(0, 3, 3), -1);
    putInt(boards, holeOffset(0, 4, 3), 11);
    putInt(boards, holeOffset(0, 5, 3), INT_MAX);
    putInt(boards, holeOffset(0, 6, 3), 2);
    putInt(boards, holeOffset(2, 0, 0), 7);
    boards[holeOffset(2, 1, 0)] = boards[holeOffset(2, 1, 0) + 1] = 0;
    writeBytes(game.homeFile("twinkla.dat"), boards);

    std::vector<uint8_t> monsters(120000, 0);
    putEntry(monsters, 1, 1, 9999, 300, 200);
    putEntry(monsters, 1, 2, 1, INT_MIN, INT_MAX);
    putEntry(monsters, 1, 3, 2, INT_MAX, INT_MIN);
    writeBytes(game.homeFile("wonkymon.dat"), monsters);

    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game)) << "the menu never showed";
    EXPECT_TRUE(game.isFullScreen()) << "an empty preference file means the defaults";

    ASSERT_TRUE(openGlowScreen(game));
    game.moveTo(600, 200);
    GameSession::sleepMs(500);
    Screenshot shot = game.grab();
    Rgb empty = shot.game(holeX(20), holeY(3));
    for (int c = 3; c <= 5; c++) {
        Rgb seen = shot.game(holeX(c), holeY(3));
        EXPECT_TRUE(std::abs(seen.r - empty.r) <= 24 && std::abs(seen.g - empty.g) <= 24 &&
                    std::abs(seen.b - empty.b) <= 24)
            << "the strange hole " << c << " is not shown empty";
    }
    pickPen(game, 5);
    tap(game, holeX(10), holeY(10));
    ASSERT_TRUE(escapeToMenu(game));

    // What the file held, the rest of the boards empty, and the new peg.
    std::vector<uint8_t> wantBoards = emptyBoards();
    std::copy(boards.begin(), boards.end(), wantBoards.begin());
    putInt(wantBoards, holeOffset(2, 1, 0), 10);
    putInt(wantBoards, holeOffset(0, 10, 10), 5);
    std::vector<uint8_t> savedBoards = readBytes(game.homeFile("twinkla.dat"));
    EXPECT_EQ(savedBoards, wantBoards) << firstDifference(savedBoards, wantBoards);

    ASSERT_TRUE(openMonsterScreen(game));
    std::vector<PanelPart> parts = panelParts(1);
    ASSERT_FALSE(parts.empty());
    // The strange parts are drawn over the top-left of the panel: a press the game saw only
    // once the drag had left the panel part would take one of them up. Let the screen's
    // first frames pass before pressing, and hold the press still for longer than a drag
    // usually does: under the sanitizers a frame now and then takes longer than its wait.
    GameSession::sleepMs(500);
    placePart(game, parts[0], 450, 90, 1000);
    ASSERT_TRUE(escapeToMenu(game));
    // The entry of part 9999 counts as free and takes the new part; the others are kept
    // whole. Where the part lands is not the point here (full screen scales the pointer, and
    // a slow frame may see the press after the drag has begun), only that it is near.
    std::vector<uint8_t> saved = readBytes(game.homeFile("wonkymon.dat"));
    ASSERT_EQ(saved.size(), 120000u);
    EXPECT_EQ(getInt(saved, entryOffset(1, 1)), parts[0].number);
    EXPECT_NEAR(getInt(saved, entryOffset(1, 1) + 4), 450, 24);
    EXPECT_NEAR(getInt(saved, entryOffset(1, 1) + 8), 90, 24);
    EXPECT_TRUE(std::equal(monsters.begin() + entryOffset(1, 2), monsters.begin() + entryOffset(1, 4),
                           saved.begin() + entryOffset(1, 2)))
        << "entries 1 to 3 now hold parts " << getInt(saved, entryOffset(1, 1)) << ", "
        << getInt(saved, entryOffset(1, 2)) << ", " << getInt(saved, entryOffset(1, 3));
    expectNoOtherParts(saved, {{1, 1}, {1, 2}, {1, 3}});

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(300, 280, 1, 0));
}

// A copy of the package with a catalogue of 25 monsters and negative coordinates, cut
// sounds and music, a picture cut in half; and a preference file of 1 MB.
TEST(BadFiles, BrokenPackageAndAHugePreferenceFile) {
    TempDir copy;
    std::string package = copy.file("Zimzam");
    std::filesystem::copy(ZIMZAM_PACKAGE_DIR, package, std::filesystem::copy_options::recursive);
    std::string data = package + "/Contents/Resources/data";
    writeText(data + "/monstercount.ini", "[DATA]\nMAXMONSTER=25\n");
    writeText(data + "/monstre2.ini",
              "[MONSTER]\nx1=-100\ny1=-50\nx2=300\ny2=200\n[DATA]\n"
              "e1id=1\ne1x1=-20\ne1y1=-20\ne1x2=60\ne1y2=60\ne1dx=-10\ne1dy=-10\nactive1=1\n"
              "e2id=2\ne2x1=-5\ne2y1=0\ne2x2=40\ne2y2=-30\ne2dx=20\ne2dy=200\nactive2=1\n");
    // Monster 19 is a copy of monster 1 with a picture of its own.
    std::filesystem::copy_file(data + "/monstre1.ini", data + "/monstre19.ini");
    std::filesystem::copy_file(data + "/gfx/monstre1.tga", data + "/gfx/monstre19.tga");
    cutFile(data + "/gfx/monstre1.tga", 0.5);
    cutFile(data + "/audio/click.ogg", 0.5);
    cutFile(data + "/audio/musicintro.ogg", 0.1);
    // A WAV cut short where a sample should be.
    std::vector<uint8_t> wav = makeWav(1, 22050, 16, std::vector<uint8_t>(4000, 0x40));
    wav.resize(wav.size() / 3);
    writeBytes(data + "/audio/clear.ogg", wav);

    GameOptions options;
    options.package = package;
    options.preferences = preferenceBytes(200, 150, 0, 0);
    options.preferences.resize(1 << 20, 0xEE);
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game)) << "the menu never showed";

    // The cut picture of monster 1 is reported in a message box, as is every picture that
    // cannot be read; once it is answered, the game plays on.
    clickMonsterButton(game);
    ASSERT_TRUE(game.answerMessageBox()) << "no message about the cut picture";
    ASSERT_TRUE(waitForMonsterScreen(game));
    std::vector<PanelPart> parts = panelParts(1);
    ASSERT_FALSE(parts.empty());
    placePart(game, parts[0], 450, 90);

    // Before monster 1 comes the last monster there is room for, 19, not 25. Its Clear
    // plays the broken sound.
    game.key("Left");
    GameSession::sleepMs(500);
    placePart(game, parts[0], 280, 240);
    tap(game, 235, 450);
    placePart(game, parts[0], 300, 250);
    // Monster 1 again with its message, then monster 2 with its negative coordinates.
    game.key("Right");
    ASSERT_TRUE(game.answerMessageBox());
    game.key("Right");
    GameSession::sleepMs(500);
    game.moveTo(30, 30);
    game.moveTo(40, 210);
    ASSERT_TRUE(escapeToMenu(game));

    std::vector<uint8_t> saved = readBytes(game.homeFile("wonkymon.dat"));
    ASSERT_EQ(saved.size(), 120000u);
    for (auto [monster, x, y] : {std::array<int, 3>{1, 450, 90}, std::array<int, 3>{19, 300, 250}}) {
        EXPECT_EQ(getInt(saved, entryOffset(monster, 1)), parts[0].number) << "monster " << monster;
        EXPECT_EQ(getInt(saved, entryOffset(monster, 1) + 4), x) << "monster " << monster;
        EXPECT_EQ(getInt(saved, entryOffset(monster, 1) + 8), y) << "monster " << monster;
    }
    expectNoOtherParts(saved, {{1, 1}, {19, 1}});

    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(readBytes(game.homeFile("zimzam.prf")), preferenceBytes(200, 150, 0, 0));
}
