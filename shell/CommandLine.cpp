#include "CommandLine.h"

#include <cstring>

CommandLine parseCommandLine(int argc, char **argv) {
    CommandLine line;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        if (strcmp(arg, "--play") == 0)
            line.play = true;
        else if (strcmp(arg, "--gamepad") == 0)
            line.gamepad = true;
        else if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0)
            line.help = true;
        else if (strcmp(arg, "--version") == 0)
            line.version = true;
        else if (strcmp(arg, "--print-settings") == 0)
            line.printSettings = true;
        else {
            line.unknown = arg;
            break;
        }
    }
    return line;
}

void printUsage(FILE *out, const char *programName) {
    const char *slash = programName ? strrchr(programName, '/') : nullptr;
    const char *name = slash ? slash + 1 : (programName && *programName ? programName : "zimzam");
    fprintf(out,
            "Usage: %s [--play] [--gamepad] [--print-settings] [--version] [--help]\n"
            "Zimzam: glowing pegs and wonky monsters for children of four to eight.\n"
            "\n"
            "  --play            start the game at once, without the welcome window\n"
            "  --gamepad         let a gamepad move the pointer\n"
            "  --print-settings  show the settings in force and where each came from\n"
            "  --version         show the version and stop\n"
            "  --help            show this text and stop\n"
            "\n"
            "Settings for every account: /etc/xdg/zimzam/settings.ini; for one account:\n"
            "~/.config/zimzam/settings.ini (see the help pages and zimzam(6)).\n",
            name);
}

void printVersion(FILE *out) {
    fprintf(out, "zimzam %s\n", ZIMZAM_VERSION);
}
