/*
 * Turns a typed name into a folder name and makes folders on disk. folderNameFor works on strings
 * alone and knows of other children just what the caller passes in taken; childrenFolder gives the
 * place, and makeFolderPath creates it when something is to be written.
 */
#include "ChildFolders.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "KMiscTools.h"

namespace {

bool isTaken(const std::string &folder, const std::vector<std::string> &taken) {
    return std::find(taken.begin(), taken.end(), folder) != taken.end();
}

}  // namespace

std::string folderNameFor(const std::string &name, const std::vector<std::string> &taken) {
    std::string base;
    bool dashWaiting = false;
    for (unsigned char c : name) {
        if (base.size() >= kFolderNameMost) break;
        bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
            letter = true;
        }
        if (!letter) {
            // A dash is noted here but added only when another letter follows, so none ends up at
            // the end: " Mia & Bo." becomes "mia-bo". Bytes of accented letters count as
            // separators too.
            dashWaiting = !base.empty();
            continue;
        }
        // With 39 characters the dash is dropped, since it would fill the last place and leave the
        // name ending in it.
        if (dashWaiting && base.size() + 1 < kFolderNameMost) base += '-';
        dashWaiting = false;
        base += static_cast<char>(c);
    }
    if (base.empty()) base = "child";
    std::string folder = base;
    // The number goes after the full base, so a 40-letter name may grow past kFolderNameMost;
    // isOurFolderName allows for that.
    for (int copy = 2; isTaken(folder, taken); copy++) folder = base + "-" + std::to_string(copy);
    return folder;
}

std::string childrenFolder() {
    std::string data = KMiscTools::accountDataFolder();
    return data.empty() ? std::string() : data + "/zimzam/children";
}

bool makeFolderPath(const std::string &folder) {
    if (folder.empty()) return false;
    // Results for the upper folders are ignored because they usually exist already; a real failure
    // shows in the last mkdir. The search starts at 1 to pass over the root's slash.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0755);
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}
