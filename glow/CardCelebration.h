// The short celebration when a board follows its card: sparkles burst from the card's
// holes and float up over the board, with a happy tune.
#pragma once

#include <cstdint>

#include "CardFile.h"
#include "GlowPictures.h"

class KSound;

struct CardCelebration {
    KSound *tune = nullptr;
    bool playing = false;
    uint32_t startedAt = 0;
    // Holes the sparkles start from, picked from the card's pegs.
    static constexpr int kSparkles = 36;
    int column[kSparkles] = {}, row[kSparkles] = {};
};

void loadCelebration(CardCelebration &celebration);
void freeCelebration(CardCelebration &celebration);

// Starts the sparkles over the card's pegs and plays the tune.
void startCelebration(CardCelebration &celebration, const PatternCard &card, uint32_t now);
// Draws this frame of the sparkles; the celebration ends by itself after a moment.
void drawCelebration(CardCelebration &celebration, const GlowPictures &pictures, uint32_t now);
