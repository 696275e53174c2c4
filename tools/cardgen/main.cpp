// cardgen FOLDER: writes every shipped pattern card into FOLDER as "<level>-<word>.card".
// The cards depend on nothing but this program, so every build writes the same files.
#include <cstdio>
#include <string>

#include "Cards.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const cardgen::CardDesign &design : cardgen::cardDesigns()) {
        cardgen::PegGrid grid;
        design.draw(grid);
        const std::string path = std::string(argv[1]) + "/" + design.fileName + ".card";
        const std::string text = grid.text(design.name);
        FILE *file = std::fopen(path.c_str(), "wb");
        bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (file && std::fclose(file) != 0) written = false;
        if (!written) {
            std::fprintf(stderr, "cardgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
