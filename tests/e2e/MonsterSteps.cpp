#include "MonsterSteps.h"

#include <gtest/gtest.h>

#include "BuiltMonsters.h"
#include "MonsterFile.h"

namespace monstersteps {

std::string dataFile(const std::string &name) { return std::string(ZIMZAM_DATA_DIR) + "/" + name; }

int monsterCount() { return readMonsterCount(dataFile("monstercount.ini").c_str()); }

// The package's catalogue of one monster, as the screen reads it.
std::vector<MonsterPart> catalogue(int monster) {
    readMonsterParts(dataFile("monstre" + std::to_string(monster) + ".ini").c_str());
    return std::vector<MonsterPart>(allParts, allParts + kPartRecords);
}

// The active parts of a catalogue, by part number.
std::vector<int> activeParts(const std::vector<MonsterPart> &parts) {
    std::vector<int> numbers;
    for (int i = 1; i < kPartRecords; i++)
        if (parts[i].id > 0) numbers.push_back(i);
    return numbers;
}

// Width and height from a TGA file's header.
static Point tgaSize(const std::string &name) {
    std::vector<uint8_t> b = testsupport::readBytes(dataFile(name));
    if (b.size() < 18) return {0, 0};
    return {b[12] | (b[13] << 8), b[14] | (b[15] << 8)};
}

// From the start of the game to the monster screen, through the menu's monster button.
void enterMonsterScreen(GameSession &game) {
    ASSERT_TRUE(game.waitForWindow());
    // The meadow at the bottom left of the menu lies clear of the bobbing buttons.
    ASSERT_TRUE(game.waitUntil([&] { return game.regionMatch("gfx/zimzam.bmp", 0, 400, 200, 80, 0, 400) > 0.9; },
                               60000))
        << "the menu never showed";
    // The button bobs 16 pixels either way about (370, 92): its middle is always on it.
    Point size = tgaSize("gfx/btmonster.tga");
    game.click(370 + size.x / 2, 92 + size.y / 2);
    // The floor below the stage, between the bottom buttons and the bin, is plain background.
    ASSERT_TRUE(game.waitUntil(
        [&] { return game.regionMatch("gfx/wonkyback.bmp", 380, 410, 180, 60, 380, 410) > 0.9; }))
        << "the monster screen never showed";
}

// Leaves the monster screen with Escape, then the game through its window.
void leaveAndQuit(GameSession &game) {
    game.key("Escape");
    GameSession::sleepMs(500);
    game.closeWindow();
    ASSERT_EQ(game.waitForExit(), 0);
}

// The built monsters as the saved file holds them.
void writeSavedMonsters(GameSession &game) {
    std::vector<uint8_t> file(kMonsterFileSize);
    encodeMonsters(file.data());
    testsupport::writeBytes(game.homeFile("wonkymon.dat"), file);
}

void readSavedMonsters(GameSession &game) {
    std::vector<uint8_t> file = testsupport::readBytes(game.homeFile("wonkymon.dat"));
    ASSERT_EQ(file.size(), kMonsterFileSize);
    decodeMonsters(file.data(), file.size());
}

// Every placed entry of the saved file, in entry order per monster.
std::vector<Expected> placedParts() {
    std::vector<Expected> placed;
    for (int m = 1; m < kMonsterSlots; m++)
        for (int e = 1; e < kMonsterEntries; e++)
            if (allMonsters[m][e].part > 0)
                placed.push_back({m, allMonsters[m][e].part, allMonsters[m][e].x, allMonsters[m][e].y});
    return placed;
}

void expectPlaced(const std::vector<Expected> &expected) {
    std::vector<Expected> placed = placedParts();
    ASSERT_EQ(placed.size(), expected.size());
    for (size_t i = 0; i < placed.size(); i++) {
        EXPECT_EQ(placed[i].monster, expected[i].monster) << "placed part " << i;
        EXPECT_EQ(placed[i].part, expected[i].part) << "placed part " << i;
        EXPECT_EQ(placed[i].x, expected[i].x) << "placed part " << i;
        EXPECT_EQ(placed[i].y, expected[i].y) << "placed part " << i;
    }
}

// Drags a part by its middle from the panel so that its top-left corner lands at `at`.
Expected placeFromPanel(GameSession &game, int monster, const std::vector<MonsterPart> &parts, int part,
                        Point at) {
    const MonsterPart &p = parts[part];
    int halfWidth = (p.x2 - p.x1) / 2, halfHeight = (p.y2 - p.y1) / 2;
    game.drag(p.dx + halfWidth, p.dy + halfHeight, at.x + halfWidth, at.y + halfHeight);
    GameSession::sleepMs(100);
    return {monster, part, at.x, at.y};
}

}  // namespace monstersteps
