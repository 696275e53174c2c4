#include "KMiscTools.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "HostClock.h"
#include "HostLaunch.h"
#include "HostMemory.h"
#include "HostMessageBox.h"
#include "HostPaths.h"
#include "HostTrash.h"
#include "KWindow.h"

char KMiscTools::currentAppPath[kPathSize] = "";
char KMiscTools::currentFilePath[kPathSize] = "";
bool KMiscTools::_inPackage = false;

static char filePathBuffer[KMiscTools::kPathSize];
static char userFolderBuffer[KMiscTools::kPathSize];

void noprintf(const char *, ...) {}

void KMiscTools::initMiscTools() {
    if (currentFilePath[0] != '\0') return;
    // The package is the folder that holds the executable; the folder beside it holds that.
    char exe[kPathSize];
    if (!hostExecutablePath(exe, sizeof exe)) return;
    char *slash = strrchr(exe, '/');
    if (!slash) return;
    *slash = '\0';
    // A path that does not fit is left out entirely rather than cut, so that no file is
    // ever looked for in a wrong folder.
    if (strlen(exe) >= sizeof currentAppPath) return;
    snprintf(currentAppPath, sizeof currentAppPath, "%s", exe);
    slash = strrchr(exe, '/');
    if (slash == exe)
        slash[1] = '\0';
    else if (slash)
        *slash = '\0';
    snprintf(currentFilePath, sizeof currentFilePath, "%s", exe);
}

void KMiscTools::setFileSource(bool inPackage) {
    _inPackage = inPackage;
}

// Appends text to the path buffer; false when it does not fit.
static bool appendToPath(size_t &used, const char *text) {
    size_t length = strlen(text);
    if (used + length >= sizeof filePathBuffer) return false;
    memcpy(filePathBuffer + used, text, length + 1);
    used += length;
    return true;
}

char *KMiscTools::makeFilePath(const char *name) {
    if (name[0] == '\\') name++;
    size_t used = 0;
    filePathBuffer[0] = '\0';
    bool fits = true;
    if (name[0] != '/') {
        fits = appendToPath(used, _inPackage ? currentAppPath : currentFilePath) &&
               appendToPath(used, _inPackage ? "/Contents/Resources/" : "/");
    }
    // A path that does not fit names no file at all: a cut-off name could be someone
    // else's file.
    if (!fits || !appendToPath(used, name)) {
        filePathBuffer[0] = '\0';
        return filePathBuffer;
    }
    for (char *c = filePathBuffer; *c; c++)
        if (*c == '\\') *c = '/';
    return filePathBuffer;
}

const char *KMiscTools::getUserFolder() {
    if (!hostHomeFolder(userFolderBuffer, sizeof userFolderBuffer)) return nullptr;
    return userFolderBuffer;
}

std::vector<std::string> KMiscTools::machineDataFolders() { return hostMachineDataFolders(); }

std::string KMiscTools::accountDataFolder() { return hostAccountDataFolder(); }

const char *KMiscTools::getPicturesFolder() {
    static char folder[kPathSize];
    return hostPicturesFolder(folder, sizeof folder) ? folder : nullptr;
}

uint32_t KMiscTools::getMilliseconds() {
    return static_cast<uint32_t>(hostMicroseconds()) / 1000u;
}

void KMiscTools::pause(long ms, bool processEvents) {
    uint32_t start = getMilliseconds();
    for (;;) {
        int32_t elapsed = static_cast<int32_t>(getMilliseconds() - start);
        if (elapsed < 0) return;  // the clock wrapped
        if (processEvents) KWindow::processEvents();
        if (elapsed >= ms) return;
        // Sleep a little between turns so the wait does not keep a core busy.
        hostSleepMicroseconds(elapsed + 1 >= ms ? 500 : 1000);
    }
}

long KMiscTools::launchFile(const char *path, bool) {
    return hostLaunchFile(path);
}

long KMiscTools::launchURL(const char *url, bool) {
    if (!url) return 0;
    return hostLaunchURL(url);
}

bool KMiscTools::moveToTrash(const char *path) {
    return hostMoveToTrash(path);
}

// At most 255 characters of text, as the alert always showed. Translated texts are UTF-8,
// so characters are counted, never bytes, and a character is never cut in two.
static std::string firstCharacters(const char *text) {
    const size_t kMostCharacters = 255;
    std::string result;
    size_t characters = 0;
    for (const char *c = text ? text : ""; *c; c++) {
        bool startsCharacter = (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kMostCharacters) break;
        result += *c;
    }
    return result;
}

long KMiscTools::messageBox(const char *text, const char *title) {
    return hostMessageBox(firstCharacters(text).c_str(), firstCharacters(title).c_str());
}

short KMiscTools::flipShort(short v) {
    uint16_t u = static_cast<uint16_t>(v);
    return static_cast<short>(static_cast<uint16_t>((u << 8) | (u >> 8)));
}

void KMiscTools::giveMemoryBack() {
    hostGiveMemoryBack();
}
