// The "Who's playing?" backdrop: a pale morning sky with soft clouds over low hills, quiet
// enough that the children's animals and their names stand out on it wherever they sit.
#include "Artgen.h"
#include "Canvas.h"
#include "ImageFiles.h"
#include "Scenery.h"

void drawWhosPlayingArt(const std::string &dir) {
    Canvas canvas(640, 480);
    cairo_t *cr = canvas.cr();
    skyGradient(cr, 0, 0, 640, 480, hex(0xCDEBFF), hex(0xFFF4DC));
    fluffyCloud(canvas, 90, 60, 26, 0.8);
    fluffyCloud(canvas, 560, 90, 22, 0.7);
    fluffyCloud(canvas, 330, 30, 16, 0.6);
    hill(cr, -10, 660, 420, 480, 26, 1.4, 0.6, mix(pal::leaf, pal::white, 0.55));
    hill(cr, -10, 660, 452, 480, 14, 2.2, 2.0, mix(pal::leaf, pal::white, 0.35));
    grassTufts(cr, 10, 630, 470, mix(pal::leaf, pal::ink, 0.15), 7);
    writeBmp(canvas, dir + "/whosplaying.bmp");
}
