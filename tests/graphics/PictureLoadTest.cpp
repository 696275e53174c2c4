// Loading picture files into textures: pixels, orientation, sizes, formats and failures.
#include <GL/gl.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "GraphicsFixture.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

namespace {

// The loops cover the whole texture, not just the picture, so padding must read as zero in every
// channel: a 3 x 2 picture in a 4 x 4 texture has ten such texels. Only the first five mismatches
// are printed, but wrong counts them all. Without alphaKept the picture's own texels must be
// opaque.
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

// A grey picture with every alpha, and runs of equal pixels for run-length files.
Picture greyWithAlpha(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // The left half of a row is one repeated pixel, which packs into runs; the right half
            // changes with x. For w = 21, row 4 holds grey 160 and alpha 200 up to x = 9, and x =
            // 20 gives grey 144 and alpha 104.
            const uint8_t grey = uint8_t(x < w / 2 ? 40 * y : x * 7 + y), alpha = uint8_t(x < w / 2 ? 200 : x + y * w);
            p.at(x, y) = Rgba{grey, grey, grey, alpha};
        }
    return p;
}

// The pattern with alpha in steps a 2-bit mask keeps exactly.
Picture patternWithCoarseAlpha(int w, int h) {
    Picture p = Picture::pattern(w, h);
    // Keeping the top two bits and multiplying by 85 gives 0, 85, 170 or 255: alpha 100 becomes 1
    // * 85 = 85 and 200 becomes 255.
    for (Rgba &c : p.pixels) c.a = uint8_t((c.a >> 6) * 85);
    return p;
}

Picture opaque(Picture p) {
    for (Rgba &c : p.pixels) c.a = 255;
    return p;
}

// Finds the line that starts with field, which should include its colon, and reads the number
// after it; stol skips the blanks and stops at the unit. Returns -1 when no line matches.
long statusKilobytes(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(strlen(field)));
    return -1;
}

}  // namespace

class PictureLoad : public GraphicsBothTexturesTest {};
INSTANTIATE_TEST_SUITE_P(Textures, PictureLoad, ::testing::Bool(), textureKindName);

TEST_P(PictureLoad, EveryFileLayoutArrivesUprightWithItsAlpha) {
    // 37 pixels of three bytes make 111-byte rows, which a BMP pads to 112, so a reader that
    // ignores the padding shears the picture. The unequal sides also expose a swapped width and
    // height.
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

// Layouts other paint programs write and the game's own art never uses.
TEST_P(PictureLoad, LayoutsOfOtherPaintProgramsArriveWithTheirColours) {
    using testsupport::BmpMasks;
    using testsupport::encodeBmp32;
    using testsupport::kBmpBgra;
    const Picture grey = greyWithAlpha(21, 5), pattern = Picture::pattern(19, 7);
    const Picture coarse = patternWithCoarseAlpha(19, 7);
    // Colour-map entries of five bits a channel, the top bit alpha: full channels must
    // come out 255, middle ones 132 (16 widened by repeating its high bits).
    const std::vector<uint16_t> map{0xFFFF, 0xFC00, 0x83E0, 0x801F, 0xC210, 0x7FFF};
    const Rgba mapColours[] = {{255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},
                               {0, 0, 255, 255},     {132, 132, 132, 255}, {255, 255, 255, 0}};
    Picture mapped(6, 2);
    std::vector<uint8_t> indexes;
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 6; x++) {
            const int i = (x + y * 5) % 6;
            // Stored indexes start at 3, matching the first index passed to encodeTgaMapped16
            // below, so the loader has to subtract 3 to reach entry i.
            indexes.push_back(uint8_t(i + 3));
            mapped.at(x, y) = mapColours[i];
        }
    // Red sits in the low byte and no mask covers the top byte, so the 0x37 filler there must not
    // turn up as alpha; the expected picture is opaque.
    const BmpMasks bgrReversed{0x000000FF, 0x0000FF00, 0x00FF0000, 0};
    // Ten bits a channel leave two for alpha, hence the coarse picture: its alpha 85 is stored as
    // 1 and must widen back to 85.
    const BmpMasks tenBits{0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
        Picture expected;
    } cases[] = {
        {"grey.tga", testsupport::encodeTgaGreyAlpha(grey, false, false), grey},
        {"greytop.tga", testsupport::encodeTgaGreyAlpha(grey, false, true), grey},
        {"greyrle.tga", testsupport::encodeTgaGreyAlpha(grey, true, false), grey},
        {"greyrletop.tga", testsupport::encodeTgaGreyAlpha(grey, true, true), grey},
        {"map16.tga", testsupport::encodeTgaMapped16(6, 2, map, indexes, 3), mapped},
        {"bgra56.bmp", encodeBmp32(pattern, testsupport::kBmpBitFields, kBmpBgra, 56), pattern},
        {"rgbx40.bmp", encodeBmp32(pattern, testsupport::kBmpBitFields, bgrReversed, 40, 0x37000000), opaque(pattern)},
        {"tenbits.bmp", encodeBmp32(coarse, testsupport::kBmpBitFields, tenBits, 124), coarse},
        {"plainjunk.bmp", encodeBmp32(pattern, testsupport::kBmpPlain, {}, 40, 0x37000000), opaque(pattern)},
        {"plainv5alpha.bmp", encodeBmp32(pattern, testsupport::kBmpPlain, kBmpBgra, 124), pattern},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KGraphic &p = picture();
        ASSERT_TRUE(p.loadPicture(write(c.name, c.bytes).c_str(), true, false));
        EXPECT_EQ(p.getWidth(), c.expected.width);
        EXPECT_EQ(p.getHeight(), c.expected.height);
        expectTexelsHold(readTexture(p), c.expected, true);
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST_P(PictureLoad, TextureKindAndSizeFollowThePicture) {
    const bool rect = GetParam();
    // A power-of-two square stays an ordinary 2D texture in both runs, as 256 x 256 and 4 x 4 do
    // below. The others take a rectangle of their own size, or else a power-of-two square that
    // holds the longer side and is at least 4 wide: 200 x 100 takes 256 x 256 and 1 x 1 takes 4 x
    // 4.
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
    // Memory is compared as a difference, since videoMemory is shared by all pictures and need not
    // be zero here.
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
    // A 16 x 16 picture takes a 16 x 16 texture in both runs, so one figure, 2 * 16 * 16 = 512
    // bytes, fits both; anything above it would be the first picture's texture still counted.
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
    // Binding comes first because the queries read the texture bound to the target, and
    // glIsEnabled tells which target that is. Requiring mag to equal min lets the returned value
    // stand for both filters.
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
    // The picture was loaded under the linear setting and is not reloaded, so a change of the
    // global setting has to reach textures that already exist.
    EXPECT_EQ(filters(b), GL_NEAREST);
    b.setTextureQuality(true);
    EXPECT_FALSE(KGraphic::_graphicQuality);
    EXPECT_EQ(filters(b), GL_LINEAR);
    // ...and is not carried over to the next picture the object loads.
    ASSERT_TRUE(b.loadPicture(path.c_str(), true, false));
    EXPECT_EQ(filters(b), GL_NEAREST);
}

// The title tells at which stage a load gave up: the file is not accepted as a readable picture,
// its size is refused, or its pixels cannot be decoded. Each case must produce exactly one message
// and leave no size on the object and no video memory counted.
TEST_F(GraphicsTest, BrokenFilesFailWithTheirMessageAndLeaveTheObjectEmpty) {
    const Picture small = Picture::pattern(16, 16);
    // Half the file keeps a whole header, so the size is accepted and only the pixel data runs
    // short.
    std::vector<uint8_t> truncated = encodeTga(small, TgaLayout::BottomUp32);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> truncatedRle = encodeTga(Picture::pattern(16, 16), TgaLayout::RunLength32);
    truncatedRle.resize(truncatedRle.size() - 5);
    std::vector<uint8_t> truncatedBmp = encodeBmp24(small);
    truncatedBmp.resize(truncatedBmp.size() / 2);
    std::vector<uint8_t> hugeBmp = encodeBmp24(Picture(1, 1));
    // Bytes 18 and 22 start the little-endian width and height: A0 86 01 00 is 0x000186A0, or
    // 100000. The fourth bytes are already zero from the 1 x 1 picture.
    hugeBmp[18] = 0xA0, hugeBmp[19] = 0x86, hugeBmp[20] = 0x01;  // 100000 pixels wide
    hugeBmp[22] = 0xA0, hugeBmp[23] = 0x86, hugeBmp[24] = 0x01;  // and high
    const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', '\n',
                                    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    std::vector<uint8_t> shortHeader = tgaHeader(4, 4);
    shortHeader.resize(10);

    const std::vector<uint16_t> map{0xFFFF, 0xFC00, 0x83E0, 0x801F};
    // Four entries make indexes 0 to 3 valid here, and 9 is past the end. In the next file the map
    // starts at 2, so index 1 falls before it.
    const std::vector<uint8_t> mapBeyond = testsupport::encodeTgaMapped16(2, 2, map, {0, 1, 9, 2});
    const std::vector<uint8_t> mapBelow = testsupport::encodeTgaMapped16(2, 2, map, {2, 3, 1, 2}, 2);
    std::vector<uint8_t> mapMissing = mapBeyond;
    // Byte 1 says whether a colour map is present; clearing it leaves a mapped image type without
    // a map, which must be refused before the decoding stage.
    mapMissing[1] = 0;
    const Picture grey = greyWithAlpha(16, 4);
    std::vector<uint8_t> truncatedGrey = testsupport::encodeTgaGreyAlpha(grey, false, false);
    truncatedGrey.pop_back();
    // Found by fuzzing: an ID field longer than the whole file.
    std::vector<uint8_t> idPastFile = testsupport::encodeTgaGreyAlpha(Picture(8, 4), false, false);
    // Byte 0 is the length of the ID field, which lies between the header and the pixels, so the
    // pixel data would begin at 18 + 229 = 247.
    idPastFile[0] = 229;
    std::vector<uint8_t> packetPastFile = testsupport::encodeTgaGreyAlpha(grey, true, false);
    packetPastFile.resize(packetPastFile.size() - 1);
    // One raw packet of 128 pixels in a picture of 64, with all its bytes present.
    std::vector<uint8_t> packetPastPicture = testsupport::encodeTgaGreyAlpha(grey, true, false);
    // Keeps the 18-byte header and replaces the packets. In 0x7F the clear top bit means raw and
    // the low seven bits give 127 + 1 pixels, 256 bytes at two bytes each. The picture is 16 x 4,
    // so a decoder that followed the count would write 64 pixels too many.
    packetPastPicture.resize(18);
    packetPastPicture.push_back(0x7F);
    packetPastPicture.resize(packetPastPicture.size() + 256, 0x55);
    using testsupport::encodeBmp32;
    // The first mask covers the bits of the second, so the channels cannot be told apart; the
    // gapped mask after it, 0x00FF00FF, is two runs of bits with a hole between them.
    const std::vector<uint8_t> overlapping =
        encodeBmp32(small, testsupport::kBmpBitFields, {0x00FFFF00, 0x0000FF00, 0x000000FF, 0}, 40);
    const std::vector<uint8_t> gapped =
        encodeBmp32(small, testsupport::kBmpBitFields, {0x00FF00FF, 0x0000FF00, 0, 0}, 56);
    std::vector<uint8_t> truncated32 = encodeBmp32(small, testsupport::kBmpBitFields, testsupport::kBmpBgra, 56);
    truncated32.resize(truncated32.size() - 3);
    std::vector<uint8_t> huge32 = encodeBmp32(Picture(1, 1), testsupport::kBmpBitFields, testsupport::kBmpBgra, 56);
    huge32[18] = 0xA0, huge32[19] = 0x86, huge32[20] = 0x01;  // 100000 pixels wide
    // A complete portable pixmap, whose 2 x 2 pixels of three bytes are the 12 bytes added below,
    // so it is refused for its format and not for damage.
    const std::string pnm = "P6\n2 2\n255\n";
    std::vector<uint8_t> portablePixmap(pnm.begin(), pnm.end());
    portablePixmap.resize(portablePixmap.size() + 12, 0x80);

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
        // The layouts read by the engine itself.
        {"indexbeyond.tga", mapBeyond, "error", "Impossible to draw picture."},
        {"indexbelow.tga", mapBelow, "error", "Impossible to draw picture."},
        {"nomap.tga", mapMissing, "erreur", "Impossible to load graphic file : " + dir.file("nomap.tga")},
        {"truncatedgrey.tga", truncatedGrey, "error", "Impossible to draw picture."},
        {"idpastfile.tga", idPastFile, "error", "Impossible to draw picture."},
        {"packetpastfile.tga", packetPastFile, "error", "Impossible to draw picture."},
        {"packetpastpicture.tga", packetPastPicture, "error", "Impossible to draw picture."},
        {"overlapping.bmp", overlapping, "erreur", "Impossible to load graphic file : " + dir.file("overlapping.bmp")},
        {"gappedmask.bmp", gapped, "erreur", "Impossible to load graphic file : " + dir.file("gappedmask.bmp")},
        {"truncated32.bmp", truncated32, "error", "Impossible to draw picture."},
        {"hugebitfields.bmp", huge32, "error", "Impossible to create bitmap for file"},
        // Only TGA and BMP are read, whatever a file's first bytes look like.
        {"portable.tga", portablePixmap, "erreur", "Impossible to load graphic file : " + dir.file("portable.tga")},
        {"portable.bmp", portablePixmap, "erreur", "Impossible to load graphic file : " + dir.file("portable.bmp")},
    };
    const int32_t before = KGraphic::videoMemory;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file empty.tga also has no bytes but must exist with length zero, so the missing
        // file is picked by name.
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

// A small file of another format claiming a huge canvas (576 MB) is refused with its one
// message before any pixel memory is spent. A child process does the load, its address
// space held to 1 GB more as a guard, and its peak must not grow.
TEST_F(GraphicsTest, AnotherFormatClaimingAHugeCanvasCostsNoMemory) {
    std::vector<uint8_t> canvas{'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'f', 'i', 'l', 'e', 0};
    // XCF stores its numbers big-endian, so the top byte goes first: 12000 is 0x2EE0 and is
    // written as 00 00 2E E0.
    for (uint32_t v : {12000u, 12000u, 0u, 0u, 0u, 0u, 0u})  // width, height, RGB, no properties, no layers
        for (int shift : {24, 16, 8, 0}) canvas.push_back(uint8_t(v >> shift));
    const std::string path = write("canvas.tga", canvas);

    const long sizeBefore = statusKilobytes("VmSize:");
    ASSERT_GT(sizeBefore, 0);
    // The limit and the peak belong to a process, so a child takes them on. Test failures recorded
    // in the child would not reach the parent, so its findings travel as the exit code.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The status figure is in kilobytes: 1024 * 1024 of them make the extra 1 GB, and the last
        // factor turns the sum into bytes for setrlimit. The extra room exceeds the canvas, so
        // spending its memory can show as a raised peak.
        const rlim_t limit = rlim_t(sizeBefore + 1024 * 1024) * 1024;
        rlimit r{limit, limit};
        setrlimit(RLIMIT_AS, &r);
        const long peakBefore = statusKilobytes("VmPeak:");
        log.messages.clear();
        KGraphic p;
        const bool refused = !p.loadPicture(path.c_str(), true, false) && log.messages.size() == 1 &&
                             log.messages[0].first == "erreur";
        // VmPeak keeps its highest value even after memory is given back, so a buffer taken and
        // released still shows. The 64 MB allowance leaves room for small allocations and lies far
        // below the canvas's 576 MB.
        const bool spentNothing = statusKilobytes("VmPeak:") - peakBefore < 64 * 1024;
        // _exit runs no destructors or exit handlers, so the child does not tear down the window
        // and the temporary directory the parent still uses. Code 1 means not refused as expected,
        // 2 means refused but with memory spent.
        _exit(!refused ? 1 : !spentNothing ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 1) << "the canvas was not refused with its one message";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the canvas's pixel memory was spent";
}

// Pictures wider than 4095 pixels have rows longer than 16383 bytes: each row must still
// land in its own place.
TEST_F(GraphicsTest, WidestPicturesKeepTheirRows) {
    // Without rectangles a 4100-pixel picture of three rows would need an 8192 x 8192 square.
    if (!KWindow::getRectangleTexCap()) GTEST_SKIP() << "needs rectangle textures to stay small";
    // 4100 pixels of four bytes give 16400 bytes a row, just past 16383.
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
    // The log must exist before the pictures, as the warnings come while they are constructed.
    // There is no fixture here, so the test needs a process in which no window has set the screen
    // size yet.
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
    // Looks only in gfx itself, not in folders below it, and the extensions must be lower case.
    for (const auto &entry : std::filesystem::directory_iterator(std::string(ZIMZAM_DATA_DIR) + "/gfx")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".tga" || ext == ".bmp") paths.push_back(entry.path().string());
    }
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        // The fixture owns the pictures until TearDown, so all of the listed pictures are held at
        // the same time.
        KGraphic &p = picture();
        EXPECT_TRUE(p.loadPicture(path.c_str(), true, false));
        EXPECT_GT(p.getWidth(), 0);
        EXPECT_GT(p.getHeight(), 0);
    }
    EXPECT_TRUE(log.messages.empty());
}
