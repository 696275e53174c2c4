/*
 * Opens a game window with an OpenGL context for a test, owns the pictures the test makes, and
 * reads pixels back for comparison. SetUp must succeed before a picture is made, and TearDown
 * frees the pictures while the context still exists. The message log takes over the engine's
 * message boxes before the window opens and keeps them until after it closes, so a test can check
 * what was reported. Frame reads turn OpenGL's bottom-up rows into top-first ones, while texture
 * reads keep the stored order.
 */
#include "GraphicsFixture.h"

#include <GL/gl.h>

#include <cstdlib>

#include <X11/Xlib.h>

#include "GraphicsDriver.h"
#include "KInput.h"
#include "HostMessageBox.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

// The hook holds this object's address, so the log must stay where it was built for as long as it
// lives.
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
    testsupport::keepGraphicsDriverLoaded();
    GLint redBits = 8;
    glGetIntegerv(GL_RED_BITS, &redBits);
    // 8 bits give 255 / 255 + 1 = 2 and 5 bits give 255 / 31 + 1 = 9; the extra one covers the
    // rounding down.
    colourStep_ = 255 / ((1 << redBits) - 1) + 1;
    log.messages.clear();
}

void GraphicsTest::TearDown() {
    pictures_.clear();
    window_.reset();
}

void GraphicsBothTexturesTest::SetUp() {
    GraphicsTest::SetUp();
    // A failed assertion in the base SetUp only leaves that function, so the failure has to be
    // asked for here.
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

KGraphic &GraphicsTest::loaded(const Picture &source) {
    static int count = 0;
    const std::string path = write("picture" + std::to_string(count++) + ".tga", encodeTga(source));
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
    KGraphic::flushBlits();
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom: on a 480-row screen y = 10 with h = 20 starts at 450.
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

void putPointerOn(Display *display, int x, int y) {
    // Where the window lies is read back from the game itself: a known spot first.
    Window root = DefaultRootWindow(display);
    XWarpPointer(display, None, root, 0, 0, 0, 0, 600, 500);
    XSync(display, False);
    // If the game reads (500, 380) at root (600, 500), its origin is (100, 120), and pixel (10,
    // 20) lies at root (110, 140).
    const int originX = 600 - KInput::getMouseX(), originY = 500 - KInput::getMouseY();
    XWarpPointer(display, None, root, 0, 0, 0, 0, originX + x, originY + y);
    XSync(display, False);
    for (int i = 0; i < 5; i++) KWindow::processEvents();
    ASSERT_EQ(KInput::getMouseX(), x);
    ASSERT_EQ(KInput::getMouseY(), y);
}
