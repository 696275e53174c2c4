// My pictures, played for real: a kept board and a kept monster brought back from the
// gallery into a sponged board and a cleared monster, as steps that undo takes back and
// that are saved as any change; a picture thrown away twice lands in the desktop's trash;
// the thumbnail made for the gallery is the desktop's own kind; files that are no
// pictures are left out without harm.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameSession.h"
#include "KPngFile.h"
#include "MonsterClearing.h"
#include "MonsterFile.h"
#include "MonsterSteps.h"
#include "PlayDriver.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const int kBoards = 10, kRows = 21, kColumns = 32, kEmpty = 10;
// Where a child's finger lands on the "My pictures" button of the glow screen.
const int kGlowGalleryX = 612, kGlowGalleryY = 204;

void ctrlKey(GameSession &game, const std::string &key) {
    game.keyDown("Control_L");
    game.key(key);
    game.keyUp("Control_L");
    GameSession::sleepMs(300);
}

std::vector<uint8_t> boardsWith(const std::vector<int> &row5Columns, int32_t pen) {
    std::vector<int32_t> holes(kBoards * kRows * kColumns, kEmpty);
    for (int c : row5Columns) holes[5 * kColumns + c] = pen;
    std::vector<uint8_t> bytes;
    for (int32_t value : holes)
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(uint32_t(value) >> shift));
    return bytes;
}

bool galleryShowing(GameSession &game) {
    // The floor at the bottom left, where the gallery draws nothing over its backdrop.
    return game.regionMatch("gfx/galleryback.tga", 0, 404, 140, 70, 0, 404) > 0.9;
}

// The parts monster 2 holds in the saved-monsters file, as (part, x, y).
std::vector<std::vector<int>> savedPartsOfMonster2(GameSession &game) {
    const std::vector<uint8_t> file = readBytes(game.homeFile("wonkymon.dat"));
    if (file.size() != kMonsterFileSize) return {{-1}};
    decodeMonsters(file.data(), file.size());
    std::vector<std::vector<int>> parts;
    for (const PlacedPart &entry : allMonsters[2])
        if (holdsPart(entry)) parts.push_back({entry.part, entry.x, entry.y});
    return parts;
}

bool fileSays(GameSession &game, const std::string &name, const std::vector<uint8_t> &bytes) {
    return game.waitUntil([&] { return readBytes(game.homeFile(name)) == bytes; }, 15000);
}

}  // namespace

TEST(MyPictures, AKeptBoardComesBackIntoTheSpongedBoardAsAStepAndAPictureThrownAwayTwiceIsInTheTrash) {
    GameSession game;
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitForMenu(game));
    ASSERT_TRUE(openGlowScreen(game));
    const std::string folder = game.homeFile("Pictures/Zimzam");
    pickPen(game, 2);
    paintRow(game, 5, 2, 8);
    const std::vector<uint8_t> painted = boardsWith({2, 3, 4, 5, 6, 7, 8}, 2), empty = boardsWith({}, 2);
    ASSERT_TRUE(fileSays(game, "twinkla.dat", painted));
    ctrlKey(game, "s");
    ASSERT_TRUE(game.waitUntil([&] { return namesIn(folder).size() == 1; }, 10000)) << "no picture kept";
    const std::string kept = namesIn(folder).front();
    // Beside it, files that are no pictures: the gallery leaves them out.
    writeBytes(folder + "/empty.png", {});
    writeBytes(folder + "/torn.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13});
    tap(game, 35, 448);  // the sponge
    ASSERT_TRUE(fileSays(game, "twinkla.dat", empty));

    // Ctrl+O, Return shows the newest picture big, Return brings it back.
    ctrlKey(game, "o");
    ASSERT_TRUE(game.waitUntil([&] { return galleryShowing(game); }, 10000)) << "My pictures never showed";
    GameSession::sleepMs(1500);
    game.saveScreenshot("my-pictures-page");
    game.key("Return");
    GameSession::sleepMs(800);
    game.saveScreenshot("my-pictures-big");
    game.key("Return");
    EXPECT_TRUE(fileSays(game, "twinkla.dat", painted)) << "the board did not come back";
    EXPECT_FALSE(galleryShowing(game));
    ctrlKey(game, "z");
    EXPECT_TRUE(fileSays(game, "twinkla.dat", empty)) << "undo did not take the picture's board back";

    // The thumbnail the gallery made is the desktop's: it names the file and its moment.
    const std::string thumbnails = game.homeFile(".cache/thumbnails/large");
    ASSERT_EQ(namesIn(thumbnails).size(), 1u) << "one thumbnail, for the one picture";
    const std::string thumbnail = thumbnails + "/" + namesIn(thumbnails).front();
    std::string uri, mtime;
    EXPECT_TRUE(KPngFile::readText(thumbnail.c_str(), "Thumb::URI", &uri));
    EXPECT_TRUE(KPngFile::readText(thumbnail.c_str(), "Thumb::MTime", &mtime));
    struct stat info;
    ASSERT_EQ(stat((folder + "/" + kept).c_str(), &info), 0);
    EXPECT_EQ(mtime, std::to_string(info.st_mtime));
    EXPECT_NE(uri.find("file://"), std::string::npos);
    EXPECT_NE(uri.find("Twinkla%20"), std::string::npos) << uri;

    // The button opens it too; Delete twice sends the picture to the trash.
    tap(game, kGlowGalleryX, kGlowGalleryY);
    ASSERT_TRUE(game.waitUntil([&] { return galleryShowing(game); }, 10000)) << "the button did not open it";
    game.key("Return");
    GameSession::sleepMs(800);
    game.key("Delete");
    GameSession::sleepMs(500);
    game.key("Delete");
    const std::string trash = game.homeFile(".local/share/Trash/files");
    EXPECT_TRUE(game.waitUntil(
        [&] {
            const std::vector<std::string> trashed = namesIn(trash);
            return trashed.size() == 1 && trashed.front() == kept;
        },
        10000))
        << "the picture is not in the trash";
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"empty.png", "torn.png"}));
    game.key("Escape");
    GameSession::sleepMs(500);
    EXPECT_TRUE(game.running());
}

TEST(MyPictures, AKeptMonsterIsRebuiltOnItsOwnSheetAsAStepThatUndoTakesBack) {
    using namespace monstersteps;
    resetMonsters();
    const std::vector<int> active = activeParts(catalogue(2));
    ASSERT_GE(active.size(), 3u);
    allMonsters[2][1] = {active[0], 390, 150};
    allMonsters[2][2] = {active[2], 411, 172};
    std::vector<uint8_t> built(kMonsterFileSize);
    encodeMonsters(built.data());
    const std::vector<std::vector<int>> builtParts = {{active[0], 390, 150}, {active[2], 411, 172}};

    GameOptions options;
    options.homeFiles = {{"wonkymon.dat", std::string(built.begin(), built.end())}};
    GameSession game(options);
    auto monster2Holds = [&](const std::vector<std::vector<int>> &parts) {
        return game.waitUntil([&] { return savedPartsOfMonster2(game) == parts; }, 15000);
    };
    ASSERT_NO_FATAL_FAILURE(enterMonsterScreen(game));
    const std::string folder = game.homeFile("Pictures/Zimzam");
    game.key("Right");  // to monster 2
    GameSession::sleepMs(500);
    ctrlKey(game, "s");
    ASSERT_TRUE(game.waitUntil([&] { return namesIn(folder).size() == 1; }, 10000)) << "no picture kept";
    tap(game, 235, 450);  // Clear
    // Back on monster 1: the picture's monster comes back on its own sheet.
    game.key("Left");
    ASSERT_TRUE(monster2Holds({}));

    ctrlKey(game, "o");
    ASSERT_TRUE(game.waitUntil([&] { return galleryShowing(game); }, 10000)) << "My pictures never showed";
    GameSession::sleepMs(1000);
    game.key("Return");
    GameSession::sleepMs(800);
    game.key("Return");
    EXPECT_TRUE(monster2Holds(builtParts)) << "the monster did not come back";
    game.saveScreenshot("my-pictures-monster-back");
    ctrlKey(game, "z");
    EXPECT_TRUE(monster2Holds({})) << "undo did not take the monster back";
}
