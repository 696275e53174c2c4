/*
 * Saves pixels as a new PNG file named after an activity and a moment. keepPictureIn only works
 * out the folder and hands over to keepPictureInFolder, which checks the path's length, makes the
 * folders, encodes the picture and then tries numbered names until one is free. Each failure fills
 * *why and returns false before any later step runs.
 */
#include "KeptPictures.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "KPngFile.h"
#include "KeptWork.h"
#include "PictureFolder.h"
#include "ReplaceFile.h"

namespace {

// Linux's limit on a whole path, terminator included.
const size_t kLongestPath = 4096;
// Copies taken in one second beyond this are not a child pressing a button.
const int kMostCopies = 99;

// Makes the folder and any missing folder above it.
bool makeFolders(const std::string &folder) {
    // Each slash from index 1 on ends a folder to make, so "/a/b" makes "/a" and then "/a/b". On
    // the last turn slash is npos and substr takes the whole path.
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also what mkdir gives when a plain file has the name, so the whole path must still
    // prove to be a folder.
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string reason(const char *what, const std::string &path, int error) {
    return std::string(what) + " " + path + ": " + strerror(error);
}

}  // namespace

std::string keptPictureName(const char *activity, const std::tm &when, int copy) {
    char stamp[64];
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &when);
    std::string name = std::string(activity) + " " + stamp;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

bool keepPictureIn(const char *picturesFolder, const char *activity, std::time_t when, const uint8_t *rgba,
                   int width, int height, const std::string &work, std::string *written, std::string *why) {
    return keepPictureInFolder(zimzamFolderIn(picturesFolder ? picturesFolder : ""), activity, when, rgba, width,
                               height, work, written, why);
}

bool keepPictureInFolder(const std::string &folder, const char *activity, std::time_t when, const uint8_t *rgba,
                         int width, int height, const std::string &work, std::string *written, std::string *why) {
    if (folder.empty()) {
        *why = "there is no pictures folder";
        return false;
    }

    std::tm local;
    localtime_r(&when, &local);
    // The longest name this picture may get, with its temporary suffix, must fit.
    const std::string longest = folder + "/" + keptPictureName(activity, local, kMostCopies) + ".saving.XXXXXX";
    // The limit counts the terminator, so a name of 4096 characters is already too long.
    if (longest.size() >= kLongestPath) {
        *why = reason("cannot keep a picture in", folder, ENAMETOOLONG);
        return false;
    }
    if (!makeFolders(folder)) {
        *why = reason("cannot make the folder", folder, errno);
        return false;
    }

    // Encoded once, ahead of the loop, because the copy number changes only the file's name.
    std::vector<uint8_t> png;
    if (!KPngFile::encode(rgba, width, height, "Zimzam", activity, &png, kKeptWorkKey, work)) {
        *why = "cannot encode the picture as PNG";
        return false;
    }
    for (int copy = 1; copy <= kMostCopies; copy++) {
        const std::string path = folder + "/" + keptPictureName(activity, local, copy);
        if (writeNewFile(path.c_str(), png.data(), png.size())) {
            *written = path;
            return true;
        }
        // Only a name already taken is worth trying the next number for; other errors end the
        // search.
        if (errno != EEXIST) {
            *why = reason("cannot write", path, errno);
            return false;
        }
    }
    *why = "too many pictures in one second in " + folder;
    return false;
}
