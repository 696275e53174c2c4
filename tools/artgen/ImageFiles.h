// Writers for the picture formats the game reads, plus PNG for the desktop icon.
#pragma once

#include <string>

class Canvas;

// Uncompressed 32-bit TGA with straight alpha, rows stored top-down.
void writeTga(const Canvas &canvas, const std::string &path);
// Uncompressed 24-bit BMP; alpha is dropped (these pictures are always drawn opaque).
void writeBmp(const Canvas &canvas, const std::string &path);
void writePng(const Canvas &canvas, const std::string &path);
// Creates the folder and its parents when missing.
void makeFolders(const std::string &path);
