// The work a kept picture shows (a board's pegs, a monster's parts), carried inside the
// picture's PNG file as a text chunk of our own, so that the picture can bring it back.
// The chunk says its version, what kind of work it holds and a checksum, then the work's
// bytes compressed; nothing in it is trusted before it is checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The PNG text chunk's keyword.
extern const char *const kKeptWorkKey;
// The version written; a picture with a higher one came from a newer Zimzam.
constexpr int kKeptWorkVersion = 1;
// No work of ours is near this size; anything bigger is refused before it is unpacked.
constexpr size_t kMostWorkBytes = 64 * 1024;

enum class KeptWork { kFine, kMissing, kDamaged, kNewer };

// The chunk's text for work of one kind ("twinkla", "monster"); empty when packing failed.
std::string wrapKeptWork(const char *kind, const std::vector<uint8_t> &work);
// The work's bytes from a chunk's text, when the text is whole, of this version or an
// older one and of this kind.
KeptWork unwrapKeptWork(const std::string &text, const char *kind, std::vector<uint8_t> *work);
// The same from a kept picture's file; kMissing when the file holds no chunk of ours.
KeptWork readKeptWork(const char *picturePath, const char *kind, std::vector<uint8_t> *work);
