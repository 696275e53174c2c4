#include "PictureFolder.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "KMiscTools.h"

namespace {

// The activities that keep pictures, as their pictures are named.
const char *const kActivities[] = {"Twinkla", "Wonky Monster"};

bool startsWith(const std::string &name, const std::string &start) {
    return name.compare(0, start.size(), start) == 0;
}

// Named as `activity` names its pictures: its name, a space, the moment.
bool namedAfter(const std::string &name, const char *activity) {
    return startsWith(name, std::string(activity) + " ");
}

// A hidden file is nobody's picture to show.
bool isPngName(const std::string &name) {
    return name.size() > 4 && name[0] != '.' && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0;
}

// Whether the gallery of `activity` shows a file of this name.
bool shownIn(const std::string &name, const char *activity) {
    if (!isPngName(name)) return false;
    for (const char *other : kActivities)
        if (strcmp(other, activity) != 0 && namedAfter(name, other)) return false;
    return true;
}

}  // namespace

std::string zimzamFolderIn(std::string picturesFolder) {
    if (picturesFolder.empty()) return "";
    while (picturesFolder.size() > 1 && picturesFolder.back() == '/') picturesFolder.pop_back();
    return picturesFolder + (picturesFolder == "/" ? "Zimzam" : "/Zimzam");
}

std::string keptPicturesFolder() {
    const char *pictures = KMiscTools::getPicturesFolder();
    return zimzamFolderIn(pictures ? pictures : "");
}

std::vector<FolderPicture> picturesToShow(const std::string &folder, const char *activity) {
    std::vector<FolderPicture> pictures;
    if (folder.empty() || !activity) return pictures;
    std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return pictures;
    while (const dirent *entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!shownIn(name, activity)) continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        // stat follows a link to its picture; a dangling one fails here.
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) continue;
        pictures.push_back({path, (long long)info.st_mtime});
    }
    std::sort(pictures.begin(), pictures.end(), [](const FolderPicture &a, const FolderPicture &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path > b.path;
    });
    return pictures;
}
