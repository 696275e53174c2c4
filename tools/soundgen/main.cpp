// Writes every sound and tune the game plays into the given folder:
//   soundgen <output folder>
// The output depends on nothing but this program, so every build writes the same files.
// Two workers share the files between them, which halves the wait on a two-core machine.
#include "CameraSounds.h"
#include "GallerySounds.h"
#include "OggWriter.h"
#include "Pieces.h"
#include "SoundEffects.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Output {
    const char *name;
    soundgen::Stereo (*make)();
    float quality;
    int serial;  // fixed per file, so the bytes never change from one build to the next
};

// The long tunes first, so the short effects fill in behind them.
const Output outputs[] = {
    {"musicintro.ogg", soundgen::menuTune, 0.4f, 4}, {"game2.ogg", soundgen::glowTune, 0.4f, 5},
    {"game3.ogg", soundgen::monsterTune, 0.4f, 6},   {"rest.ogg", soundgen::restTune, 0.4f, 7},
    {"click.ogg", soundgen::buttonClick, 0.6f, 1},
    {"clear.ogg", soundgen::clearSweep, 0.6f, 2},    {"cloud.ogg", soundgen::cloudPoof, 0.6f, 3},
    {"undo.ogg", soundgen::undoHop, 0.6f, 7},         {"redo.ogg", soundgen::redoHop, 0.6f, 8},
    {"shutter.ogg", soundgen::cameraShutter, 0.6f, 9}, {"nopicture.ogg", soundgen::pictureNotKept, 0.6f, 10},
    {"cardcheer.ogg", soundgen::cardCheer, 0.6f, 11},
    {"pageturn.ogg", soundgen::pageTurn, 0.6f, 12},   {"bringback.ogg", soundgen::bringBack, 0.6f, 13},
    {"binarm.ogg", soundgen::binArmed, 0.6f, 14},     {"trash.ogg", soundgen::intoTheBin, 0.6f, 15},
    {"hello.ogg", soundgen::childHello, 0.6f, 16},
};

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = next++; i < std::size(outputs); i = next++) {
            const Output &out = outputs[i];
            const std::string path = folder + "/" + out.name;
            if (!soundgen::writeOgg(path, out.make(), out.quality, out.serial)) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
                failed = true;
            }
        }
    };
    std::thread helper(work);
    work();
    helper.join();
    return failed ? 1 : 0;
}
