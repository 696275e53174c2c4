// Drawing what a glow board holds: its pegs, and the ghost pegs of a card laid on it.
#pragma once

#include "CardFile.h"
#include "GlowPictures.h"

// The pegs of one board, at their holes on the screen.
void drawPegs(const GlowPictures &pictures, int board);
// A faint ghost peg of its colour in every hole of the card; drawn before the pegs, so a
// peg planted over a ghost hides it.
void drawGhostPegs(const GlowPictures &pictures, const PatternCard &card);
