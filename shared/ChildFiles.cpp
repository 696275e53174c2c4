#include "ChildFiles.h"

#include <cstdio>
#include <cstring>

#include "ChildFolders.h"
#include "Children.h"
#include "HomeFiles.h"
#include "KMiscTools.h"
#include "PictureFolder.h"

std::string ownFolderOf(int child) {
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
    if (length < 0 || static_cast<size_t>(length) >= size) return false;
    return makeFolderPath(folder);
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
