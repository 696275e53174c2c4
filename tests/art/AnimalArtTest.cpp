// The children's animals: a child who cannot read must find theirs among sixteen, so each
// must stand apart from every other by its colours and by its outline, and fill its cell
// without spilling into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Pictures.h"

namespace {

constexpr int kSide = 128, kAnimals = 16;

// The share of the cell's pixels where the two animals differ by a clear step of colour.
double differentPixels(const Picture &sheet, int a, int b) {
    int differ = 0;
    for (int y = 0; y < kSide; y++)
        for (int x = 0; x < kSide; x++) {
            Rgba p = sheet.at(a % 4 * kSide + x, a / 4 * kSide + y);
            Rgba q = sheet.at(b % 4 * kSide + x, b / 4 * kSide + y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) > 90) differ++;
        }
    return double(differ) / (kSide * kSide);
}

// The average colour of the animal's inner disc, where its face is.
Rgba faceColour(const Picture &sheet, int a) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 34; y < 94; y++)
        for (int x = 34; x < 94; x++) {
            Rgba p = sheet.at(a % 4 * kSide + x, a / 4 * kSide + y);
            r += p.r, g += p.g, b += p.b, n++;
        }
    return {int(r / n), int(g / n), int(b / n), 255};
}

}  // namespace

TEST(AnimalArt, SixteenAnimalsEachPlainlyUnlikeEveryOther) {
    const Picture sheet = readPicture(dataFile("gfx/animals.tga"));
    ASSERT_TRUE(sheet.loaded());
    ASSERT_EQ(sheet.width, 4 * kSide);
    ASSERT_EQ(sheet.height, 4 * kSide);
    for (int a = 0; a < kAnimals; a++) {
        // Round plates: the cell's corners are clear, its middle is drawn.
        EXPECT_EQ(sheet.at(a % 4 * kSide + 1, a / 4 * kSide + 1).a, 0) << "animal " << a;
        EXPECT_EQ(sheet.at(a % 4 * kSide + kSide - 2, a / 4 * kSide + kSide - 2).a, 0) << "animal " << a;
        EXPECT_EQ(sheet.at(a % 4 * kSide + 64, a / 4 * kSide + 64).a, 255) << "animal " << a;
        for (int b = 0; b < a; b++) {
            EXPECT_GT(differentPixels(sheet, a, b), 0.25) << "animals " << a << " and " << b << " look alike";
            Rgba p = faceColour(sheet, a), q = faceColour(sheet, b);
            EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 24)
                << "animals " << a << " and " << b << " share a colour";
        }
    }
}
