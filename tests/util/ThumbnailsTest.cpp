// Thumbnails kept where file managers keep theirs, used while they are still the file's,
// made on the worker for what is wanted only, and no harm from files that are no pictures.
#include <gtest/gtest.h>

#include <glib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "KPngFile.h"
#include "KThumbnails.h"
#include "PngFiles.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using testsupport::Picture;
using testsupport::Rgba;

namespace {

// GLib reads $XDG_CACHE_HOME once a process, so every test of the process shares one.
const std::string &cacheHome() {
    // Lives until the process ends, so thumbnails written by one test are still on disk in the
    // next. Tests must not count on an empty cache.
    static testsupport::TempDir cache;
    // A static initialiser runs once, on the first call, which has to come before GLib is first
    // asked for the cache folder.
    static const bool set = setenv("XDG_CACHE_HOME", cache.path().c_str(), 1) == 0;
    (void)set;
    return cache.path();
}

// SetUp points the cache at the temporary folder before a test can start the worker. TearDown
// stops the worker, and it runs before the members are destroyed, so no thumbnail is being made
// from a folder that is just going away.
class Thumbnails : public ::testing::Test {
protected:
    void SetUp() override { cacheHome(); }
    void TearDown() override { KThumbnails::stop(); }
    testsupport::TempDir dir;
};

// The path must be absolute, since GLib gives null for a relative one. The text is copied because
// GLib's string has to go back through g_free.
std::string uriOf(const std::string &path) {
    gchar *uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string result = uri;
    g_free(uri);
    return result;
}

// The folder for thumbnails of up to 256 pixels a side in the shared cache layout of Linux
// desktops.
std::string largeFolder() { return cacheHome() + "/thumbnails/large"; }

// Where file managers look for the file's large thumbnail.
std::string cachedThumbnailOf(const std::string &path) {
    // The name is the MD5 of the file's URI, not of its path, as 32 hex digits. The -1 tells GLib
    // that the text ends at its zero byte.
    gchar *md5 = g_compute_checksum_for_string(G_CHECKSUM_MD5, uriOf(path).c_str(), -1);
    std::string result = largeFolder() + "/" + md5 + ".png";
    g_free(md5);
    return result;
}

// What readText returns is ignored: the callers compare the text itself.
std::string textOf(const std::string &png, const char *key) {
    std::string text;
    KPngFile::readText(png.c_str(), key, &text);
    return text;
}

// The thumbnail of a wanted file, as a gallery waits for it frame after frame.
KPicturePixels waitToTake(const std::string &path) {
    KPicturePixels thumbnail;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // take answers true once the worker is done with the file, even when nothing could be made of
    // it; the picture is then empty. The loop therefore ends for broken files too, and the
    // deadline catches a worker that does not answer, so the test fails but does not hang.
    while (!KThumbnails::take(path, &thumbnail)) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "no thumbnail of " << path;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return thumbnail;
}

// want replaces the whole list, so calling this drops whatever else was still wanted.
KPicturePixels thumbnailOf(const std::string &path) {
    KThumbnails::want({path});
    return waitToTake(path);
}

Rgba pixelAt(const KPicturePixels &picture, int x, int y) {
    // Rows follow each other without padding, four bytes a pixel. In a picture 16 wide, pixel 8,8
    // starts at byte (8 * 16 + 8) * 4 = 544.
    const uint8_t *p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

// The four corners of a picture of quadrants.
void expectQuadrants(const KPicturePixels &picture) {
    // These two stop the helper before pixelAt could read outside an empty or short buffer. An
    // ASSERT leaves only this function; the calling test carries on.
    ASSERT_GT(picture.width, 1);
    ASSERT_EQ(picture.rgba.size(), size_t(picture.width) * picture.height * 4);
    // The corners lie far from the seams between the quadrants, where scaling may mix two colours,
    // so they can be compared exactly. They also show a picture that was flipped or mirrored.
    const int right = picture.width - 1, bottom = picture.height - 1;
    EXPECT_EQ(pixelAt(picture, 0, 0), testsupport::kRed);
    EXPECT_EQ(pixelAt(picture, right, 0), testsupport::kGreen);
    EXPECT_EQ(pixelAt(picture, 0, bottom), testsupport::kBlue);
    EXPECT_EQ(pixelAt(picture, right, bottom), testsupport::kYellow);
}

// The time is set after writing, because writing stamps the file with the present.
void writeQuadrants(const std::string &path, int width, int height, long long modified) {
    testsupport::writePng(path, Picture::quadrants(width, height));
    testsupport::setModified(path, modified);
}

}  // namespace

TEST_F(Thumbnails, AMadeThumbnailIsKeptWhereAndAsFileManagersReadIt) {
    // The longer side becomes 256 and the other follows: 380 * 256 / 556 = 174.96 gives 175, and
    // 390 * 256 / 480 gives 208.
    const struct {
        const char *name;
        int width, height, thumbWidth, thumbHeight;
    } cases[] = {
        {"board.png", 556, 380, 256, 175},
        {"stage.png", 390, 480, 208, 256},
        {"small.png", 40, 30, 40, 30},  // never scaled up
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        writeQuadrants(path, c.width, c.height, 1765620903);
        const KPicturePixels thumbnail = thumbnailOf(path);
        EXPECT_EQ(thumbnail.width, c.thumbWidth);
        EXPECT_EQ(thumbnail.height, c.thumbHeight);
        expectQuadrants(thumbnail);

        // Looked for right after the thumbnail was taken, without waiting, so the worker has to
        // write the cached file before it hands the thumbnail over.
        const std::string cached = cachedThumbnailOf(path);
        ASSERT_TRUE(testsupport::fileExists(cached));
        EXPECT_EQ(textOf(cached, "Thumb::URI"), uriOf(path));
        EXPECT_EQ(textOf(cached, "Thumb::MTime"), "1765620903");
        EXPECT_EQ(textOf(cached, "Software"), "Zimzam");
        EXPECT_EQ(testsupport::readPng(cached).width, c.thumbWidth);
        // Readable and writable by the owner alone, and the folders below open to the owner alone:
        // thumbnails show what is in private pictures.
        EXPECT_EQ(fs::status(cached).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fs::status(largeFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(cacheHome() + "/thumbnails").permissions() & fs::perms::all, fs::perms::owner_all);
    // A finished name is 32 hex digits and ".png". Anything of another length was left over from
    // writing.
    for (const std::string &name : testsupport::namesIn(largeFolder()))
        EXPECT_EQ(name.size(), 32u + 4u) << "a temporary file left behind: " << name;
}

TEST_F(Thumbnails, ACachedThumbnailIsUsedOnlyWhileItIsTheFilesOwn) {
    const long long modified = 1765620903;
    // Both marks in the cached file must fit, the URI and the time; the second and third case each
    // break one of them. In the second the recorded time is 60 seconds older than the file's.
    const struct {
        const char *name;
        bool usesUri, keepsTime;
        bool used;
    } cases[] = {
        {"ours or a file manager's, still the file's", true, true, true},
        {"made before the file changed", true, false, false},
        {"of another file", false, true, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for every case gives a new URI and so a cached file of its own.
        const std::string path = dir.file("picture" + std::to_string(n++) + ".png");
        writeQuadrants(path, 300, 200, modified);
        const std::string cached = cachedThumbnailOf(path);
        // When this test runs by itself, nothing has made the folder yet.
        fs::create_directories(largeFolder());
        // Recognisable: all cyan, and smaller than anything made of the picture.
        testsupport::writePng(cached, Picture(16, 16, Rgba{0, 255, 255, 255}),
                              {{"Thumb::URI", c.usesUri ? uriOf(path) : uriOf(dir.file("other.png"))},
                               {"Thumb::MTime", std::to_string(c.keepsTime ? modified : modified - 60)}});
        const KPicturePixels thumbnail = thumbnailOf(path);
        // The size tells where the thumbnail came from: 16 is the planted one, while a 300 by 200
        // picture scales to 256 wide.
        if (c.used) {
            EXPECT_EQ(thumbnail.width, 16);
            EXPECT_EQ(pixelAt(thumbnail, 8, 8), (Rgba{0, 255, 255, 255}));
        } else {
            EXPECT_EQ(thumbnail.width, 256);
            expectQuadrants(thumbnail);
            // Made again in its place.
            EXPECT_EQ(testsupport::readPng(cached).width, 256);
            EXPECT_EQ(textOf(cached, "Thumb::MTime"), std::to_string(modified));
            EXPECT_EQ(textOf(cached, "Thumb::URI"), uriOf(path));
        }
    }
}

TEST_F(Thumbnails, ACacheThatCannotBeWrittenStillGivesTheThumbnail) {
    // A file where the cache's folder should be: nothing can be written into it.
    fs::remove_all(largeFolder());
    fs::create_directories(cacheHome() + "/thumbnails");
    testsupport::writeBytes(largeFolder(), {'x'});
    const std::string path = dir.file("picture.png");
    writeQuadrants(path, 556, 380, 1765620903);
    const KPicturePixels thumbnail = thumbnailOf(path);
    // Removed before the checks, as the cache is shared: a later test could not create the folder
    // while this file is in its place.
    fs::remove(largeFolder());
    EXPECT_EQ(thumbnail.width, 256);
    expectQuadrants(thumbnail);
}

TEST_F(Thumbnails, FilesThatAreNoSoundPicturesGiveNothingAndCostNoMemory) {
    const std::string real = dir.file("real.png");
    writeQuadrants(real, 556, 380, 1765620903);
    const std::vector<uint8_t> png = testsupport::readBytes(real);
    // Sound pixel data under a false size, so it must be the claim that gets the file refused.
    testsupport::writeBytes(dir.file("huge.png"), testsupport::withClaimedSize(png, 30000, 30000));
    // The first half still begins as a PNG, but its data runs out before the end.
    testsupport::writeBytes(dir.file("torn.png"), std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2));
    testsupport::writeBytes(dir.file("empty.png"), {});
    testsupport::writeBytes(dir.file("text.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    fs::create_directory(dir.file("folder.png"));
    // Measured after the files are prepared, so the test's own buffers do not count.
    const long before = testsupport::peakMemoryKiB();
    for (const char *name : {"huge.png", "torn.png", "empty.png", "text.png", "folder.png", "missing.png"}) {
        SCOPED_TRACE(name);
        // Getting here without a failure from waitToTake means the worker did answer, with an
        // empty picture, and got through to the next bad file.
        const KPicturePixels thumbnail = thumbnailOf(dir.file(name));
        EXPECT_EQ(thumbnail.width, 0);
        EXPECT_TRUE(thumbnail.rgba.empty());
        KPicturePixels picture;
        // The same files through the direct path, which does not go through want and take: it
        // reports failure itself and must leave the picture empty.
        EXPECT_FALSE(KThumbnails::loadToFit(dir.file(name), 640, 480, &picture));
        EXPECT_EQ(picture.width, 0);
        EXPECT_TRUE(picture.rgba.empty());
    }
    // Decoding the huge one would take 2.7 GB for its pixels alone.
    EXPECT_LT(testsupport::peakMemoryKiB() - before, 256 * 1024);
}

TEST_F(Thumbnails, WhatIsNoLongerWantedIsDropped) {
    const std::string first = dir.file("first.png"), second = dir.file("second.png");
    writeQuadrants(first, 556, 380, 1765620903);
    writeQuadrants(second, 390, 480, 1765620903);
    // Most wanted first: once the second is ready, the first is too, waiting to be taken.
    KThumbnails::want({first, second});
    KPicturePixels thumbnail;
    EXPECT_EQ(waitToTake(second).width, 208);
    // The first thumbnail is ready but not taken. Leaving it off the list has to discard it, so
    // take answers false at once.
    KThumbnails::want({second});
    EXPECT_FALSE(KThumbnails::take(first, &thumbnail));

    // Had it been kept, wanting it again would hand over the old thumbnail; dropped, it is
    // made again from a file that is now gone.
    fs::remove(first);
    // The cached copy goes as well, so that neither the picture nor the disk can supply the
    // thumbnail again.
    fs::remove(cachedThumbnailOf(first));
    EXPECT_EQ(thumbnailOf(first).width, 0);

    // Taken once only; after stop(), wanted again, it is made again.
    KThumbnails::want({second});
    EXPECT_EQ(thumbnailOf(second).width, 208);
    // take hands a thumbnail over and forgets it, so a caller has to keep what it got.
    EXPECT_FALSE(KThumbnails::take(second, &thumbnail));
    // stop forgets what was made, and the next want must set the work going again without any
    // other call.
    KThumbnails::stop();
    EXPECT_EQ(thumbnailOf(second).width, 208);
}

TEST_F(Thumbnails, APictureLoadsWholeToFitItsBox) {
    const std::string wide = dir.file("wide.png"), small = dir.file("small.png");
    writeQuadrants(wide, 600, 300, 1765620903);
    const Picture pattern = Picture::pattern(40, 30);
    testsupport::writePng(small, pattern);

    KPicturePixels picture;
    // The tighter side decides the scale: 200 / 600 is less than 200 / 300, so the picture becomes
    // 200 by 100. In the 1000 by 150 box below the height decides, 150 / 300, which gives 300 by
    // 150.
    ASSERT_TRUE(KThumbnails::loadToFit(wide, 200, 200, &picture));
    EXPECT_EQ(picture.width, 200);
    EXPECT_EQ(picture.height, 100);
    expectQuadrants(picture);
    ASSERT_TRUE(KThumbnails::loadToFit(wide, 1000, 150, &picture));
    EXPECT_EQ(picture.width, 300);
    EXPECT_EQ(picture.height, 150);

    // Smaller than its box: every pixel as it is, alpha too.
    ASSERT_TRUE(KThumbnails::loadToFit(small, 640, 480, &picture));
    // The size is asserted first because the loop reads both pictures at fixed coordinates up to
    // 39,29.
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 30);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(pixelAt(picture, x, y), pattern.at(x, y)) << x << "," << y;

    // A picture without alpha is opaque.
    std::vector<uint8_t> rgb(8 * 8 * 4, 90), png;
    ASSERT_TRUE(KPngFile::encode(rgb.data(), 8, 8, "Zimzam", "grey", &png));
    testsupport::writeBytes(dir.file("opaque.png"), png);
    ASSERT_TRUE(KThumbnails::loadToFit(dir.file("opaque.png"), 640, 480, &picture));
    EXPECT_EQ(pixelAt(picture, 3, 3), (Rgba{90, 90, 90, 255}));

    // A box without width is refused, and the picture that still held the 8 by 8 one from before
    // must be emptied.
    EXPECT_FALSE(KThumbnails::loadToFit(wide, 0, 100, &picture));
    EXPECT_EQ(picture.width, 0);
}
