// The work a kept picture carries: written into the PNG and read back whole, and every
// damaged, foreign, newer or oversized chunk refused before anything of it is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KPackedText.h"
#include "KPngFile.h"
#include "KeptPictures.h"
#include "KeptWork.h"
#include "PngFiles.h"
#include "TestSupport.h"

namespace {

// The bytes run 0, 7, 3, 10, 6, 2, 9, 5, 1, 8, 4 and then repeat, so the work packs small, yet a
// lost or shifted byte still shows in a comparison.
std::vector<uint8_t> someWork(size_t size) {
    std::vector<uint8_t> work(size);
    for (size_t i = 0; i < size; i++) work[i] = uint8_t(i * 7 % 11);
    return work;
}

// Keeps a 6 by 4 picture, four bytes a pixel, with the given work text, and returns the path it
// was written to. An empty text stands for a picture without work. The check is an EXPECT because
// an ASSERT cannot be used in a function that returns a value; after a failure the caller goes on
// with whatever path was set.
std::string keptWith(const testsupport::TempDir &dir, const std::string &work) {
    const std::vector<uint8_t> picture(6 * 4 * 4, 200);
    std::string written, why;
    EXPECT_TRUE(keepPictureIn(dir.path().c_str(), "Twinkla", 1765620903, picture.data(), 6, 4, work, &written, &why))
        << why;
    return written;
}

}  // namespace

TEST(KeptWork, AKeptPictureCarriesItsWorkAndOneWithoutSaysSo) {
    testsupport::TempDir dir;
    const std::vector<uint8_t> work = someWork(672);
    std::vector<uint8_t> read;
    EXPECT_EQ(readKeptWork(keptWith(dir, wrapKeptWork("twinkla", work)).c_str(), "twinkla", &read), KeptWork::kFine);
    EXPECT_EQ(read, work);

    // A picture of ours from before pictures carried work, and files that are no pictures.
    EXPECT_EQ(readKeptWork(keptWith(dir, "").c_str(), "twinkla", &read), KeptWork::kMissing);
    testsupport::writeBytes(dir.file("empty.png"), {});
    testsupport::writeBytes(dir.file("text.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    for (const char *name : {"empty.png", "text.png", "not there.png"}) {
        SCOPED_TRACE(name);
        // The first read left 672 bytes in the vector, so finding it empty here proves that an
        // unsuccessful read clears what the caller passed in.
        EXPECT_EQ(readKeptWork(dir.file(name).c_str(), "twinkla", &read), KeptWork::kMissing);
        EXPECT_TRUE(read.empty());
    }
}

TEST(KeptWork, APictureClaimingAHugeSizeIsNeverDecoded) {
    testsupport::TempDir dir;
    // Everything but the claimed size comes from a picture with sound work, so the claim alone
    // must turn the answer from kFine into kMissing.
    const std::vector<uint8_t> png = testsupport::readBytes(keptWith(dir, wrapKeptWork("twinkla", someWork(672))));
    testsupport::writeBytes(dir.file("huge.png"), testsupport::withClaimedSize(png, 30000, 30000));
    std::vector<uint8_t> read;
    // The peak only ever rises, so it is taken right before the call and the difference is what
    // reading added to it.
    const long before = testsupport::peakMemoryKiB();
    EXPECT_EQ(readKeptWork(dir.file("huge.png").c_str(), "twinkla", &read), KeptWork::kMissing);
    // Decoding it would take 2.7 GB for its pixels alone.
    EXPECT_LT(testsupport::peakMemoryKiB() - before, 256 * 1024);
}

TEST(KeptWork, DamagedForeignNewerAndOversizedChunksAreRefused) {
    const std::vector<uint8_t> work = someWork(300);
    const std::string good = wrapKeptWork("monster", work);
    const std::string sum = KPackedText::checksum(work), packed = KPackedText::pack(work);
    // Pins the layout that the cases below are spelled in: version, kind, checksum and packed
    // bytes, with one space between them. If the layout changed, the hand-built texts would fail
    // for the wrong reason.
    ASSERT_EQ(good, "1 monster " + sum + " " + packed);
    // Small text that unpacks to far more than any work: refused before it is all unpacked.
    const std::vector<uint8_t> bomb(kMostWorkBytes + 1, 0);
    // The checksum is the right one for these bytes, which leaves the unpacked size, one byte over
    // the limit, as the reason to refuse.
    const std::string bombText = "1 monster " + KPackedText::checksum(bomb) + " " + KPackedText::pack(bomb);
    ASSERT_LT(bombText.size(), 1000u);

    std::string flipped = packed;
    // Writing 'A' over an 'A' would change nothing, so that one case gets 'B'. Either letter is
    // valid base64, so the damage lies in the bytes and not in the alphabet.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    // The version is read as a number: "0001" counts as 1, and 2 is newer even though the words
    // after it make no sense to this reader. Zero, "v1" and 99999999999, which is past a 32-bit
    // int, are damage and not a newer version.
    const struct {
        const char *name;
        std::string text;
        KeptWork expected;
    } cases[] = {
        {"whole", good, KeptWork::kFine},
        {"an older reader's own version, zero-padded", "0001 monster " + sum + " " + packed, KeptWork::kFine},
        {"empty", "", KeptWork::kMissing},
        {"truncated", good.substr(0, good.size() - 9), KeptWork::kDamaged},
        {"cut after the kind", "1 monster", KeptWork::kDamaged},
        {"a changed byte of the work", "1 monster " + sum + " " + flipped, KeptWork::kDamaged},
        {"a wrong checksum", "1 monster " + std::string(sum.size(), '0') + " " + packed, KeptWork::kDamaged},
        {"a board's work", "1 twinkla " + sum + " " + packed, KeptWork::kDamaged},
        {"from a newer Zimzam", "2 monster something we cannot know", KeptWork::kNewer},
        {"version zero", "0 monster " + sum + " " + packed, KeptWork::kDamaged},
        {"a version that is no number", "v1 monster " + sum + " " + packed, KeptWork::kDamaged},
        {"a version past any int", "99999999999 monster " + sum + " " + packed, KeptWork::kDamaged},
        {"a word too many", good + " more", KeptWork::kDamaged},
        {"not base64", "1 monster " + sum + " ***" + packed, KeptWork::kDamaged},
        {"base64 of no compressed bytes", "1 monster " + sum + " aGVsbG8gd29ybGQ=", KeptWork::kDamaged},
        {"unpacking to more than any work", bombText, KeptWork::kDamaged},
        {"a text longer than any work", "1 monster " + sum + " " + std::string(3 * kMostWorkBytes, 'A'),
         KeptWork::kDamaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with bytes in it, so a refusal has to empty the vector and a success has to
        // replace its content, not append to it.
        std::vector<uint8_t> read = {1, 2, 3};
        EXPECT_EQ(unwrapKeptWork(c.text, "monster", &read), c.expected);
        EXPECT_EQ(read, c.expected == KeptWork::kFine ? work : std::vector<uint8_t>());
    }
}
