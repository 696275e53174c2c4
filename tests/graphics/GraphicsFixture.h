// What the graphics tests share: pictures made in memory and written as TGA or BMP
// files, a real game window with its OpenGL context, the messages the engine shows,
// and reading pixels back from the frame and from textures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KGraphic.h"
#include "KWindow.h"
#include "TestSupport.h"

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::ostream &operator<<(std::ostream &out, const Rgba &c);

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

// A picture in memory, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    Picture(int w, int h, Rgba fill = kWhite) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgba &at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba &at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Every pixel different, every alpha value present.
    static Picture pattern(int w, int h);
    // Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    static Picture quadrants(int w, int h);
};

enum class TgaLayout { BottomUp32, TopDown32, BottomUp24, RunLength32 };
std::vector<uint8_t> encodeTga(const Picture &picture, TgaLayout layout);
std::vector<uint8_t> encodeBmp24(const Picture &picture);  // rows from the bottom, no alpha
// A bare TGA header claiming this size, with no pixels after it.
std::vector<uint8_t> tgaHeader(int width, int height);

// Messages the engine shows, as (text, title), caught instead of shown.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    std::vector<std::pair<std::string, std::string>> messages;
};

// A test with the game's real window (640 x 480, in a window) and its OpenGL context.
// Pictures must be freed before the window goes, as in the game: make them with
// picture() so the fixture frees them first.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    KGraphic &picture();
    // A picture loaded from a TGA of `source`; fails the test when the load fails.
    KGraphic &loaded(const Picture &source, TgaLayout layout = TgaLayout::BottomUp32);
    std::string write(const std::string &name, const std::vector<uint8_t> &bytes);

    // A fresh frame of one colour under the plain view.
    void clearFrame(Rgba colour);
    // The frame's pixels of a screen rectangle (y from the top), top row first.
    Picture readFrame(int x, int y, int w, int h);
    Rgba frameAt(int x, int y);
    // The smallest difference per channel the frame can show.
    int colourStep() const { return colourStep_; }

    testsupport::TempDir dir;
    MessageLog log;

private:
    std::unique_ptr<KWindow> window_;
    std::vector<std::unique_ptr<KGraphic>> pictures_;
    int colourStep_ = 1;
};

// A test run twice: with rectangle textures and with power-of-two square textures.
class GraphicsBothTexturesTest : public GraphicsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override;
};
std::string textureKindName(const ::testing::TestParamInfo<bool> &info);

// What the texture of a picture holds, read back from OpenGL.
struct TextureContents {
    unsigned target = 0;
    int width = 0, height = 0, internalFormat = 0;
    std::vector<Rgba> texels;  // row 0 first, as stored
    Rgba at(int x, int y) const { return texels[size_t(y) * width + x]; }
};
TextureContents readTexture(KGraphic &picture);

// Counts the pixels of a frame rectangle that differ from `background` by more than `tolerance`.
int countDifferent(const Picture &frame, Rgba background, int tolerance);
bool near(Rgba a, Rgba b, int tolerance);
