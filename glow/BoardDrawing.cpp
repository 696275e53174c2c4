#include "BoardDrawing.h"

#include "CardSheet.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"

// Pegs never overlap, so they are drawn colour by colour: each picture is bound once a
// frame instead of at nearly every hole of a colourful board.
void drawPegs(const GlowPictures &pictures, int board) {
    for (int colour = 0; colour < kPegColours; colour++) {
        KGraphic *peg = pictures.pens[colour];
        for (int c = 0; c < kBoardColumns; c++)
            for (int r = 0; r < kBoardRows; r++)
                if (allGrids[board][r][c] == colour) peg->blitAlphaRect(0, 0, 16, 16, holeScreenX(c), holeScreenY(r));
    }
}

void drawGhostPegs(const GlowPictures &pictures, const PatternCard &card) {
    for (int r = 0; r < kBoardRows; r++)
        for (int c = 0; c < kBoardColumns; c++) {
            int colour = card.holes[r][c];
            if (!holeShowsPeg(colour)) continue;
            float x = float(16 * colour);
            pictures.cardSheet->blitAlphaRect(x, kGhostSheetY, x + 16, kGhostSheetY + 16, holeScreenX(c), holeScreenY(r));
        }
}
