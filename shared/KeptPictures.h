// Pictures a child keeps: PNG files in a "Zimzam" folder inside the desktop's pictures
// folder, named after the activity and the moment, never over another file.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The file name of a picture kept at `when` (local time): "Twinkla 2026-12-13 10-15-03.png";
// from the second copy on within the same second, " (2)", " (3)" ... before ".png".
std::string keptPictureName(const char *activity, const std::tm &when, int copy);

// Encodes width x height RGBA pixels (top row first) as a PNG naming the program and the
// activity (and carrying `work`, the chunk text of KeptWork.h, when not empty), and writes
// it as a new file in picturesFolder/Zimzam, making the folders that are missing. Nothing
// half-written is ever left. On success *written holds the file's
// path; on failure *why says what went wrong, in a line for standard error.
bool keepPictureIn(const char *picturesFolder, const char *activity, std::time_t when, const uint8_t *rgba,
                   int width, int height, const std::string &work, std::string *written, std::string *why);
// The same into the given folder itself (a child's own, say); an empty folder means none.
bool keepPictureInFolder(const std::string &folder, const char *activity, std::time_t when, const uint8_t *rgba,
                         int width, int height, const std::string &work, std::string *written, std::string *why);
