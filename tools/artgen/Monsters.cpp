// The monsters: for each, one sheet (backdrop on the stage, every part in its panel slot)
// and the catalogue that says where each part lies. Both come from the same table, so the
// rectangles and the pictures cannot drift apart.
#include "Artgen.h"
#include "Backdrops.h"
#include "Canvas.h"
#include "ImageFiles.h"
#include "MonsterParts.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

struct Monster {
    MonsterLook look;
    Backdrop backdrop;
    int bodies[2], eyes[3], mouths[3], noses[2];
    int arm, leg, horn, smallAccessory, tail, hat, accessory;
};

const Monster kMonsters[] = {
    // A green blob in a sunny meadow.
    {{hex(0x7ED957), hex(0xFFF1B8), hex(0xFF8A3D), hex(0x3A86FF)}, Backdrop::Meadow,
     {0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1}, 0, 0, 1, 0, 0, 0, 1},
    // A purple fluffball under the stars.
    {{hex(0xA77BFF), hex(0xFFB3DE), hex(0xFFD23F), hex(0xFF6B9E)}, Backdrop::Night,
     {3, 2}, {3, 4, 0}, {3, 4, 5}, {2, 4}, 2, 2, 3, 5, 1, 1, 4},
    // An orange rascal at the beach.
    {{hex(0xFFA24C), hex(0xFFE9A8), hex(0x2EC4B6), hex(0xF2454F)}, Backdrop::Beach,
     {4, 0}, {5, 2, 1}, {1, 5, 3}, {3, 0}, 1, 1, 0, 0, 2, 2, 2},
    // A blue splasher under the sea.
    {{hex(0x4CC9F0), hex(0xC9F5FF), hex(0xFF6B6B), hex(0xFFD23F)}, Backdrop::Sea,
     {1, 4}, {1, 3, 4}, {2, 0, 4}, {1, 2}, 1, 2, 1, 5, 3, 3, 3},
    // A pink sweetie in candy land.
    {{hex(0xFF8FC7), hex(0xFFF0F7), hex(0x8EF0C0), hex(0x9B5DE5)}, Backdrop::Candy,
     {2, 3}, {4, 5, 0}, {5, 1, 3}, {4, 3}, 0, 0, 2, 0, 4, 4, 1},
};
constexpr int kMonsterCount = sizeof kMonsters / sizeof kMonsters[0];

// Which style each slot shows for this monster; pairs of arms, legs and horns share one
// style and the second of each pair faces the other way.
void styleFor(const Monster &m, int slot, int &variant, bool &mirrored) {
    const PartKind kind = kSlots[slot].kind;
    int nth = 0;  // how many slots of this kind come before this one
    for (int j = 0; j < slot; ++j) nth += kSlots[j].kind == kind;
    mirrored = false;
    switch (kind) {
    case PartKind::Body: variant = m.bodies[nth]; break;
    case PartKind::Eyes: variant = m.eyes[nth]; break;
    case PartKind::Mouth: variant = m.mouths[nth]; break;
    case PartKind::Nose: variant = m.noses[nth]; break;
    case PartKind::Arm: variant = m.arm; mirrored = nth == 0; break;
    case PartKind::Leg: variant = m.leg; mirrored = nth == 0; break;
    case PartKind::Horn: variant = m.horn; mirrored = nth == 0; break;
    case PartKind::Hat: variant = m.hat; break;
    case PartKind::Tail: variant = m.tail; break;
    case PartKind::Accessory: variant = nth == 0 ? m.smallAccessory : m.accessory; break;
    }
}

void drawSheet(const Monster &m, const std::string &path) {
    Canvas sheet(kSheetW, kSheetH);
    drawBackdrop(sheet, m.backdrop, kStageX1, kStageY1, kStageX2 - kStageX1, kStageY2 - kStageY1);
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &s = kSlots[i];
        int variant = 0;
        bool mirrored = false;
        styleFor(m, i, variant, mirrored);
        // Each part on its own canvas, so nothing strays outside its rectangle.
        Canvas part(s.w, s.h);
        drawPart(part.cr(), s.kind, variant, mirrored, m.look, s.w, s.h);
        sheet.paint(part, s.x, s.y);
    }
    writeTga(sheet, path);
}

void writeCatalogue(const std::string &path) {
    std::ofstream out(path, std::ios::binary);
    out << "[MONSTER]\n"
        << "x1=" << kStageX1 << "\n"
        << "y1=" << kStageY1 << "\n"
        << "x2=" << kStageX2 << "\n"
        << "y2=" << kStageY2 << "\n"
        << "\n[DATA]\n";
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &s = kSlots[i];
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
        writeCatalogue(dataDir + name);
    }
    std::ofstream count(dataDir + "/monstercount.ini", std::ios::binary);
    count << "[DATA]\nMAXMONSTER=" << kMonsterCount << "\n";
    if (!count) throw std::runtime_error("cannot write monstercount.ini");
}
