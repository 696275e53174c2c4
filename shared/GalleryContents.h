// What the open gallery holds: the folder's pictures, the thumbnails of the page on show
// as pictures to draw, and the picture shown big with the work it carries.
#pragma once

#include <cstdint>

#include "MyPictures.h"

inline int pictureCount(const MyPictures &g) { return int(g.pictures.size()); }
inline int firstOnPage(const MyPictures &g) { return galleryPageOf(g.highlighted) * kPicturesPerPage; }

// Reads the folder again, without what proved to be no picture; the highlight stays on
// its picture where it can.
void listPictures(MyPictures &gallery, uint32_t now);
// Asks for the thumbnails of the page on show and turns the finished ones into pictures;
// a file that proves to be no picture is left out.
void fillPage(MyPictures &gallery);
void forgetPage(MyPictures &gallery);
// Shows the highlighted picture big, fitted to the box, and finds out whether its work
// can come back.
void showBig(MyPictures &gallery, int boxWidth, int boxHeight);
void forgetBigPicture(MyPictures &gallery);
