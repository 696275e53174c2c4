/*
 * Builds a fresh list of pointer stops from the current part table and the fixed button positions,
 * then puts it to use.
 */
#include "MonsterTabStops.h"

#include <cstdint>

#include "MonsterCatalogue.h"
#include "MonsterPrint.h"
#include "Preferences.h"
#include "TabStops.h"

void setMonsterTabStops() {
    TabStops stops;
    for (int r = 1; r < kPartRecords; r++) {
        const MonsterPart &p = allParts[r];
        // The middle of the part's panel rectangle: dx 10 with x1 100 and x2 140 gives 30.
        // Widening before the subtraction keeps the difference from overflowing.
        if (p.id > 0) stops.add(p.dx + (int64_t(p.x2) - p.x1) / 2, p.dy + (int64_t(p.y2) - p.y1) / 2);
    }
    // Undo, redo, My pictures, the camera, the two arrows.
    static const short kTop[][2] = {{286, 38}, {342, 38}, {410, 38}, {476, 38}, {530, 35}, {617, 35}};
    for (const auto &b : kTop) stops.add(b[0], b[1]);
    stops.add(235, 450);  // clear
    if (preferences.printEnabled == 1) stops.add(328, 437);
    stops.add(kStageLeft + kStageWidth / 2, kStageHeight / 2);
    stops.use();
}
