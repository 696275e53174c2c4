// The generator's parts, one per screen; each writes its files into the given folder.
#pragma once

#include <string>

void drawMenuArt(const std::string &gfxDir);
void drawRestArt(const std::string &gfxDir);
void drawSplashLogo(const std::string &gfxDir);
void drawPointer(const std::string &gfxDir);
void drawOptionsArt(const std::string &gfxDir);
void drawGlowArt(const std::string &gfxDir);
void drawButtonSheet(const std::string &gfxDir);
// The undo and redo buttons both activity screens share.
void drawUndoArt(const std::string &gfxDir);
// The camera and printer buttons of the activity screens (camerabtns.tga).
void drawCameraButtons(const std::string &gfxDir);
// The pattern cards' sheet (cards.tga) and the deck's backdrop (deckback.tga).
void drawCardArt(const std::string &gfxDir);
// The gallery of kept pictures: its sheet (gallery.tga) and backdrop (galleryback.tga).
void drawGalleryArt(const std::string &gfxDir);
void drawWonkyArt(const std::string &gfxDir);
// The backdrop of "Who's playing?" (whosplaying.bmp).
void drawWhosPlayingArt(const std::string &gfxDir);
// The children's sixteen animals (animals.tga), four rows of four 128 x 128 cells.
void drawAnimalArt(const std::string &gfxDir);
// Sheets into dataDir/gfx, catalogues into dataDir.
void drawMonsters(const std::string &dataDir);
// The desktop icon under hicolorDir/<size>/apps/<iconName>: bitmaps from 16 x 16 to
// 256 x 256 and a scalable SVG.
void drawAppIcons(const std::string &hicolorDir, const std::string &iconName);
// Pictures for the help pages (dataDir/help/pictures) and the welcome window, made from
// the screens and the icon drawn before.
void drawHelpArt(const std::string &dataDir, const std::string &iconPng);
