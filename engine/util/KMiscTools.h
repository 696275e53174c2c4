// File paths of the package and the user, the millisecond clock, waiting, opening
// documents and URLs with the user's default application, and modal message boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KMiscTools {
public:
    // Room for any Linux path and its terminator.
    static constexpr int kPathSize = 4096;

    static void initMiscTools();
    static void setFileSource(bool inPackage);
    static char *makeFilePath(const char *name);
    static const char *getUserFolder();
    // The desktop's pictures folder (static buffer; it may not exist yet), or null.
    static const char *getPicturesFolder();
    // The desktop's data folders: the machine's, most important first ($XDG_DATA_DIRS),
    // and the account's ($XDG_DATA_HOME). They need not exist.
    static std::vector<std::string> machineDataFolders();
    static std::string accountDataFolder();
    static uint32_t getMilliseconds();
    static void pause(long ms, bool processEvents);
    static long launchFile(const char *path, bool unused = false);
    static long launchURL(const char *url, bool unused = false);
    static long messageBox(const char *text, const char *title);
    // Moves the file to the desktop's trash, where a grown-up can restore it. False when
    // the file could not be moved there.
    static bool moveToTrash(const char *path);
    static short flipShort(short v);
    // Gives the memory freed since the last call back to the system: for the moment a
    // screen is left, never for every frame.
    static void giveMemoryBack();

    static char currentAppPath[kPathSize];
    static char currentFilePath[kPathSize];
    static bool _inPackage;
};

// Trace output of the engine: prints nothing.
void noprintf(const char *format, ...);
