// "My pictures" on the monster screen: a button in the top strip (and Ctrl+O) opens the
// kept monster pictures; bringing one back rebuilds that monster on its own sheet, as one
// step that undo takes back.
#pragma once

#include <cstdint>
#include <vector>

// The gallery's pictures and sounds, for one visit.
void loadMonsterGallery();
void freeMonsterGallery();

// In the frame, after the first buttons: the "My pictures" button, and Ctrl+O.
void doMyPicturesButton();
bool monsterGalleryOpen();
// A frame of the open gallery, pointer included, in place of the monster screen's.
void monsterGalleryFrame();
// The Escape that closed the gallery is still down: it does not leave the screen.
bool escapeClosedTheGallery();

// Rebuilds the work's monster on its own sheet and shows it; false, with nothing changed,
// unless the work is a monster whose parts its catalogue lists.
bool bringBackMonster(const std::vector<uint8_t> &work);
