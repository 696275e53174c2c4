// Where the highlight of My pictures goes: steps within a page and across pages, page
// turns that keep the place on the page, and nothing past either end.
#include <gtest/gtest.h>

#include "GalleryPages.h"

// The rows fit pages of six pictures, three across and two down, with 0 the newest. A later page
// adds 6: 4 goes to 10, while 10 would reach 16 and is held at 13, the last of 14. Down adds 3, so
// 4 goes to 7, but 11 would reach 14, where there is no picture, and stays.
TEST(GalleryPages, TheHighlightMovesWithinTheFolderAndStopsAtItsEnds) {
    const struct {
        const char *name;
        int from, count;
        GalleryMove move;
        int to;
    } cases[] = {
        {"right along a row", 0, 14, GalleryMove::right, 1},
        {"right from a page's last onto the next page", 5, 14, GalleryMove::right, 6},
        {"left from the newest stays", 0, 14, GalleryMove::left, 0},
        {"right from the oldest stays", 13, 14, GalleryMove::right, 13},
        {"down a row", 1, 14, GalleryMove::down, 4},
        {"down from the bottom row onto the next page", 4, 14, GalleryMove::down, 7},
        {"down where no picture is below stays", 11, 14, GalleryMove::down, 11},
        {"up from the top row of the first page stays", 2, 14, GalleryMove::up, 2},
        {"a later page keeps the place", 4, 14, GalleryMove::laterPage, 10},
        {"a later page, short, lands on its last", 10, 14, GalleryMove::laterPage, 13},
        {"no later page after the last", 13, 14, GalleryMove::laterPage, 13},
        {"an earlier page keeps the place", 10, 14, GalleryMove::earlierPage, 4},
        {"no earlier page before the first", 3, 14, GalleryMove::earlierPage, 3},
        {"home goes to the newest", 12, 14, GalleryMove::newest, 0},
        {"an empty folder", 0, 0, GalleryMove::right, 0},
        {"a folder that shrank under the highlight", 9, 4, GalleryMove::none, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Even with no move the position is brought back into the folder: 9 among 4 pictures
        // becomes 3, and an empty folder gives 0.
        EXPECT_EQ(movedHighlight(c.from, c.count, c.move), c.to);
    }
}
