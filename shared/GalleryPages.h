// The pages of "My pictures": six thumbnails a page, three columns by two rows, and
// where the highlight goes when a key or an arrow moves it.
#pragma once

constexpr int kGalleryColumns = 3, kGalleryRows = 2;
constexpr int kPicturesPerPage = kGalleryColumns * kGalleryRows;

inline int galleryPageOf(int picture) { return picture / kPicturesPerPage; }

enum class GalleryMove { none, left, right, up, down, earlierPage, laterPage, newest };

// The picture highlighted after the move, among count pictures (newest first). A page
// turn keeps the place on the page where it can; nothing moves past either end.
int movedHighlight(int highlighted, int count, GalleryMove move);
