#include "GraphicsFixture.h"

#include <GL/gl.h>

#include <cstdlib>
#include <ostream>

#include "HostMessageBox.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

std::ostream &operator<<(std::ostream &out, const Rgba &c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

Picture Picture::pattern(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p.at(x, y) = Rgba{uint8_t(x * 37 + y * 11), uint8_t(x * 5 + y * 71), uint8_t(x ^ (y * 3)),
                              uint8_t(x + y * w)};
    return p;
}

Picture Picture::quadrants(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p.at(x, y) = y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kYellow);
    return p;
}

namespace {

void put16(std::vector<uint8_t> &out, int v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

void putPixel(std::vector<uint8_t> &out, const Rgba &c, bool withAlpha) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    if (withAlpha) out.push_back(c.a);
}

std::vector<uint8_t> header(int width, int height, uint8_t type, uint8_t depth, uint8_t descriptor) {
    std::vector<uint8_t> out{0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, width);
    put16(out, height);
    out.push_back(depth);
    out.push_back(descriptor);
    return out;
}

// Run-length packets within one row: runs of equal pixels, raw stretches between them.
void encodeRow(std::vector<uint8_t> &out, const Picture &p, int y) {
    int x = 0;
    while (x < p.width) {
        int run = 1;
        while (x + run < p.width && run < 128 && p.at(x + run, y) == p.at(x, y)) run++;
        if (run > 1) {
            out.push_back(uint8_t(0x80 | (run - 1)));
            putPixel(out, p.at(x, y), true);
            x += run;
            continue;
        }
        int raw = 1;
        while (x + raw < p.width && raw < 128 &&
               !(x + raw + 1 < p.width && p.at(x + raw, y) == p.at(x + raw + 1, y)))
            raw++;
        out.push_back(uint8_t(raw - 1));
        for (int i = 0; i < raw; i++) putPixel(out, p.at(x + i, y), true);
        x += raw;
    }
}

}  // namespace

std::vector<uint8_t> encodeTga(const Picture &p, TgaLayout layout) {
    const bool topDown = layout == TgaLayout::TopDown32;
    const bool alpha = layout != TgaLayout::BottomUp24;
    const uint8_t type = layout == TgaLayout::RunLength32 ? 10 : 2;
    std::vector<uint8_t> out = header(p.width, p.height, type, alpha ? 32 : 24, uint8_t((alpha ? 8 : 0) | (topDown ? 0x20 : 0)));
    for (int row = 0; row < p.height; row++) {
        const int y = topDown ? row : p.height - 1 - row;
        if (type == 10) {
            encodeRow(out, p, y);
            continue;
        }
        for (int x = 0; x < p.width; x++) putPixel(out, p.at(x, y), alpha);
    }
    return out;
}

std::vector<uint8_t> tgaHeader(int width, int height) { return header(width, height, 2, 32, 8); }

std::vector<uint8_t> encodeBmp24(const Picture &p) {
    const int rowBytes = (p.width * 3 + 3) & ~3;
    const uint32_t imageBytes = uint32_t(rowBytes) * p.height;
    std::vector<uint8_t> out{'B', 'M'};
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(p.width));
    put32(out, uint32_t(p.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = p.height - 1; y >= 0; y--) {
        for (int x = 0; x < p.width; x++) putPixel(out, p.at(x, y), false);
        for (int pad = p.width * 3; pad < rowBytes; pad++) out.push_back(0);
    }
    return out;
}

MessageLog::MessageLog() {
    hostSetMessageBoxHook([this](const char *text, const char *title) {
        messages.emplace_back(text, title);
        return 1;
    });
}

MessageLog::~MessageLog() { hostSetMessageBoxHook(nullptr); }

void GraphicsTest::SetUp() {
    window_ = std::make_unique<KWindow>();
    ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, true, "Zimzam"));
    GLint redBits = 8;
    glGetIntegerv(GL_RED_BITS, &redBits);
    colourStep_ = 255 / ((1 << redBits) - 1) + 1;
    log.messages.clear();
}

void GraphicsTest::TearDown() {
    pictures_.clear();
    window_.reset();
}

void GraphicsBothTexturesTest::SetUp() {
    GraphicsTest::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam() && !KWindow::getRectangleTexCap()) GTEST_SKIP() << "this OpenGL offers no rectangle textures";
    KWindow::hasRectangleText = GetParam();
}

std::string textureKindName(const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "RectangleTextures" : "SquareTextures";
}

KGraphic &GraphicsTest::picture() {
    pictures_.push_back(std::make_unique<KGraphic>());
    return *pictures_.back();
}

std::string GraphicsTest::write(const std::string &name, const std::vector<uint8_t> &bytes) {
    const std::string path = dir.file(name);
    testsupport::writeBytes(path, bytes);
    return path;
}

KGraphic &GraphicsTest::loaded(const Picture &source, TgaLayout layout) {
    static int count = 0;
    const std::string path = write("picture" + std::to_string(count++) + ".tga", encodeTga(source, layout));
    KGraphic &p = picture();
    EXPECT_TRUE(p.loadPicture(path.c_str(), true, false));
    return p;
}

void GraphicsTest::clearFrame(Rgba c) {
    KGraphic::setClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    KGraphic::setWorldView(0, 0, 0, 1, true);
}

Picture GraphicsTest::readFrame(int x, int y, int w, int h) {
    Picture frame(w, h);
    std::vector<Rgba> rows(size_t(w) * h);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, KGraphic::screenHeight - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int row = 0; row < h; row++)
        for (int col = 0; col < w; col++) frame.at(col, row) = rows[size_t(h - 1 - row) * w + col];
    return frame;
}

Rgba GraphicsTest::frameAt(int x, int y) { return readFrame(x, y, 1, 1).at(0, 0); }

TextureContents readTexture(KGraphic &picture) {
    TextureContents t;
    picture.zum_glBindTexture();
    t.target = glIsEnabled(GL_TEXTURE_RECTANGLE_EXT) ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D;
    glGetTexLevelParameteriv(t.target, 0, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(t.target, 0, GL_TEXTURE_HEIGHT, &t.height);
    glGetTexLevelParameteriv(t.target, 0, GL_TEXTURE_INTERNAL_FORMAT, &t.internalFormat);
    t.texels.resize(size_t(t.width) * t.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!t.texels.empty()) glGetTexImage(t.target, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.texels.data());
    return t;
}

bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int countDifferent(const Picture &frame, Rgba background, int tolerance) {
    int n = 0;
    for (const Rgba &c : frame.pixels) n += near(c, background, tolerance) ? 0 : 1;
    return n;
}
