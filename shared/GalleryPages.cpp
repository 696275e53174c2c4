/*
 * Works out the new highlight from numbers alone, counting row by row from the newest picture at
 * 0, so left and right also cross from row to row and page to page.
 */
#include "GalleryPages.h"

#include <algorithm>

int movedHighlight(int highlighted, int count, GalleryMove move) {
    if (count <= 0) return 0;
    int to = highlighted;
    switch (move) {
        case GalleryMove::none: break;
        case GalleryMove::left: to -= 1; break;
        case GalleryMove::right: to += 1; break;
        case GalleryMove::up: to -= kGalleryColumns; break;
        case GalleryMove::down: to += kGalleryColumns; break;
        case GalleryMove::newest: to = 0; break;
        case GalleryMove::earlierPage:
            to = galleryPageOf(highlighted) == 0 ? highlighted : highlighted - kPicturesPerPage;
            break;
        case GalleryMove::laterPage: {
            const int lastPage = galleryPageOf(count - 1);
            // A short last page takes its last picture: from 5 of 8, 5 + 6 = 11 becomes 7.
            if (galleryPageOf(highlighted) < lastPage) to = std::min(highlighted + kPicturesPerPage, count - 1);
            break;
        }
    }
    // A step past either end stays where it is rather than jumping to the other.
    if (to < 0 || to >= count) return std::max(0, std::min(highlighted, count - 1));
    return to;
}
