// Where the pictures of the pattern cards lie on their sheet, "data\gfx\cards.tga": the
// buttons, the page arrows, a sparkle, the small pegs and the base of a card's picture in
// the deck, and the ghost pegs a card lays on the board.
#pragma once

#include "ScreenButton.h"

// The cards button on the glow screen: in the strip left of the board, below redo.
constexpr ScreenButton kCardsButton = {4, 270, 0, 0, 48, 48};

// A card's picture in the deck: its base, and the pegs on it one hole every 4 pixels.
constexpr int kCardTileWidth = 144, kCardTileHeight = 100;
constexpr int kCardTileSheetX = 0, kCardTileSheetY = 96;
constexpr int kCardHoleStep = 4, kCardTileInset = 8;
constexpr int kSmallPegSheetX = 304, kSmallPegSheetY = 0, kSmallPegSize = 4, kSmallPegStep = 6;
// The glow around the highlighted card, kCardHighlightMargin wider on every side.
constexpr int kCardHighlightSheetX = 160, kCardHighlightSheetY = 96, kCardHighlightMargin = 8;

// A ghost peg of each colour, 16 x 16 like the pegs.
constexpr int kGhostSheetY = 64;

// The sparkle of the celebration, 32 x 32.
constexpr int kSparkleSheetX = 272, kSparkleSheetY = 0, kSparkleSize = 32;
