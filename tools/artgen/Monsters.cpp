// The monsters: for each, one sheet (backdrop on the stage, every part in its panel slot)
// and the catalogue that says where each part lies. Both come from the same table, so the
// rectangles and the pictures cannot drift apart.
#include "Artgen.h"
#include "Backdrops.h"
#include "Canvas.h"
#include "ImageFiles.h"
#include "MonsterParts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

struct Monster {
    MonsterLook look;
    Backdrop backdrop;
    Shelf shelf;
    // Styles by kind (in PartKind's order), one for each slot of that kind in shelf order,
    // or one for each pair of arms, legs and horns.
    std::vector<int> styles[kPartKinds];
};

const Monster kMonsters[] = {
    // A green blob in a sunny meadow.
    {{hex(0x7ED957), hex(0xFFF1B8), hex(0xFF8A3D), hex(0x3A86FF)}, Backdrop::Meadow, kRoomyShelf,
     {{0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1}, {0}, {0}, {1}, {0}, {0}, {0, 1}}},
    // A purple fluffball under the stars.
    {{hex(0xA77BFF), hex(0xFFB3DE), hex(0xFFD23F), hex(0xFF6B9E)}, Backdrop::Night, kRoomyShelf,
     {{3, 2}, {3, 4, 0}, {3, 4, 5}, {2, 4}, {2}, {2}, {3}, {1}, {1}, {5, 4}}},
    // An orange rascal at the beach.
    {{hex(0xFFA24C), hex(0xFFE9A8), hex(0x2EC4B6), hex(0xF2454F)}, Backdrop::Beach, kRoomyShelf,
     {{4, 0}, {5, 2, 1}, {1, 5, 3}, {3, 0}, {1}, {1}, {0}, {2}, {2}, {0, 2}}},
    // A blue splasher under the sea.
    {{hex(0x4CC9F0), hex(0xC9F5FF), hex(0xFF6B6B), hex(0xFFD23F)}, Backdrop::Sea, kRoomyShelf,
     {{1, 4}, {1, 3, 4}, {2, 0, 4}, {1, 2}, {1}, {2}, {1}, {3}, {3}, {5, 3}}},
    // A pink sweetie in candy land.
    {{hex(0xFF8FC7), hex(0xFFF0F7), hex(0x8EF0C0), hex(0x9B5DE5)}, Backdrop::Candy, kRoomyShelf,
     {{2, 3}, {4, 5, 0}, {5, 1, 3}, {4, 3}, {0}, {0}, {2}, {4}, {4}, {0, 1}}},
    // A tin robot in a workshop.
    {{hex(0x9FB8D0), hex(0xE3F2FD), hex(0xFF8A3D), hex(0x2EC4B6)}, Backdrop::Workshop, kPackedShelf,
     {{10, 11}, {10, 11, 1, 2}, {10, 11, 4, 0}, {10, 0}, {10, 11}, {10}, {10, 1}, {10, 2}, {10}, {10, 11, 12, 0, 5}}},
    // A shaggy yeti in the snow.
    {{hex(0xF4F8FF), hex(0xA8DAFF), hex(0xFF6B9E), hex(0x4FB3F5)}, Backdrop::Snow, kPackedShelf,
     {{14, 3}, {14, 4, 0, 3}, {14, 5, 1, 4}, {14, 1}, {14, 2}, {14}, {0, 2}, {14, 15}, {1}, {15, 0, 15, 14, 5}}},
    // A little dragon by a volcano.
    {{hex(0xE8434F), hex(0xFFD98A), hex(0x7B4BD1), hex(0xFFB627)}, Backdrop::Volcano, kPackedShelf,
     {{18, 4}, {18, 0, 1, 5}, {18, 19, 0, 2}, {18, 3}, {18, 2}, {1}, {18, 0}, {1, 18}, {2}, {18, 19, 20, 0, 18}}},
    // A plant monster in a flower garden.
    {{hex(0x4CC38A), hex(0xFFE27A), hex(0xFF5AC8), hex(0xFF8A3D)}, Backdrop::Garden, kPackedShelf,
     {{22, 23}, {22, 3, 4, 2}, {22, 1, 3, 2}, {22, 4}, {22, 23}, {22}, {22, 23}, {22, 23}, {22}, {22, 23, 22, 24, 0}}},
    // A space bug among the planets.
    {{hex(0x6C7BFF), hex(0xB8F2FF), hex(0xFFD23F), hex(0xFF5AC8)}, Backdrop::Space, kPackedShelf,
     {{26, 1}, {26, 3, 1, 2}, {26, 3, 4, 1}, {2, 4}, {26, 1}, {26}, {26, 1}, {26, 3}, {26}, {26, 27, 28, 27, 0}}},
};
constexpr int kMonsterCount = sizeof kMonsters / sizeof kMonsters[0];

// Which style a slot shows for this monster; the second of each pair of arms, legs and
// horns faces the other way.
void styleFor(const Monster &m, int slot, int &variant, bool &mirrored) {
    const PartKind kind = m.shelf.slots[slot].kind;
    int nth = 0;  // how many slots of this kind come before this one
    for (int j = 0; j < slot; ++j) nth += m.shelf.slots[j].kind == kind;
    const bool paired = kind == PartKind::Arm || kind == PartKind::Leg || kind == PartKind::Horn;
    const std::vector<int> &styles = m.styles[static_cast<int>(kind)];
    variant = styles.at(paired ? nth / 2 : nth);
    mirrored = paired && nth % 2 == 0;
}

// Styles are drawn for the roomy cubbies: a smaller cubby gets the drawing made in a box of
// its own shape at least that large, shrunk to fit.
double shrinkFor(const Slot &s) {
    for (const Slot &roomy : kRoomySlots)
        if (roomy.kind == s.kind) return std::min({1.0, double(s.w) / roomy.w, double(s.h) / roomy.h});
    return 1.0;
}

// A cubby for each part, in the colours of the shelf in the screen's background (WonkyArt.cpp).
void drawShelf(Canvas &sheet, const Shelf &shelf) {
    cairo_t *cr = sheet.cr();
    for (int i = 0; i < shelf.count; ++i) {
        const Slot &s = shelf.slots[i];
        roundedRect(cr, kShelfX + s.x - 1, s.y - 1, s.w + 2, s.h + 2, 12);
        setColour(cr, hex(0xFFF4DC), 0.55);
        cairo_fill_preserve(cr);
        setColour(cr, darker(hex(0xE8A36A), 0.3), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawSheet(const Monster &m, const std::string &path) {
    Canvas sheet(kSheetW, kSheetH);
    drawBackdrop(sheet, m.backdrop, kStageX1, kStageY1, kStageX2 - kStageX1, kStageY2 - kStageY1);
    drawShelf(sheet, m.shelf);
    for (int i = 0; i < m.shelf.count; ++i) {
        const Slot &s = m.shelf.slots[i];
        int variant = 0;
        bool mirrored = false;
        styleFor(m, i, variant, mirrored);
        // Each part on its own canvas, so nothing strays outside its rectangle.
        Canvas part(s.w, s.h);
        const double scale = m.shelf.shrinks ? shrinkFor(s) : 1.0;
        cairo_scale(part.cr(), scale, scale);
        drawPart(part.cr(), s.kind, variant, mirrored, m.look, s.w / scale, s.h / scale);
        sheet.paint(part, s.x, s.y);
    }
    writeTga(sheet, path);
}

void writeCatalogue(const Shelf &shelf, const std::string &path) {
    std::ofstream out(path, std::ios::binary);
    // The short keys of the two rectangles come before the part lines, which end in the
    // same names.
    out << "[MONSTER]\n"
        << "x1=" << kStageX1 << "\n"
        << "y1=" << kStageY1 << "\n"
        << "x2=" << kStageX2 << "\n"
        << "y2=" << kStageY2 << "\n"
        << "\n[SHELF]\n"
        << "x1=" << kShelfX << "\n"
        << "y1=" << 0 << "\n"
        << "x2=" << kShelfX + kPanelW << "\n"
        << "y2=" << kSheetH << "\n"
        << "\n[DATA]\n";
    for (int i = 0; i < shelf.count; ++i) {
        const Slot &s = shelf.slots[i];
        const int n = i + 1;
        out << "e" << n << "id=" << n << "\n"
            << "e" << n << "x1=" << s.x << "\n"
            << "e" << n << "y1=" << s.y << "\n"
            << "e" << n << "x2=" << s.x + s.w << "\n"
            << "e" << n << "y2=" << s.y + s.h << "\n"
            << "e" << n << "dx=" << s.x << "\n"
            << "e" << n << "dy=" << s.y << "\n"
            << "active" << n << "=1\n";
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void drawMonsters(const std::string &dataDir) {
    char name[64];
    for (int n = 1; n <= kMonsterCount; ++n) {
        std::snprintf(name, sizeof name, "/gfx/monstre%d.tga", n);
        drawSheet(kMonsters[n - 1], dataDir + name);
        std::snprintf(name, sizeof name, "/monstre%d.ini", n);
        writeCatalogue(kMonsters[n - 1].shelf, dataDir + name);
    }
    std::ofstream count(dataDir + "/monstercount.ini", std::ios::binary);
    count << "[DATA]\nMAXMONSTER=" << kMonsterCount << "\n";
    if (!count) throw std::runtime_error("cannot write monstercount.ini");
}
