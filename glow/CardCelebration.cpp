/*
 * Runs a timed sparkle animation whose state is a start time and a list of holes. Starting it
 * picks the holes from the card's pegs; drawing works out each sparkle's place, size and opacity
 * from the age alone, so a skipped frame loses nothing. The tune belongs to the celebration from
 * load to free, and the sparkles run without it when it is null.
 */
#include "CardCelebration.h"

#include <cmath>

#include "CardSheet.h"
#include "GameObjects.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KSound.h"

static const uint32_t kLastingMs = 1900;
static const uint32_t kSparkleMs = 1100;

void loadCelebration(CardCelebration &celebration) {
    celebration.tune = new KSound();
    celebration.tune->loadSample(KMiscTools::makeFilePath("data\\audio\\cardcheer.ogg"), 100, false, 1);
}

void freeCelebration(CardCelebration &celebration) {
    deleteAndClear(celebration.tune);
    celebration.playing = false;
}

void startCelebration(CardCelebration &celebration, const PatternCard &card, uint32_t now) {
    // Spread the sparkles evenly over the card's pegs, in reading order.
    int pegs = cardPegCount(card), seen = 0, next = 0;
    for (int r = 0; r < kBoardRows && pegs > 0; r++)
        for (int c = 0; c < kBoardColumns; c++) {
            if (!holeShowsPeg(card.holes[r][c])) continue;
            // Sparkle n goes to peg n * pegs / 36, rounded down. With 72 pegs every second peg
            // gets one; with 12 pegs each gets three, hence a loop and not a single test.
            while (next < CardCelebration::kSparkles && next * pegs / CardCelebration::kSparkles == seen) {
                celebration.column[next] = c;
                celebration.row[next] = r;
                next++;
            }
            seen++;
        }
    celebration.playing = pegs > 0;
    celebration.startedAt = now;
    if (celebration.playing && celebration.tune) celebration.tune->playSample();
}

void drawCelebration(CardCelebration &celebration, const GlowPictures &pictures, uint32_t now) {
    if (!celebration.playing) return;
    // Unsigned subtraction gives the right age even when the millisecond count wraps past zero.
    uint32_t age = now - celebration.startedAt;
    if (age >= kLastingMs) {
        celebration.playing = false;
        return;
    }
    const float half = kSparkleSize / 2.0f;
    for (int i = 0; i < CardCelebration::kSparkles; i++) {
        // Each sparkle starts a little after the one before, swells, turns, rises and fades.
        int delay = (i * 7 % CardCelebration::kSparkles) * int(kLastingMs - kSparkleMs) / CardCelebration::kSparkles;
        // The largest delay is 35 * 800 / 36 = 777 ms, so the last sparkle ends at 1877 ms, before
        // kLastingMs cuts the drawing off.
        float t = (float(age) - float(delay)) / float(kSparkleMs);
        if (t < 0 || t >= 1) continue;
        // The size goes from 0.5 up to 1.6 at half time and back to 0.5.
        float zoom = 0.5f + 1.1f * std::sin(t * 3.14159f);
        float alpha = t < 0.7f ? 1.0f : (1.0f - t) / 0.3f;
        float drift = (i % 2 ? 1.0f : -1.0f) * 10.0f * t;
        short x = short(holeScreenX(celebration.column[i]) + 8 - half + drift);
        short y = short(holeScreenY(celebration.row[i]) + 8 - half - 56.0f * t);
        pictures.cardSheet->blitAlphaRectFx(kSparkleSheetX, kSparkleSheetY, kSparkleSheetX + kSparkleSize,
                                            kSparkleSheetY + kSparkleSize, x, y, 200.0f * t, zoom, alpha);
    }
}
