/*
 * Decides where the playing child's files live. The choice rests on ownFolderOf: an empty answer
 * means the account's home files and data folder, anything else names a folder under
 * childrenFolder(). The functions for the playing child read playingChild afresh at each call and
 * remember no path, so the same file name leads elsewhere once another child is chosen.
 */
#include "ChildFiles.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "ChildFolders.h"
#include "Children.h"
#include "HomeFiles.h"
#include "KMiscTools.h"
#include "PictureFolder.h"

// The child's folder name when their work has a folder of its own; empty otherwise.
static std::string ownFolderOf(int child) {
    // An index outside the list, such as -1 for nobody, falls back to the account's own places
    // rather than failing.
    if (child < 0 || child >= childCount) return std::string();
    const std::string &folder = children[child].folder;
    return folder == kHomeFolderMark ? std::string() : folder;
}

bool childFilePath(const char *fileName, char *out, size_t size) {
    const std::string own = ownFolderOf(playingChild);
    if (own.empty()) return homeFilePath(fileName, out, size);
    const std::string all = childrenFolder();
    if (all.empty()) return false;
    const std::string folder = all + "/" + own;
    int length = snprintf(out, size, "%s/%s", folder.c_str(), fileName);
    // snprintf returns the length the whole path needs, so a length equal to size already means a
    // cut: the closing null takes one place. The folder is made only after this check, so a path
    // that does not fit leaves nothing on disk.
    if (length < 0 || static_cast<size_t>(length) >= size) return false;
    return makeFolderPath(folder);
}

bool trashChildsWork(const Child &child) {
    std::vector<std::string> paths;
    if (child.folder == kHomeFolderMark) {
        char path[KMiscTools::kPathSize];
        for (const char *name : {"twinkla.dat", "wonkymon.dat"})
            if (homeFilePath(name, path, sizeof path)) paths.push_back(path);
        // The -1 asks for the account's data folder whoever is playing now.
        const std::string data = dataFolderOf(-1);
        if (!data.empty())
            for (const char *name : {"cards-on-boards", "play-time"}) paths.push_back(data + "/" + name);
    } else if (!childrenFolder().empty()) {
        paths.push_back(childrenFolder() + "/" + child.folder);
    }
    bool allGone = true;
    for (const std::string &path : paths) {
        struct stat info;
        // What is not there counts as gone, so a child who never saved gives true. lstat looks at
        // a symbolic link itself, not at its target.
        if (lstat(path.c_str(), &info) != 0) continue;
        // The move stands before allGone in the condition so that one failure does not stop the
        // remaining paths from being tried.
        allGone = KMiscTools::moveToTrash(path.c_str()) && allGone;
    }
    return allGone;
}

std::string childDataFolder() {
    return dataFolderOf(playingChild);
}

std::string dataFolderOf(int child) {
    const std::string own = ownFolderOf(child);
    if (own.empty()) {
        std::string data = KMiscTools::accountDataFolder();
        return data.empty() ? data : data + "/zimzam";
    }
    const std::string all = childrenFolder();
    return all.empty() ? all : all + "/" + own;
}

std::string childPicturesFolder() {
    const std::string zimzam = keptPicturesFolder();
    const std::string own = ownFolderOf(playingChild);
    return zimzam.empty() || own.empty() ? zimzam : zimzam + "/" + own;
}
