// Writers for the picture formats the game reads, plus PNG for the desktop icon.
#pragma once

#include <memory>
#include <string>

class Canvas;

// Uncompressed 32-bit TGA with straight alpha, rows stored top-down.
void writeTga(const Canvas &canvas, const std::string &path);
// Uncompressed 24-bit BMP; alpha is dropped (these pictures are always drawn opaque).
void writeBmp(const Canvas &canvas, const std::string &path);
void writePng(const Canvas &canvas, const std::string &path);
// Reads back a picture this generator wrote (its TGA, BMP or a PNG), for pictures made
// from other pictures. Throws when the file is not one of ours.
std::unique_ptr<Canvas> readPicture(const std::string &path);
// Creates the folder and its parents when missing.
void makeFolders(const std::string &path);
