// The boards file "twinkla.dat" in the home folder: the ten boards as 6720 big-endian
// 32-bit integers (26880 bytes), board after board, row after row, column after column.
#pragma once

#include <cstddef>

constexpr size_t kBoardsFileSize = 26880;

// Full path of the boards file, or null when there is no home folder (or its path is too
// long to name a file in it). Points into a buffer that the next path call overwrites.
const char *boardsFilePath();

// Lays the file's bytes over the boards from the start. A short file fills only what it
// holds; bytes beyond the boards are not read. False when the file cannot be opened.
bool readBoards(const char *path);
// Writes all ten boards, replacing the file whole. False when that failed.
bool writeBoards(const char *path);

// The boards file of the user's home folder; skipped when there is none.
void readBoardsFile();
void writeBoardsFile();
