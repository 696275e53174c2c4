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
#include "PictureFiles.h"
#include "TestSupport.h"

using testsupport::encodeBmp24;
using testsupport::encodeTga;
using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kGreen;
using testsupport::kRed;
using testsupport::kWhite;
using testsupport::kYellow;
using testsupport::Picture;
using testsupport::Rgba;
using testsupport::tgaHeader;
using testsupport::TgaLayout;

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
    KGraphic &loaded(const Picture &source);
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

// Puts the system pointer on a pixel of the game's picture in a window, through the X
// server as a mouse would, and checks that the game reads it there.
void putPointerOn(struct _XDisplay *display, int x, int y);
