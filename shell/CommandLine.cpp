/*
 * Turns the program's arguments into a CommandLine and prints the texts that answer them. Parsing
 * only records what was asked; printing and stopping are left to the caller, who should look at
 * unknown as well as the flags.
 */
#include "CommandLine.h"

#include <cstring>

#include "KLanguage.h"

static const char kWindowSizeOption[] = "--window-size=";

// --window-size=auto, or a scale from 1 to 4.
static bool windowSizeOption(const char *arg, int *size) {
    // sizeof counts the closing zero, so one is taken off to compare just the 14 characters of the
    // prefix.
    if (strncmp(arg, kWindowSizeOption, sizeof kWindowSizeOption - 1) != 0) return false;
    const char *value = arg + sizeof kWindowSizeOption - 1;
    if (strcmp(value, "auto") == 0) {
        *size = 0;
        return true;
    }
    // Exactly one digit is accepted: "3" gives 3, while "12", "5" or an empty value returns false
    // with size untouched, and the whole argument then counts as unknown.
    if (value[0] >= '1' && value[0] <= '4' && value[1] == '\0') {
        *size = value[0] - '0';
        return true;
    }
    return false;
}

CommandLine parseCommandLine(int argc, char **argv) {
    CommandLine line;
    // Place 0 is the program's name. A repeated --window-size simply replaces the earlier value.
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
        else if (windowSizeOption(arg, &line.windowSize))
            ;
        else {
            // Options read before this one stay set, and those after it are not looked at.
            line.unknown = arg;
            break;
        }
    }
    return line;
}

// The name the program was started by, without its folder.
static const char *shortName(const char *programName) {
    // "/usr/games/zimzam" gives "zimzam"; a name without a slash is used whole, and a null or
    // empty one falls back to "zimzam".
    const char *slash = programName ? strrchr(programName, '/') : nullptr;
    return slash ? slash + 1 : (programName && *programName ? programName : "zimzam");
}

void printUsage(FILE *out, const char *programName) {
    fprintf(out, _("Usage: %s [--play] [--gamepad] [--window-size=SIZE] [--print-settings] [--version] [--help]\n"), shortName(programName));
    fprintf(out, "%s\n\n", _("Zimzam: glowing pegs and wonky monsters for children of four to eight."));
    // The options themselves are never translated; the columns are kept here.
    const struct {
        const char *option, *meaning;
    } options[] = {
        {"--play", _("start the game at once, without the welcome window")},
        {"--gamepad", _("let a gamepad move the pointer")},
        {"--window-size=SIZE", _("the window's size for this run: auto (the largest that suits the screen), "
                                 "or 1, 2, 3 or 4 times 640 x 480, with sharp pixels")},
        {"--print-settings", _("show the settings in force and where each came from")},
        {"--version", _("show the version and stop")},
        {"--help", _("show this text and stop")},
    };
    // The column is 18 wide because "--window-size=SIZE", the longest option, has 18 characters; a
    // longer one would push its meaning out of line.
    for (const auto &o : options) fprintf(out, "  %-18s %s\n", o.option, o.meaning);
    fprintf(out, "\n%s\n", _("Settings for every account: /etc/xdg/zimzam/settings.ini; for one account:\n"
                             "~/.config/zimzam/settings.ini (see the help pages and zimzam(6))."));
}

void printUnknownOption(FILE *out, const char *programName, const char *option) {
    // The complaint shows the program's name as given, folder included, while the usage after it
    // shows the short name.
    fprintf(out, _("%s: unknown option '%s'\n"), programName ? programName : "zimzam", option);
    printUsage(out, programName);
}

void printVersion(FILE *out) {
    fprintf(out, "Zimzam %s\n", ZIMZAM_VERSION);
}
