// The pictures a child kept, as the gallery "My pictures" finds them: the PNG files of the
// "Zimzam" folder inside the desktop's pictures folder, newest first.
#pragma once

#include <string>
#include <vector>

struct FolderPicture {
    std::string path;
    long long modified = 0;  // seconds since 1970, from the file
};

// The "Zimzam" folder inside the given pictures folder (trailing slashes ignored); empty
// when picturesFolder is.
std::string zimzamFolderIn(std::string picturesFolder);

// The folder the camera keeps pictures in (it may not exist yet); empty when the desktop
// names no pictures folder.
std::string keptPicturesFolder();

// The pictures the gallery of one activity ("Twinkla", "Wonky Monster") shows: the files
// named "*.png" (any case; a hidden one, named from a dot, is left out) in the folder that
// are regular files (a link is followed; a dangling one, a folder or an empty file is left
// out) and are either that activity's kept pictures (named after it: its name and a
// space first) or no activity's (a parent's own pictures, other programs'). Newest first;
// the same moment orders by name, last first. Nothing is decoded.
std::vector<FolderPicture> picturesToShow(const std::string &folder, const char *activity);
