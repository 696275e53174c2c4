/*
 * Loads the sheet of animals and draws one cell of it, scaled to the size asked for; a null sheet
 * or an animal out of range draws nothing.
 */
#include "ChildAnimals.h"

#include "Children.h"
#include "GameObjects.h"
#include "KGraphic.h"

KGraphic *loadAnimalSheet() {
    KGraphic *sheet = loadGamePicture("data\\gfx\\animals.tga");
    sheet->setTextureQuality(true);
    return sheet;
}

void drawAnimal(KGraphic *sheet, int animal, short x, short y, short size, float opacity) {
    if (!sheet || animal < 0 || animal >= kAnimalCount) return;
    // Animal 6 is in column 2 of row 1, so its cell starts at (256, 128).
    const float left = float(animal % 4 * kAnimalSide), top = float(animal / 4 * kAnimalSide);
    // A zoomed picture is scaled about its middle.
    const short half = kAnimalSide / 2;
    // With x 100 and size 64 the blit goes to 68: the full cell's middle is then 132, and half
    // size covers 100 to 164.
    sheet->blitAlphaRectFx(left, top, left + kAnimalSide, top + kAnimalSide, short(x + size / 2 - half),
                           short(y + size / 2 - half), 0, float(size) / kAnimalSide, opacity, false, false);
}
