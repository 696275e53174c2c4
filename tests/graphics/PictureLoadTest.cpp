// Loading picture files into textures: pixels, orientation, sizes, formats and failures.
#include <GL/gl.h>

#include <filesystem>

#include "GraphicsFixture.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

namespace {

void expectTexelsHold(const TextureContents &t, const Picture &p, bool alphaKept) {
    int wrong = 0;
    for (int y = 0; y < t.height; y++) {
        for (int x = 0; x < t.width; x++) {
            Rgba expected{0, 0, 0, 0};
            if (x < p.width && y < p.height) {
                expected = p.at(x, y);
                if (!alphaKept) expected.a = 255;
            }
            if (!(t.at(x, y) == expected) && wrong++ < 5)
                ADD_FAILURE() << "texel (" << x << ", " << y << ") is " << t.at(x, y) << ", expected " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

class PictureLoad : public GraphicsBothTexturesTest {};
INSTANTIATE_TEST_SUITE_P(Textures, PictureLoad, ::testing::Bool(), textureKindName);

TEST_P(PictureLoad, EveryFileLayoutArrivesUprightWithItsAlpha) {
    const Picture source = Picture::pattern(37, 23);
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
        bool alphaKept;
    } cases[] = {
        {"bottomup.tga", encodeTga(source, TgaLayout::BottomUp32), true},
        {"topdown.tga", encodeTga(source, TgaLayout::TopDown32), true},
        {"runlength.tga", encodeTga(source, TgaLayout::RunLength32), true},
        {"nocolourkey.tga", encodeTga(source, TgaLayout::BottomUp24), false},
        {"picture.bmp", encodeBmp24(source), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KGraphic &p = picture();
        ASSERT_TRUE(p.loadPicture(write(c.name, c.bytes).c_str(), true, false));
        EXPECT_EQ(p.getWidth(), 37);
        EXPECT_EQ(p.getHeight(), 23);
        expectTexelsHold(readTexture(p), source, c.alphaKept);
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST_P(PictureLoad, TextureKindAndSizeFollowThePicture) {
    const bool rect = GetParam();
    const unsigned rectOr2D = rect ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D;
    struct Case {
        int w, h;
        unsigned target;
        int tw, th;
    } cases[] = {
        {640, 480, rectOr2D, rect ? 640 : 1024, rect ? 480 : 1024},
        {256, 256, GL_TEXTURE_2D, 256, 256},
        {128, 64, rectOr2D, 128, rect ? 64 : 128},
        {3, 2, rectOr2D, rect ? 3 : 4, rect ? 2 : 4},
        {1, 1, rectOr2D, rect ? 1 : 4, rect ? 1 : 4},
        {4, 4, GL_TEXTURE_2D, 4, 4},
        {200, 100, rectOr2D, rect ? 200 : 256, rect ? 100 : 256},
    };
    const int32_t before = KGraphic::videoMemory;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const Picture source = Picture::pattern(c.w, c.h);
        KGraphic &p = loaded(source);
        EXPECT_EQ(p.getWidth(), c.w);
        EXPECT_EQ(p.getHeight(), c.h);
        const TextureContents t = readTexture(p);
        EXPECT_EQ(t.target, c.target);
        EXPECT_EQ(t.width, c.tw);
        EXPECT_EQ(t.height, c.th);
        expectTexelsHold(t, source, true);
        // A 16-bit screen: two bytes per texel.
        EXPECT_EQ(KGraphic::videoMemory - before, 2 * c.tw * c.th);
        p.freePicture();
        EXPECT_EQ(KGraphic::videoMemory, before);
        EXPECT_EQ(p.getWidth(), 0);
        EXPECT_EQ(p.getHeight(), 0);
    }
}

TEST_P(PictureLoad, LoadingAgainReplacesThePicture) {
    const int32_t before = KGraphic::videoMemory;
    KGraphic &p = loaded(Picture::pattern(64, 32));
    const Picture second = Picture::quadrants(16, 16);
    ASSERT_TRUE(p.loadPicture(write("second.tga", encodeTga(second, TgaLayout::BottomUp32)).c_str(), true, false));
    EXPECT_EQ(p.getWidth(), 16);
    expectTexelsHold(readTexture(p), second, true);
    EXPECT_EQ(KGraphic::videoMemory - before, 2 * 16 * 16);

    // A failed second load leaves nothing of the first picture behind.
    EXPECT_FALSE(p.loadPicture(dir.file("missing.tga").c_str(), true, false));
    EXPECT_EQ(p.getWidth(), 0);
    EXPECT_EQ(p.getHeight(), 0);
    EXPECT_EQ(KGraphic::videoMemory, before);
}

TEST_F(GraphicsTest, InternalFormatFollowsAlphaAndExact) {
    const Picture source = Picture::pattern(8, 8);
    const std::string path = write("p.tga", encodeTga(source, TgaLayout::BottomUp32));
    struct Case {
        bool alpha, exact;
        int format;
    } cases[] = {
        {true, true, GL_RGBA8},
        {false, true, GL_RGB8},
        {true, false, GL_RGBA},
        {false, false, GL_RGB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", exact " << c.exact);
        KGraphic &p = picture();
        ASSERT_TRUE(p.loadPicture(path.c_str(), c.alpha, c.exact));
        const TextureContents t = readTexture(p);
        EXPECT_EQ(t.internalFormat, c.format);
        // Without alpha in the texture every texel samples as opaque.
        EXPECT_EQ(t.at(1, 0).a, c.alpha ? source.at(1, 0).a : 255);
    }
}

TEST_F(GraphicsTest, TexturesClampAndTakeTheGlobalFilter) {
    auto filters = [](KGraphic &p) {
        p.zum_glBindTexture();
        const unsigned target = glIsEnabled(GL_TEXTURE_RECTANGLE_EXT) ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D;
        GLint wrapS = 0, wrapT = 0, mag = 0, min = 0;
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_T, &wrapT);
        glGetTexParameteriv(target, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &min);
        EXPECT_EQ(wrapS, GL_CLAMP);
        EXPECT_EQ(wrapT, GL_CLAMP);
        EXPECT_EQ(mag, min);
        return mag;
    };
    const Picture source = Picture::pattern(20, 10);
    const std::string path = write("p.tga", encodeTga(source, TgaLayout::BottomUp32));

    // The window's set-up leaves the global filter at nearest.
    KGraphic &a = picture();
    ASSERT_TRUE(a.loadPicture(path.c_str(), true, false));
    EXPECT_EQ(filters(a), GL_NEAREST);

    KGraphic::setGraphicQuality(true);
    KGraphic &b = picture();
    ASSERT_TRUE(b.loadPicture(path.c_str(), true, false));
    EXPECT_EQ(filters(b), GL_LINEAR);

    // One picture's own filter leaves the global setting alone...
    KGraphic::setGraphicQuality(false);
    EXPECT_EQ(filters(b), GL_NEAREST);
    b.setTextureQuality(true);
    EXPECT_FALSE(KGraphic::_graphicQuality);
    EXPECT_EQ(filters(b), GL_LINEAR);
    // ...and is not carried over to the next picture the object loads.
    ASSERT_TRUE(b.loadPicture(path.c_str(), true, false));
    EXPECT_EQ(filters(b), GL_NEAREST);
}

TEST_F(GraphicsTest, BrokenFilesFailWithTheirMessageAndLeaveTheObjectEmpty) {
    const Picture small = Picture::pattern(16, 16);
    std::vector<uint8_t> truncated = encodeTga(small, TgaLayout::BottomUp32);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> truncatedRle = encodeTga(Picture::pattern(16, 16), TgaLayout::RunLength32);
    truncatedRle.resize(truncatedRle.size() - 5);
    std::vector<uint8_t> truncatedBmp = encodeBmp24(small);
    truncatedBmp.resize(truncatedBmp.size() / 2);
    std::vector<uint8_t> hugeBmp = encodeBmp24(Picture(1, 1));
    hugeBmp[18] = 0xA0, hugeBmp[19] = 0x86, hugeBmp[20] = 0x01;  // 100000 pixels wide
    hugeBmp[22] = 0xA0, hugeBmp[23] = 0x86, hugeBmp[24] = 0x01;  // and high
    const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', '\n',
                                    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    std::vector<uint8_t> shortHeader = tgaHeader(4, 4);
    shortHeader.resize(10);

    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;  // no file at all when empty, but for "empty.tga"
        std::string text, title;
    } cases[] = {
        {"nowhere.tga", {}, "erreur", "Impossible to load graphic file : " + dir.file("nowhere.tga")},
        {"junk.tga", junk, "erreur", "Impossible to load graphic file : " + dir.file("junk.tga")},
        {"junk.bmp", junk, "erreur", "Impossible to load graphic file : " + dir.file("junk.bmp")},
        {"short.tga", shortHeader, "erreur", "Impossible to load graphic file : " + dir.file("short.tga")},
        {"empty.tga", {}, "erreur", "Impossible to load graphic file : " + dir.file("empty.tga")},
        {"zerowide.tga", tgaHeader(0, 16), "error", "Impossible to create bitmap for file"},
        {"zerohigh.tga", tgaHeader(16, 0), "error", "Impossible to create bitmap for file"},
        {"enormous.tga", tgaHeader(65535, 65535), "error", "Impossible to create bitmap for file"},
        {"toowide.tga", tgaHeader(8193, 1), "error", "Impossible to create bitmap for file"},
        {"enormous.bmp", hugeBmp, "error", "Impossible to create bitmap for file"},
        {"truncated.tga", truncated, "error", "Impossible to draw picture."},
        {"truncatedrle.tga", truncatedRle, "error", "Impossible to draw picture."},
        {"truncated.bmp", truncatedBmp, "error", "Impossible to draw picture."},
        {"headeronly.tga", tgaHeader(64, 64), "error", "Impossible to draw picture."},
    };
    const int32_t before = KGraphic::videoMemory;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool absent = std::string(c.name) == "nowhere.tga";
        const std::string path = absent ? dir.file(c.name) : write(c.name, c.bytes);
        log.messages.clear();
        KGraphic &p = picture();
        EXPECT_FALSE(p.loadPicture(path.c_str(), true, false));
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.messages[0].first, c.text);
        EXPECT_EQ(log.messages[0].second, c.title);
        EXPECT_EQ(p.getWidth(), 0);
        EXPECT_EQ(p.getHeight(), 0);
        EXPECT_EQ(KGraphic::videoMemory, before);
    }
}

// Pictures wider than 4095 pixels have rows longer than 16383 bytes: each row must still
// land in its own place.
TEST_F(GraphicsTest, WidestPicturesKeepTheirRows) {
    if (!KWindow::getRectangleTexCap()) GTEST_SKIP() << "needs rectangle textures to stay small";
    for (int width : {4100, KGraphic::kMaxPictureSide}) {
        SCOPED_TRACE(width);
        const Picture source = Picture::pattern(width, 3);
        KGraphic &p = loaded(source);
        EXPECT_EQ(p.getWidth(), width);
        expectTexelsHold(readTexture(p), source, true);
        p.freePicture();
    }
    EXPECT_TRUE(log.messages.empty());
}

// Before the window sets the screen size every new picture warns, once.
TEST(PictureWithoutScreen, WarnsOncePerObject) {
    MessageLog log;
    KGraphic first, second;
    ASSERT_EQ(log.messages.size(), 2u);
    for (const auto &m : log.messages) {
        EXPECT_EQ(m.first, "Screen Dimensions not specified, you will not see anything");
        EXPECT_EQ(m.second, "KGraphic::SetScreenSize Not Called!");
    }
    EXPECT_EQ(first.getWidth(), 0);
    EXPECT_EQ(second.getHeight(), 0);
}

TEST_F(GraphicsTest, EveryPictureOfTheGameLoads) {
    std::vector<std::string> paths;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(ZIMZAM_DATA_DIR) + "/gfx")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".tga" || ext == ".bmp") paths.push_back(entry.path().string());
    }
    ASSERT_FALSE(paths.empty());
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        KGraphic &p = picture();
        EXPECT_TRUE(p.loadPicture(path.c_str(), true, false));
        EXPECT_GT(p.getWidth(), 0);
        EXPECT_GT(p.getHeight(), 0);
    }
    EXPECT_TRUE(log.messages.empty());
}
