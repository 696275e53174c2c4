// What the harnesses share: a private folder for the input files, which is also the home
// folder, so the game's saved files are read from and written to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The folder, made on first use; HOME points at it from then on.
const std::string &fuzzFolder();

// Writes the input as the file `name` in the folder and gives its full path.
std::string writeInput(const char *name, const uint8_t *data, size_t size);

std::vector<uint8_t> readWholeFile(const std::string &path);

// Stops the run with a message naming the broken promise (libFuzzer keeps the input).
void fuzzCheck(bool holds, const char *promise);
