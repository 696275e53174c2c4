// Keeping a picture as a PNG file: the folder it goes to, its name, never taking another
// file's place, nothing half-written when it cannot be written, and the file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "KeptPictures.h"
#include "PngFiles.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A small picture whose every pixel differs from its neighbours.
std::vector<uint8_t> testPicture(int width, int height) {
    // The cast makes the whole product size_t, so it is not computed in int.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint8_t *p = &rgba[(size_t(y) * width + x) * 4];
            // The products wrap at 256: y = 22 gives 286, stored as 30. Alpha is 255 throughout,
            // so the picture is fully opaque.
            p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 13), p[2] = uint8_t(x * y), p[3] = 255;
        }
    return rgba;
}

// 13 December 2026, 10:15:03 local time.
std::time_t aMoment() {
    std::tm when = {};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
    when.tm_year = 126, when.tm_mon = 11, when.tm_mday = 13;
    when.tm_hour = 10, when.tm_min = 15, when.tm_sec = 3;
    // -1 lets mktime work out whether daylight saving applies; a wrong fixed value could move the
    // hour, and with it the expected file names.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

}  // namespace

TEST(KeptPictures, NamesSortByTheMomentAndCountCopiesWithinASecond) {
    std::tm when = {};
    when.tm_year = 126, when.tm_mon = 0, when.tm_mday = 2, when.tm_hour = 9, when.tm_min = 5, when.tm_sec = 7;
    // The parts run from year to second and are padded to two digits, so sorting by name sorts by
    // time. Copy 1 carries no number; copy 2 ends in "(2)".
    EXPECT_EQ(keptPictureName("Twinkla", when, 1), "Twinkla 2026-01-02 09-05-07.png");
    EXPECT_EQ(keptPictureName("Wonky Monster", when, 2), "Wonky Monster 2026-01-02 09-05-07 (2).png");
}

TEST(KeptPictures, TheFolderIsMadeWhenNeededAndNothingIsOverwritten) {
    const std::vector<uint8_t> picture = testPicture(5, 4);
    struct Case {
        const char *name;
        std::string pictures;  // inside the temporary folder
        std::vector<std::string> expected;
    } cases[] = {
        {"pictures folder there", "Pictures", {"Twinkla 2026-12-13 10-15-03.png"}},
        {"pictures folder missing, made with ours", "Not/Yet/There", {"Twinkla 2026-12-13 10-15-03.png"}},
        {"trailing slash", "Pictures/", {"Twinkla 2026-12-13 10-15-03.png"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        // The comparison is with the exact text, so the row with the trailing slash also starts
        // without its folder, and keepPictureIn has to make it.
        if (c.pictures == "Pictures") fs::create_directory(dir.file("Pictures"));
        std::string written, why;
        ASSERT_TRUE(keepPictureIn(dir.file(c.pictures).c_str(), "Twinkla", aMoment(), picture.data(), 5, 4, "", &written,
                                  &why))
            << why;
        // Normalising here and for the written path below makes them comparable even when the
        // trailing slash leads to a doubled one.
        const std::string zimzam = (fs::path(dir.file(c.pictures)) / "Zimzam").lexically_normal().string();
        EXPECT_EQ(testsupport::namesIn(zimzam), c.expected);
        EXPECT_EQ(fs::path(written).lexically_normal().string(), zimzam + "/" + c.expected.front());
    }

    // Three pictures in the same second, beside a parent's own file of the first name.
    testsupport::TempDir dir;
    fs::create_directories(dir.file("P/Zimzam"));
    testsupport::writeBytes(dir.file("P/Zimzam/Wonky Monster 2026-12-13 10-15-03.png"), {'m', 'i', 'n', 'e'});
    // Both calls pass the same moment, and the plain name is already taken by the file above, so
    // the copies are expected to be numbered 2 and 3.
    for (int i = 0; i < 2; i++) {
        std::string written, why;
        ASSERT_TRUE(keepPictureIn(dir.file("P").c_str(), "Wonky Monster", aMoment(), picture.data(), 5, 4, "", &written,
                                  &why))
            << why;
    }
    // In this sorted list the numbered names come first, because a space sorts before a dot.
    EXPECT_EQ(testsupport::namesIn(dir.file("P/Zimzam")),
              (std::vector<std::string>{"Wonky Monster 2026-12-13 10-15-03 (2).png",
                                        "Wonky Monster 2026-12-13 10-15-03 (3).png",
                                        "Wonky Monster 2026-12-13 10-15-03.png"}));
    // The name alone would not show an overwrite, so the bytes are compared too.
    EXPECT_EQ(testsupport::readBytes(dir.file("P/Zimzam/Wonky Monster 2026-12-13 10-15-03.png")),
              (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
}

TEST(KeptPictures, WhenItCannotBeWrittenNothingIsLeftAndTheReasonIsGiven) {
    const std::vector<uint8_t> picture = testPicture(5, 4);
    testsupport::TempDir dir;
    // A file where the folder should be.
    testsupport::writeBytes(dir.file("Zimzam"), {'x'});
    // Each row fails for a different reason. In the first, the folder needed is Zimzam inside the
    // temporary folder, where the one-byte file just written stands in the way.
    struct Case {
        const char *name;
        std::string pictures;
    } cases[] = {
        {"a file in the folder's place", dir.path()},
        {"no pictures folder at all", ""},
        {"a path over 4096 bytes", dir.path() + "/" + std::string(4100, 'a')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh strings for each case: a reason left from the row before would let the check on
        // why pass wrongly.
        std::string written, why;
        EXPECT_FALSE(
            keepPictureIn(c.pictures.c_str(), "Twinkla", aMoment(), picture.data(), 5, 4, "", &written, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(written.empty());
    }
    // The one name left is the file the test wrote itself, so no partial picture or new folder
    // remains beside it.
    EXPECT_EQ(testsupport::namesIn(dir.path()), std::vector<std::string>{"Zimzam"});
}

TEST(KeptPictures, TheFileIsAPngOfThePictureNamingTheProgramAndTheActivity) {
    // The two sizes differ, so a swap of width and height would show.
    const int width = 37, height = 23;
    const std::vector<uint8_t> picture = testPicture(width, height);
    testsupport::TempDir dir;
    std::string written, why;
    ASSERT_TRUE(
        keepPictureIn(dir.path().c_str(), "Twinkla", aMoment(), picture.data(), width, height, "", &written, &why))
        << why;

    const testsupport::PngFile png = testsupport::readPng(written);
    // These must stop the test on a mismatch, since the loop below reads the decoded picture by
    // the expected sizes.
    ASSERT_EQ(png.width, width);
    ASSERT_EQ(png.height, height);
    EXPECT_EQ(png.software, "Zimzam");
    EXPECT_EQ(png.title, "Twinkla");
    int different = 0;
    // Counting gives one failure with a total instead of up to 37 × 23 × 3 = 2553 separate ones.
    // Only the three colour bytes are compared; alpha is left out.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            for (int i = 0; i < 3; i++) different += png.at(x, y)[i] != picture[(size_t(y) * width + x) * 4 + i];
    EXPECT_EQ(different, 0);
}
