/*
 * Packs work into a line of four words parted by spaces (version, kind, checksum, packed bytes)
 * and checks such a line before giving the bytes back. wrapKeptWork writes it, unwrapKeptWork
 * reads it word by word, and readKeptWork first fetches it from a picture's file.
 */
#include "KeptWork.h"

#include <cstring>
#include <sstream>

#include "KPackedText.h"
#include "KPngFile.h"

const char *const kKeptWorkKey = "Zimzam work";

namespace {

// Packed work is at most a little larger than the work itself.
const size_t kLongestText = 2 * kMostWorkBytes;

// At most nine digits keep the value within 999999999, so std::stoi cannot run out of range and
// throw.
bool isNumber(const std::string &word) {
    if (word.empty() || word.size() > 9) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string wrapKeptWork(const char *kind, const std::vector<uint8_t> &work) {
    const std::string packed = KPackedText::pack(work);
    if (packed.empty()) return std::string();
    return std::to_string(kKeptWorkVersion) + " " + kind + " " + KPackedText::checksum(work) + " " + packed;
}

KeptWork unwrapKeptWork(const std::string &text, const char *kind, std::vector<uint8_t> *work) {
    work->clear();
    if (text.empty()) return KeptWork::kMissing;
    if (text.size() > kLongestText) return KeptWork::kDamaged;
    std::istringstream words(text);
    std::string version, itsKind, checksum, packed, more;
    words >> version;
    if (!isNumber(version) || std::stoi(version) < 1) return KeptWork::kDamaged;
    // A newer Zimzam may have changed everything after the version.
    if (std::stoi(version) > kKeptWorkVersion) return KeptWork::kNewer;
    // Exactly three words must follow the version; one more counts as damage.
    if (!(words >> itsKind >> checksum >> packed) || (words >> more)) return KeptWork::kDamaged;
    if (itsKind != kind) return KeptWork::kDamaged;
    std::vector<uint8_t> bytes;
    if (!KPackedText::unpack(packed, kMostWorkBytes, &bytes) || KPackedText::checksum(bytes) != checksum)
        return KeptWork::kDamaged;
    // Handed over only after the checks above, so *work stays empty on any other result.
    work->swap(bytes);
    return KeptWork::kFine;
}

KeptWork readKeptWork(const char *picturePath, const char *kind, std::vector<uint8_t> *work) {
    work->clear();
    std::string text;
    if (!KPngFile::readText(picturePath, kKeptWorkKey, &text)) return KeptWork::kMissing;
    return unwrapKeptWork(text, kind, work);
}
