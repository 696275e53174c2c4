#include "CommandLine.h"

#include <cstring>

static const char kWindowSizeOption[] = "--window-size=";

// --window-size=auto, or a scale from 1 to 4.
static bool windowSizeOption(const char *arg, int *size) {
    if (strncmp(arg, kWindowSizeOption, sizeof kWindowSizeOption - 1) != 0) return false;
    const char *value = arg + sizeof kWindowSizeOption - 1;
    if (strcmp(value, "auto") == 0) {
        *size = 0;
        return true;
    }
    if (value[0] >= '1' && value[0] <= '4' && value[1] == '\0') {
        *size = value[0] - '0';
        return true;
    }
    return false;
}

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
        else if (windowSizeOption(arg, &line.windowSize))
            ;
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
            "Usage: %s [--play] [--gamepad] [--window-size=SIZE] [--help]\n"
            "Zimzam: glowing pegs and wonky monsters for children of four to eight.\n"
            "\n"
            "  --play     start the game at once, without the welcome window\n"
            "  --gamepad  let a gamepad move the pointer\n"
            "  --window-size=SIZE\n"
            "             the window's size for this run: auto (the largest that suits the\n"
            "             screen), or 1, 2, 3 or 4 times 640 x 480, with sharp pixels\n"
            "  --help     show this text and stop\n",
            name);
}
