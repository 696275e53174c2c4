// The boards file "twinkla.dat" in the home folder: the ten boards as 6720 big-endian
// 32-bit integers (26880 bytes), board after board, row after row, column after column.
#pragma once

#include <cstddef>

constexpr size_t kBoardsFileSize = 26880;

// Full path of the boards file, or null when there is no home folder (or its path is too
// long to name a file in it). Points into a buffer that the next path call overwrites.
const char *boardsFilePath();

// Lays the file's bytes over the boards from the start. A short file fills only what it
// holds; bytes beyond the boards are not read. False when the file cannot be opened;
// whole, when given, tells whether the file held all ten boards.
bool readBoards(const char *path, bool *whole = nullptr);
// Writes all ten boards, replacing the file whole, at once or on the writing thread
// (BackgroundSave). False when that failed or the thread was busy.
bool writeBoards(const char *path, bool inBackground = false);

// The boards file of the user's home folder; skipped when there is none. Reading tells
// whether the file held all ten boards; writing whether it was written (or handed over).
bool readBoardsFile();
bool writeBoardsFile(bool inBackground = false);
