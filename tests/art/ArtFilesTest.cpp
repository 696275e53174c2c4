// Every picture the game loads is in the package, decodes, and has the size its screen
// relies on; the generator gives the same bytes every time.
#include "Pictures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

struct Size {
    const char *file;
    int width, height;  // exact, or the least needed when `atLeast`
    bool atLeast;
};

const Size kSizes[] = {
    {"gfx/zimzam.bmp", 640, 480, false},
    {"gfx/options.bmp", 640, 480, false},
    {"gfx/wonkyback.bmp", 640, 480, false},
    {"gfx/cloud.tga", 248, 248, false},
    {"gfx/twinklaback.tga", 640, 640, false},  // the right-hand panel is cut from rows up to 639
    {"gfx/vexologo.tga", 640, 1, true},
    {"gfx/btns.tga", 245, 175, true},            // the bin reaches x 244, the arrows y 174
    {"gfx/undobtns.tga", 96, 48, false},         // undo and redo side by side, 48 x 48 each
    {"gfx/camerabtns.tga", 96, 48, true},        // camera and printer, 48 x 48 side by side
    {"gfx/cards.tga", 320, 212, true},           // the card highlight reaches x 319, y 211
    {"gfx/deckback.tga", 640, 480, false},
    {"gfx/gallery.tga", 512, 256, false},
    {"gfx/galleryback.tga", 640, 480, false},
    {"gfx/animals.tga", 512, 512, false},
    {"gfx/whosplaying.bmp", 640, 480, false},        // sixteen 128 x 128 animals, four to a row
    {"gfx/cross.bmp", 58, 120, true},            // two marks of 60 rows, as wide as the boxes
    {"gfx/note.tga", 24, 40, true},              // as tall as the rail's band
    {"gfx/mouse.tga", 8, 8, true},
    {"gfx/bttwinkla.tga", 1, 1, true},
    {"gfx/bttwinklaon.tga", 1, 1, true},
    {"gfx/btmonster.tga", 1, 1, true},
    {"gfx/btmonsteron.tga", 1, 1, true},
};

TEST(ArtFiles, EveryPictureDecodesAtItsSize) {
    for (const Size &s : kSizes) {
        SCOPED_TRACE(s.file);
        const Picture p = readPicture(dataFile(s.file));
        ASSERT_TRUE(p.loaded());
        if (s.atLeast) {
            EXPECT_GE(p.width, s.width);
            EXPECT_GE(p.height, s.height);
        } else {
            EXPECT_EQ(p.width, s.width);
            EXPECT_EQ(p.height, s.height);
        }
    }
    for (int pen = 0; pen <= 10; ++pen) {
        const std::string name = "gfx/pen" + std::to_string(pen) + ".tga";
        SCOPED_TRACE(name);
        const Picture p = readPicture(dataFile(name));
        EXPECT_EQ(p.width, 16);
        EXPECT_EQ(p.height, 16);
    }
}

TEST(ArtFiles, SplashLogoFitsBelowItsTopAt200) {
    const Picture logo = readPicture(dataFile("gfx/vexologo.tga"));
    ASSERT_TRUE(logo.loaded());
    EXPECT_EQ(logo.width, 640);
    EXPECT_LE(200 + logo.height, 480);
}

TEST(ArtFiles, PointerTipIsTheTopLeftPixel) {
    const Picture p = readPicture(dataFile("gfx/mouse.tga"));
    ASSERT_TRUE(p.loaded());
    // The tip is drawn right in the corner; nothing sits up and left of it.
    EXPECT_GT(p.at(1, 1).a, 128);
    EXPECT_GT(p.at(0, 0).a, 0);
}

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

bool overlap(const Box &a, const Box &b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

TEST(ArtFiles, MenuButtonsNeverMeetEachOtherOrTheFixedAreas) {
    const Picture normal[2] = {readPicture(dataFile("gfx/bttwinkla.tga")), readPicture(dataFile("gfx/btmonster.tga"))};
    const Picture lit[2] = {readPicture(dataFile("gfx/bttwinklaon.tga")), readPicture(dataFile("gfx/btmonsteron.tga"))};
    const int restX[2] = {35, 370}, restY[2] = {80, 92};
    const Box quit = {559, 422, 639, 479}, options = {200, 403, 429, 479};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(normal[i].loaded());
        EXPECT_EQ(lit[i].width, normal[i].width);
        EXPECT_EQ(lit[i].height, normal[i].height);
    }
    // The hit box is inclusive on all sides and bobs 16 pixels either way.
    for (int bob0 = -16; bob0 <= 16; bob0 += 4)
        for (int bob1 = -16; bob1 <= 16; bob1 += 4) {
            const Box b0 = {restX[0], restY[0] + bob0, restX[0] + normal[0].width, restY[0] + bob0 + normal[0].height};
            const Box b1 = {restX[1], restY[1] + bob1, restX[1] + normal[1].width, restY[1] + bob1 + normal[1].height};
            EXPECT_FALSE(overlap(b0, b1));
            for (const Box &b : {b0, b1}) {
                EXPECT_FALSE(overlap(b, quit));
                EXPECT_FALSE(overlap(b, options));
                EXPECT_GE(b.y0, 0);
                EXPECT_LT(b.x1, 640);
                EXPECT_LT(b.y1, 480);
            }
        }
}

TEST(ArtFiles, GeneratorGivesTheSameBytesEveryTime) {
    testsupport::TempDir out;
    const std::string generator = std::string(ZIMZAM_BINARY_DIR) + "/tools/artgen/artgen";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + testsupport::builtProgram(generator) + " '" +
                                out.path() + "/data' '" + out.path() + "/icons' org.littlelantern.Zimzam > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The game's pictures and catalogues, and the desktop icons in every size.
    const std::pair<std::string, std::string> folders[] = {
        {"/data", std::string(ZIMZAM_DATA_DIR)},
        {"/icons", std::string(ZIMZAM_BINARY_DIR) + "/icons/hicolor"},
    };
    int compared = 0;
    for (const auto &[made, built] : folders) {
        for (const auto &entry : std::filesystem::recursive_directory_iterator(out.path() + made)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = std::filesystem::relative(entry.path(), out.path() + made).string();
            SCOPED_TRACE(relative);
            EXPECT_TRUE(testsupport::readBytes(entry.path().string()) == testsupport::readBytes(built + "/" + relative));
            ++compared;
        }
    }
    EXPECT_GT(compared, 38);
}

}  // namespace
