// artgen DATA_DIR ICON_DIR ICON_NAME: draws every picture of the game into DATA_DIR/gfx,
// writes the monster catalogues into DATA_DIR, the desktop icon, named ICON_NAME, into the
// hicolor theme folder ICON_DIR and the help pages' pictures into DATA_DIR/help/pictures.
// Same input, same bytes.
#include "Artgen.h"
#include "ImageFiles.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR ICON_DIR ICON_NAME\n", argv[0]);
        return 2;
    }
    try {
        const std::string data = argv[1], gfx = data + "/gfx";
        makeFolders(gfx);
        drawPointer(gfx);
        drawSplashLogo(gfx);
        drawMenuArt(gfx);
        drawRestArt(gfx);
        drawOptionsArt(gfx);
        drawButtonSheet(gfx);
        drawUndoArt(gfx);
        drawCameraButtons(gfx);
        drawGlowArt(gfx);
        drawCardArt(gfx);
        drawGalleryArt(gfx);
        drawWonkyArt(gfx);
        drawAnimalArt(gfx);
        drawWhosPlayingArt(gfx);
        drawMonsters(data);
        drawAppIcons(argv[2], argv[3]);
        drawHelpArt(data, std::string(argv[2]) + "/256x256/apps/" + argv[3] + ".png");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
