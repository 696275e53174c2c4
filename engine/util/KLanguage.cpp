#include "KLanguage.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HostLanguage.h"
#include "KMiscTools.h"

static bool isFolder(const char *path) {
    struct stat info;
    return path[0] != '\0' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

static bool isFile(const char *path) {
    struct stat info;
    return path[0] != '\0' && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

void KLanguage::initLanguage() {
    std::string folder = KMiscTools::makeFilePath("locale");
    if (!isFolder(folder.c_str())) {
        // Installed, the program lives in <prefix>/lib/games/zimzam and the translations in
        // <prefix>/share/locale, as every program's do.
        folder = std::string(KMiscTools::currentAppPath) + "/../../../share/locale";
    }
    hostStartTranslations(kTextDomain, isFolder(folder.c_str()) ? folder.c_str() : nullptr);
}

const char *KLanguage::translate(const char *english) {
    return hostTranslate(english);
}

// A language name that can only name a folder inside the one it is looked for in.
static bool plainName(const std::string &language) {
    return !language.empty() && language[0] != '.' && language.find_first_of("/\\") == std::string::npos;
}

static std::string helpLanguage;

void KLanguage::setHelpLanguage(const char *language) {
    helpLanguage = language ? language : "";
}

char *KLanguage::makeLocalizedFilePath(const char *folder, const char *name) {
    char relative[KMiscTools::kPathSize];
    std::vector<std::string> languages = hostLanguageNames();
    // English is the pages of the folder itself; any other choice is tried first.
    if (helpLanguage == "en") languages.clear();
    else if (!helpLanguage.empty()) languages.insert(languages.begin(), helpLanguage);
    for (const std::string &language : languages) {
        if (language == "C" || language == "POSIX") break;
        if (!plainName(language)) continue;
        int length = snprintf(relative, sizeof relative, "%s\\%s\\%s", folder, language.c_str(), name);
        if (length < 0 || length >= static_cast<int>(sizeof relative)) continue;
        char *path = KMiscTools::makeFilePath(relative);
        if (isFile(path)) return path;
    }
    snprintf(relative, sizeof relative, "%s\\%s", folder, name);
    return KMiscTools::makeFilePath(relative);
}

size_t KLanguage::validUtf8Length(const char *text, size_t size) { return hostValidUtf8Length(text, size); }
