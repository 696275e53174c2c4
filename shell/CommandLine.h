// What the program was asked on its command line.
#pragma once

#include <cstdio>

struct CommandLine {
    bool play = false;     // --play: no start-up dialog, straight into the game
    bool gamepad = false;  // --gamepad: a gamepad moves the pointer, whatever the dialog recorded
    bool help = false;     // --help: print the usage and stop
    bool version = false;  // --version: print the version and stop
    bool printSettings = false;  // --print-settings: print the settings in force and stop
    // --window-size=auto|1|2|3|4 for this run: 0 automatic, 1 to 4 the window's scale;
    // -1 when not given (the welcome window's choice holds).
    int windowSize = -1;
    // Set when an argument was not understood; points into argv.
    const char *unknown = nullptr;
};

// Reads the arguments after the program's name. Parsing stops at the first unknown one.
CommandLine parseCommandLine(int argc, char **argv);

// The short usage text, as --help prints it, in the user's language.
void printUsage(FILE *out, const char *programName);

// What an unknown option gets on standard error: the complaint, then the usage.
void printUnknownOption(FILE *out, const char *programName, const char *option);

// The program's name and version, as --version prints it: "Zimzam 1.0".
void printVersion(FILE *out);
