// The monster catalogues, read with the game's own INI reader, describe what the sheets
// hold: enough parts, each inside its sheet and easy to grab on the panel, and a backdrop
// that leaves the screen's buttons uncovered.
#include "KIniReader.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x1, y1, x2, y2;  // right and bottom exclusive, as the catalogue gives them
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
};

bool overlap(const Rect &a, const Rect &b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

struct Part {
    int number;
    bool active;
    Rect sheet, panel;
};

struct Catalogue {
    std::vector<Part> parts;
    Rect backdrop{};
    Rect shelf{};  // the cubbies, laid over the panel at the screen's top-left corner
};

std::string key(const char *pattern, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

// Reads a catalogue the way the game does: parts until the first missing id.
Catalogue readCatalogue(int monster) {
    Catalogue c;
    KIniReader ini;
    EXPECT_TRUE(ini.setIni(dataFile("monstre" + std::to_string(monster) + ".ini").c_str()));
    for (int i = 1; i < 500; ++i) {
        const int id = ini.getValue("DATA", key("e%did", i).c_str());
        if (id == 0) break;
        Part p;
        p.number = i;
        p.sheet = {ini.getValue("DATA", key("e%dx1", i).c_str()), ini.getValue("DATA", key("e%dy1", i).c_str()),
                   ini.getValue("DATA", key("e%dx2", i).c_str()), ini.getValue("DATA", key("e%dy2", i).c_str())};
        const int dx = ini.getValue("DATA", key("e%ddx", i).c_str());
        const int dy = ini.getValue("DATA", key("e%ddy", i).c_str());
        p.panel = {dx, dy, dx + p.sheet.width(), dy + p.sheet.height()};
        p.active = id > 0 && ini.getValue("DATA", key("active%d", i).c_str()) > 0;
        c.parts.push_back(p);
    }
    c.backdrop = {ini.getValue("MONSTER", "x1"), ini.getValue("MONSTER", "y1"), ini.getValue("MONSTER", "x2"),
                  ini.getValue("MONSTER", "y2")};
    c.shelf = {ini.getValue("SHELF", "x1"), ini.getValue("SHELF", "y1"), ini.getValue("SHELF", "x2"),
               ini.getValue("SHELF", "y2")};
    return c;
}

int monsterCount() {
    KIniReader ini;
    EXPECT_TRUE(ini.setIni(dataFile("monstercount.ini").c_str()));
    return ini.getValue("DATA", "MAXMONSTER");
}

TEST(Catalogues, OfferAtLeastFiveMonstersThatTheGameCanHold) {
    const int count = monsterCount();
    EXPECT_GE(count, 5);
    EXPECT_LE(count, 19);
}

TEST(Catalogues, PartsLieInsideTheirSheetsAndAreEasyToGrab) {
    // What the screen draws before the panel and must stay visible: the Clear button,
    // enlarged a little while pointed at.
    const Rect clearButton = {199, 417, 272, 480};
    for (int m = 1; m <= monsterCount(); ++m) {
        SCOPED_TRACE("monster " + std::to_string(m));
        const Catalogue c = readCatalogue(m);
        const Picture sheet = readPicture(dataFile("gfx/monstre" + std::to_string(m) + ".tga"));
        ASSERT_TRUE(sheet.loaded());
        int active = 0;
        for (const Part &p : c.parts) {
            SCOPED_TRACE("part " + std::to_string(p.number));
            active += p.active;
            ASSERT_GT(p.sheet.width(), 0);
            ASSERT_GT(p.sheet.height(), 0);
            EXPECT_GE(p.sheet.x1, 0);
            EXPECT_GE(p.sheet.y1, 0);
            EXPECT_LE(p.sheet.x2, sheet.width);
            EXPECT_LE(p.sheet.y2, sheet.height);
            // Big enough for a small hand, on the panel side, clear of the Clear button.
            EXPECT_GE(p.panel.width(), 28);
            EXPECT_GE(p.panel.height(), 28);
            EXPECT_GE(p.panel.x1, 0);
            EXPECT_LE(p.panel.x2, 250);
            EXPECT_GE(p.panel.y1, 0);
            EXPECT_LE(p.panel.y2, 480);
            EXPECT_FALSE(overlap(p.panel, clearButton));
            // The backdrop is cut from the same sheet: no part may sit in it.
            EXPECT_FALSE(overlap(p.sheet, c.backdrop));
        }
        EXPECT_GE(active, 16);
        for (size_t a = 0; a < c.parts.size(); ++a)
            for (size_t b = a + 1; b < c.parts.size(); ++b)
                EXPECT_FALSE(overlap(c.parts[a].panel, c.parts[b].panel))
                    << "parts " << c.parts[a].number << " and " << c.parts[b].number << " overlap on the panel";
    }
}

TEST(Catalogues, TenMonstersTheNewOnesWithThirtyPartsEach) {
    ASSERT_EQ(monsterCount(), 10);
    for (int m = 6; m <= 10; ++m) {
        const Catalogue c = readCatalogue(m);
        int active = 0;
        for (const Part &p : c.parts) active += p.active;
        EXPECT_GE(active, 30) << "monster " << m;
    }
}

// Each sheet brings the cubbies of its own shelf: one behind every part on the panel, and
// nothing over the Clear button, which is drawn before them.
TEST(Catalogues, EveryPartRestsInACubbyOfItsMonstersShelf) {
    const Rect clearButton = {199, 417, 250, 480};
    for (int m = 1; m <= monsterCount(); ++m) {
        SCOPED_TRACE("monster " + std::to_string(m));
        const Catalogue c = readCatalogue(m);
        const Picture sheet = readPicture(dataFile("gfx/monstre" + std::to_string(m) + ".tga"));
        ASSERT_TRUE(sheet.loaded());
        const Rect s = c.shelf;
        ASSERT_EQ(s.width(), 250);
        ASSERT_EQ(s.height(), 480);
        ASSERT_GE(s.x1, 0);
        ASSERT_GE(s.y1, 0);
        ASSERT_LE(s.x2, sheet.width);
        ASSERT_LE(s.y2, sheet.height);
        for (const Part &p : c.parts) {
            EXPECT_FALSE(overlap(p.sheet, s)) << "part " << p.number << " lies in the shelf's picture";
            const int x = (p.panel.x1 + p.panel.x2) / 2, y = (p.panel.y1 + p.panel.y2) / 2;
            EXPECT_GT(sheet.at(s.x1 + x, s.y1 + y).a, 60) << "no cubby behind part " << p.number;
        }
        // Between the cubbies the panel's own background shows.
        EXPECT_EQ(sheet.at(s.x1 + 2, s.y1 + 2).a, 0);
        for (int y = clearButton.y1; y < clearButton.y2; ++y)
            for (int x = clearButton.x1; x < clearButton.x2; ++x)
                ASSERT_EQ(sheet.at(s.x1 + x, s.y1 + y).a, 0) << "the shelf covers the Clear button at " << x << "," << y;
    }
}

TEST(Catalogues, EveryPartHasItsOwnVisiblePicture) {
    for (int m = 1; m <= monsterCount(); ++m) {
        SCOPED_TRACE("monster " + std::to_string(m));
        const Catalogue c = readCatalogue(m);
        const Picture sheet = readPicture(dataFile("gfx/monstre" + std::to_string(m) + ".tga"));
        ASSERT_TRUE(sheet.loaded());
        std::set<std::vector<uint8_t>> seen;
        for (const Part &p : c.parts) {
            SCOPED_TRACE("part " + std::to_string(p.number));
            std::vector<uint8_t> pixels;
            int solid = 0;
            for (int y = p.sheet.y1; y < p.sheet.y2; ++y)
                for (int x = p.sheet.x1; x < p.sheet.x2; ++x) {
                    const Rgba px = sheet.at(x, y);
                    solid += px.a > 128;
                    pixels.insert(pixels.end(), {uint8_t(px.r), uint8_t(px.g), uint8_t(px.b), uint8_t(px.a)});
                }
            EXPECT_GT(solid, p.sheet.width() * p.sheet.height() / 10) << "almost nothing drawn";
            EXPECT_TRUE(seen.insert(pixels).second) << "same picture as another part";
        }
    }
}

TEST(Catalogues, EachBackdropIsItsOwnSceneOnTheStageClearOfTheButtons) {
    // Drawn before the backdrop, so it must leave them alone: the arrows, the Clear and
    // Print buttons (enlarged a little when pointed at) and the bin.
    const Rect arrows = {510, 0, 640, 70}, clearButton = {199, 417, 272, 480}, print = {282, 401, 374, 480},
               bin = {571, 403, 640, 480};
    std::set<std::vector<uint8_t>> scenes;
    for (int m = 1; m <= monsterCount(); ++m) {
        SCOPED_TRACE("monster " + std::to_string(m));
        const Catalogue c = readCatalogue(m);
        const Rect b = c.backdrop;
        EXPECT_GE(b.x1, 250);
        EXPECT_GE(b.y1, 0);
        EXPECT_LE(b.x2, 640);
        EXPECT_LE(b.y2, 480);
        EXPECT_GE(b.width() * b.height(), 300 * 250) << "a stage too small to build on";
        for (const Rect &r : {arrows, clearButton, print, bin}) EXPECT_FALSE(overlap(b, r));
        const Picture sheet = readPicture(dataFile("gfx/monstre" + std::to_string(m) + ".tga"));
        ASSERT_TRUE(sheet.loaded());
        ASSERT_LE(b.x2, sheet.width);
        ASSERT_LE(b.y2, sheet.height);
        std::vector<uint8_t> scene;
        for (int y = b.y1 + 20; y < b.y2 - 20; ++y)
            for (int x = b.x1 + 20; x < b.x2 - 20; ++x) {
                const Rgba px = sheet.at(x, y);
                ASSERT_EQ(px.a, 255) << "the scene has a hole at " << x << "," << y;
                scene.insert(scene.end(), {uint8_t(px.r), uint8_t(px.g), uint8_t(px.b)});
            }
        EXPECT_TRUE(scenes.insert(scene).second) << "same scene as another monster";
    }
}

}  // namespace
