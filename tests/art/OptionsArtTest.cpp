// The options screen's ticks are drawn opaque over the boxes: each must carry exactly the
// background it covers, and its tick must land inside the box that is clicked.
#include "Pictures.h"

#include <gtest/gtest.h>

namespace {

struct Mark {
    const char *name;
    int sheetTop;                  // first row of this mark in cross.bmp
    int screenX, screenY;          // where the game draws it
    int boxX0, boxY0, boxX1, boxY1;  // the clickable box, inclusive
};

const Mark kMarks[] = {
    {"full screen", 0, 300, 247, 302, 247, 357, 298},
    {"printing", 60, 300, 307, 302, 316, 357, 365},
};

TEST(OptionsArt, EachMarkCarriesItsBackgroundAndTicksInsideItsBox) {
    const Picture background = readPicture(dataFile("gfx/options.bmp"));
    const Picture marks = readPicture(dataFile("gfx/cross.bmp"));
    ASSERT_TRUE(background.loaded());
    ASSERT_TRUE(marks.loaded());
    for (const Mark &m : kMarks) {
        SCOPED_TRACE(m.name);
        const int rows = m.sheetTop == 0 ? 60 : marks.height - 60;
        int ticked = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < marks.width; ++x) {
                const int sx = m.screenX + x, sy = m.screenY + y;
                const Rgba a = marks.at(x, m.sheetTop + y), b = background.at(sx, sy);
                const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
                if (same) continue;
                ++ticked;
                EXPECT_TRUE(sx >= m.boxX0 && sx <= m.boxX1 && sy >= m.boxY0 && sy <= m.boxY1)
                    << "mark differs from the background outside its box at " << sx << "," << sy;
            }
        EXPECT_GT(ticked, 300) << "no visible tick";
    }
}

}  // namespace
