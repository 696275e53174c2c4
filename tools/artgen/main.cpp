// artgen DATA_DIR ICON_PNG: draws every picture of the game into DATA_DIR/gfx, writes the
// monster catalogues into DATA_DIR, the desktop icon to ICON_PNG and the help
// pages' pictures into DATA_DIR/help/pictures. Same input, same bytes.
#include "Artgen.h"
#include "ImageFiles.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR ICON_PNG\n", argv[0]);
        return 2;
    }
    try {
        const std::string data = argv[1], gfx = data + "/gfx";
        makeFolders(gfx);
        makeFolders(std::filesystem::path(argv[2]).parent_path().string());
        drawPointer(gfx);
        drawSplashLogo(gfx);
        drawMenuArt(gfx);
        drawOptionsArt(gfx);
        drawButtonSheet(gfx);
        drawGlowArt(gfx);
        drawWonkyArt(gfx);
        drawMonsters(data);
        drawAppIcon(argv[2]);
        drawHelpArt(data, argv[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
