// Writes every sound and tune the game plays into the given folder:
//   soundgen <output folder>
// The output depends on nothing but this program, so every build writes the same files.
#include "OggWriter.h"
#include "Pieces.h"
#include "SoundEffects.h"

#include <cstdio>
#include <functional>
#include <string>

int main(int argc, char **argv) {
    using namespace soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Output {
        const char *name;
        std::function<Stereo()> make;
        float quality;
    };
    const Output outputs[] = {
        {"click.ogg", buttonClick, 0.6f},   {"clear.ogg", clearSweep, 0.6f},   {"cloud.ogg", cloudPoof, 0.6f},
        {"musicintro.ogg", menuTune, 0.4f}, {"game2.ogg", glowTune, 0.4f},     {"game3.ogg", monsterTune, 0.4f},
    };
    int serial = 1;
    for (const Output &out : outputs) {
        const std::string path = folder + "/" + out.name;
        if (!writeOgg(path, out.make(), out.quality, serial++)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
