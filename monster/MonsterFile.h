// The saved-monsters file "wonkymon.dat" in the home folder: the whole table of built
// monsters, every integer big-endian, 120000 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

const size_t kMonsterFileSize = 120000;

// Reads the file over the built monsters, as far as it goes. True when the file held
// the whole table.
bool loadMonsters();
// Writes the built monsters, at once or on the writing thread (BackgroundSave); the old
// file stays whole until the new one is complete. False when nothing was written.
bool saveMonsters(bool inBackground = false);

// The file's image of the built monsters, and the way back. `decodeMonsters` takes the
// first `size` bytes (at most the file's size) and leaves the rest of the table alone.
void encodeMonsters(uint8_t *image);
void decodeMonsters(const uint8_t *image, size_t size);
