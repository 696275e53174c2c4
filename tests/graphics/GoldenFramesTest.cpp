// Whole frames of the real screens, as the X server shows them after the flip, against
// frames recorded from the engine before its drawing was made cheaper: the busiest glow
// frame, the monster with 60 overlapping parts and one carried, the cloud halfway
// through, the menu mid-bob, the options screen, and the picture scaled to full screen.
// Each is checked with rectangle textures and with square ones; a channel may differ by
// one step at most.
//
// To record them again after an intended change (both texture kinds in one run, under the
// suite's X server of 1280 x 1024):
//   ZIMZAM_RECORD_GOLDEN=1 test_graphics --gtest_filter='*GoldenFrames*:*MonsterFrames*'
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>
#include <zlib.h>
// Xlib's name for int would hide the test framework's Bool().
#undef Bool

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BoardHistory.h"
#include "BuiltMonsters.h"
#include "GameGlobals.h"
#include "GameObjects.h"
#include "GraphicsDriver.h"
#include "GraphicsFixture.h"
#include "HostFullScreen.h"
#include "HostGameArea.h"
#include "HostScale.h"
#include "HoleUnderPointer.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MainLoop.h"
#include "Menu.h"
#include "MonsterButtons.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"
#include "MonsterHistory.h"
#include "MonsterUndo.h"
#include "Options.h"
#include "PegBoards.h"
#include "Preferences.h"
#include "TestSupport.h"
#include "Twinkla.h"
#include "WonkyMonster.h"

namespace {

// A rectangle of the X screen: width, height and red, green, blue per pixel, top row first.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool operator==(const ScreenImage &o) const { return width == o.width && height == o.height && rgb == o.rgb; }
};

std::string goldenPath(const std::string &name) {
    return std::string(ZIMZAM_SOURCE_DIR) + "/tests/graphics/golden/" + name + ".rgb.gz";
}

// Stored as "width height\n" and the raw pixels, compressed.
bool writeGolden(const std::string &path, const ScreenImage &image) {
    gzFile f = gzopen(path.c_str(), "wb9");
    if (!f) return false;
    const std::string header = std::to_string(image.width) + " " + std::to_string(image.height) + "\n";
    bool ok = gzwrite(f, header.data(), unsigned(header.size())) == int(header.size()) &&
              gzwrite(f, image.rgb.data(), unsigned(image.rgb.size())) == int(image.rgb.size());
    return gzclose(f) == Z_OK && ok;
}

bool readGolden(const std::string &path, ScreenImage &image) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    char header[32] = {};
    bool ok = gzgets(f, header, sizeof header) && sscanf(header, "%d %d", &image.width, &image.height) == 2 &&
              image.width > 0 && image.height > 0 && image.width <= 4096 && image.height <= 4096;
    if (ok) {
        image.rgb.resize(size_t(image.width) * image.height * 3);
        ok = gzread(f, image.rgb.data(), unsigned(image.rgb.size())) == int(image.rgb.size());
    }
    gzclose(f);
    return ok;
}

class GoldenFrames : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
        snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
        KMiscTools::setFileSource(true);
        // The suite runs the scaled frames once more with the plain loops a processor
        // without vector instructions runs.
        hostSetScaleVectors(getenv("ZIMZAM_TEST_PLAIN_SCALING") == nullptr);
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        gameWindow = new KWindow();
        ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, true, "Zimzam"));
        testsupport::keepGraphicsDriverLoaded();
        if (GetParam() && !KWindow::getRectangleTexCap()) GTEST_SKIP() << "this OpenGL offers no rectangle textures";
        KWindow::hasRectangleText = GetParam();
        KWindow::_maxFrameTime = 0;
        for (int i = 0; i < 20; i++) KWindow::processEvents();
        loadPointerPictures();
    }

    void TearDown() override {
        if (display_) {
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
            XSync(display_, False);
        }
        hostSetDisplayModesForTest(nullptr, -1);
        KWindow::_quit = false;
        freePointerPictures();
        deleteAndClear(gameWindow);
        if (display_) XCloseDisplay(display_);
    }

    // Puts the pointer on a pixel of the game's picture (in a window).
    void moveTo(int x, int y) {
        ASSERT_NO_FATAL_FAILURE(putPointerOn(display_, x, y));
    }

    void holdButton(bool down) {
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XSync(display_, False);
        for (int i = 0; i < 50 && KInput::getLeftButtonState() != down; i++) {
            KWindow::processEvents();
            usleep(2000);
        }
        ASSERT_EQ(KInput::getLeftButtonState(), down);
    }

    // What the X server shows in a rectangle of its screen. The frame reaches the server
    // through the drawing's own connection, so the picture is taken once it holds still.
    ScreenImage screen(int left, int top, int width, int height) {
        ScreenImage last;
        for (int attempt = 0; attempt < 50; attempt++) {
            usleep(20000);
            ScreenImage now = grab(left, top, width, height);
            if (now == last) return now;
            last = now;
        }
        return last;
    }

    ScreenImage grab(int left, int top, int width, int height) {
        ScreenImage image;
        XImage *x = XGetImage(display_, DefaultRootWindow(display_), left, top, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
        if (!x) return image;
        image.width = width;
        image.height = height;
        image.rgb.reserve(size_t(width) * height * 3);
        for (int y = 0; y < height; y++)
            for (int col = 0; col < width; col++) {
                const unsigned long p = XGetPixel(x, col, y);
                image.rgb.push_back(uint8_t((p & x->red_mask) >> 16));
                image.rgb.push_back(uint8_t((p & x->green_mask) >> 8));
                image.rgb.push_back(uint8_t(p & x->blue_mask));
            }
        XDestroyImage(x);
        return image;
    }

    // Where the game's window shows on the X screen.
    void windowOrigin(int *left, int *top) {
        int x = 0, y = 0;
        Window root = DefaultRootWindow(display_), child;
        unsigned mask;
        int rootX, rootY;
        XQueryPointer(display_, root, &root, &child, &rootX, &rootY, &x, &y, &mask);
        *left = rootX - KInput::getMouseX();
        *top = rootY - KInput::getMouseY();
    }

    // The game's window as shown.
    ScreenImage windowOnScreen() {
        int left = 0, top = 0;
        windowOrigin(&left, &top);
        return screen(left, top, 640, 480);
    }

    ScreenImage wholeScreen() {
        Screen *s = DefaultScreenOfDisplay(display_);
        return screen(0, 0, WidthOfScreen(s), HeightOfScreen(s));
    }

    // Records the frame, or compares it with the recording. A frame is recorded once,
    // from square textures; rectangle textures get their own recording only where they
    // draw it differently (run both kinds together when recording).
    void check(const std::string &frame, const ScreenImage &shown) {
        ASSERT_FALSE(shown.rgb.empty());
        const std::string common = goldenPath(frame), own = goldenPath(frame + "-rectangle");
        if (getenv("ZIMZAM_RECORD_GOLDEN")) {
            ScreenImage square;
            if (!GetParam()) {
                ASSERT_TRUE(writeGolden(common, shown)) << common;
            } else if (readGolden(common, square) && square == shown) {
                std::remove(own.c_str());
            } else {
                ASSERT_TRUE(writeGolden(own, shown)) << own;
            }
            return;
        }
        const std::string name = frame + (GetParam() ? " (rectangle textures)" : " (square textures)");
        ScreenImage golden;
        ASSERT_TRUE((GetParam() && readGolden(own, golden)) || readGolden(common, golden))
            << "no recorded frame " << common;
        ASSERT_EQ(shown.width, golden.width) << name;
        ASSERT_EQ(shown.height, golden.height) << name;
        size_t different = 0, first = 0;
        for (size_t i = 0; i < golden.rgb.size(); i++)
            if (std::abs(int(shown.rgb[i]) - int(golden.rgb[i])) > 1 && different++ == 0) first = i / 3;
        if (different) {
            const std::string shownPath = std::string(ZIMZAM_BINARY_DIR) + "/" + frame +
                                          (GetParam() ? "-rectangle" : "-square") + "-shown.rgb.gz";
            writeGolden(shownPath, shown);
            ADD_FAILURE() << name << ": " << different << " channels differ, the first at pixel ("
                          << first % golden.width << ", " << first / golden.width << "); shown frame kept in "
                          << shownPath;
        }
    }

    // Opens the game's window again at a scale (or the largest the screen has room for).
    void reopenWindowAtScale(int scale) {
        freePointerPictures();
        deleteAndClear(gameWindow);
        KWindow::_windowSizeChoice = scale;
        gameWindow = new KWindow();
        const bool opened = KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
        KWindow::_windowSizeChoice = 0;
        ASSERT_TRUE(opened);
        KWindow::hasRectangleText = GetParam();
        KWindow::_maxFrameTime = 0;
        for (int i = 0; i < 20; i++) KWindow::processEvents();
        loadPointerPictures();
    }

    // Puts the pointer on a game pixel, wherever the game's picture is shown.
    void moveToScaled(int x, int y) {
        HostGameArea area;
        ASSERT_TRUE(hostGameArea(KWindow::_hwnd, &area));
        int sx = 0, sy = 0;
        hostGameToScreen(area, x, y, &sx, &sy);
        XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, sx, sy);
        XSync(display_, False);
        for (int i = 0; i < 5; i++) KWindow::processEvents();
        ASSERT_EQ(KInput::getMouseX(), x);
        ASSERT_EQ(KInput::getMouseY(), y);
    }

    // Every hole of the board holding a peg, colours changing from hole to hole, the pointer
    // over a hole (the half-transparent preview), the panels glided in.
    void showBusiestGlowFrame(TwinklaVisit &visit) {
        // The filled board becomes the one step there is: undo shows ready, redo faded.
        forgetBoardHistories();
        for (int r = 0; r < kBoardRows; r++)
            for (int c = 0; c < kBoardColumns; c++) allGrids[0][r][c] = (c * 3 + r) % kPegColours;
        moveToScaled(holeScreenX(15) + 8, holeScreenY(10) + 8);
        for (int i = 0; i < 80; i++) ASSERT_TRUE(twinklaFrame(visit));
    }

    ScreenImage gameAreaOnScreen() {
        HostGameArea area;
        if (!hostGameArea(KWindow::_hwnd, &area)) return {};
        return screen(area.left, area.top, area.width, area.height);
    }

    // The game's own picture, as it drew it.
    static ScreenImage gamePicture() {
        std::vector<uint8_t> rgba(640 * 480 * 4);
            EXPECT_TRUE(KWindow::readGamePicture(rgba.data()));
        ScreenImage image;
        image.width = 640;
        image.height = 480;
        for (size_t i = 0; i < rgba.size(); i += 4) image.rgb.insert(image.rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        return image;
    }

    // Every pixel made a square of scale x scale pixels.
    static ScreenImage larger(const ScreenImage &image, int scale) {
        ScreenImage out;
        out.width = image.width * scale;
        out.height = image.height * scale;
        out.rgb.resize(size_t(out.width) * out.height * 3);
        for (int y = 0; y < out.height; y++)
            for (int x = 0; x < out.width; x++)
                for (int c = 0; c < 3; c++)
                    out.rgb[(size_t(y) * out.width + x) * 3 + c] =
                        image.rgb[(size_t(y / scale) * image.width + x / scale) * 3 + c];
        return out;
    }

    // One step per channel, as between recordings.
    static void expectClose(const ScreenImage &shown, const ScreenImage &want) {
        ASSERT_EQ(shown.width, want.width);
        ASSERT_EQ(shown.height, want.height);
        size_t different = 0;
        for (size_t i = 0; i < want.rgb.size(); i++)
            if (std::abs(int(shown.rgb[i]) - int(want.rgb[i])) > 1) different++;
        EXPECT_EQ(different, 0u);
    }

    Display *display_ = nullptr;
};

// The busiest glow frame, and the Clear button grown under the pointer.
TEST_P(GoldenFrames, BusiestGlowFrame) {
    testsupport::ScopedHome home;
    TwinklaVisit visit;
    enterTwinkla(visit);
    ASSERT_NO_FATAL_FAILURE(showBusiestGlowFrame(visit));
    check("glow", windowOnScreen());
    // The pointer over the Clear button: the grown button with its shadow.
    moveTo(30, 450);
    for (int i = 0; i < 3; i++) ASSERT_TRUE(twinklaFrame(visit));
    check("glow-clear", windowOnScreen());
    leaveTwinkla(visit);
}

// A frame that changed a little is drawn and shown only where it changed: what the X
// server shows after many such frames must be what the last one shown whole shows, in a
// window and scaled up to full screen.
TEST_P(GoldenFrames, PartlyShownFramesMatchWholeOnes) {
    testsupport::ScopedHome home;
    TwinklaVisit visit;
    enterTwinkla(visit);
    hostSetDisplayModesForTest(nullptr, 0);  // no 640 x 480 mode: full screen is scaled
    for (bool fullScreen : {false, true}) {
        KWindow::toggleFullScreen(fullScreen);
        ASSERT_EQ(KWindow::_fullscreen, fullScreen);
        for (int i = 0; i < 40; i++) {
            XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, 400 + 7 * i, 300 + 3 * i);
            XSync(display_, False);
            allGrids[0][i % kBoardRows][(i * 5) % kBoardColumns] = i % kPegColours;
            ASSERT_TRUE(twinklaFrame(visit));
        }
        const ScreenImage partly = wholeScreen();
        KGraphic::touchFrame();
        ASSERT_TRUE(twinklaFrame(visit));
        EXPECT_TRUE(wholeScreen() == partly) << (fullScreen ? "scaled to full screen" : "in a window");
    }
    KWindow::toggleFullScreen(false);
    leaveTwinkla(visit);
}

// A window laid over the game's and taken away again leaves a hole the game must paint,
// though its own frames have not changed since.
TEST_P(GoldenFrames, UncoveredWindowIsPaintedAgain) {
    testsupport::ScopedHome home;
    TwinklaVisit visit;
    enterTwinkla(visit);
    moveTo(300, 200);
    for (int i = 0; i < 80; i++) ASSERT_TRUE(twinklaFrame(visit));
    const ScreenImage before = windowOnScreen();
    int left = 0, top = 0;
    windowOrigin(&left, &top);
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    Window cover = XCreateWindow(display_, DefaultRootWindow(display_), left + 100, top + 100, 300, 200, 0,
                                 CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                 &attributes);
    XMapRaised(display_, cover);
    XSync(display_, False);
    for (int i = 0; i < 5; i++) {
        ASSERT_TRUE(twinklaFrame(visit));
        usleep(10000);
    }
    XUnmapWindow(display_, cover);
    XDestroyWindow(display_, cover);
    XSync(display_, False);
    usleep(50000);
    for (int i = 0; i < 5; i++) ASSERT_TRUE(twinklaFrame(visit));
    EXPECT_TRUE(windowOnScreen() == before);
    leaveTwinkla(visit);
}

// The game's frame in a window at a larger scale, as the X server shows it, against the
// same frame at its own size made larger pixel for pixel: the recorded busiest glow frame,
// then frames drawn and shown only where they changed, which must match the picture the
// game drew exactly. Scales the X screen has no room for are skipped (a run on a 3840 x
// 2160 server has room for all).
TEST_P(GoldenFrames, LargerWindowsShowTheFramePixelForPixel) {
    testsupport::ScopedHome home;
    for (int scale : {2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        reopenWindowAtScale(scale);
        if (KWindow::getWindowScale() != scale) continue;
        TwinklaVisit visit;
        enterTwinkla(visit);
        ASSERT_NO_FATAL_FAILURE(showBusiestGlowFrame(visit));
        ScreenImage golden;
        ASSERT_TRUE((GetParam() && readGolden(goldenPath("glow-rectangle"), golden)) ||
                    readGolden(goldenPath("glow"), golden));
        expectClose(gameAreaOnScreen(), larger(golden, scale));

        for (int i = 0; i < 30; i++) {
            moveToScaled(100 + 13 * i, 60 + 11 * i);
            allGrids[0][i % kBoardRows][(i * 7) % kBoardColumns] = (i * 3) % kPegColours;
            ASSERT_TRUE(twinklaFrame(visit));
            if (i % 10 == 9) {
                EXPECT_TRUE(gameAreaOnScreen() == larger(gamePicture(), scale)) << "frame " << i;
            }
        }
        leaveTwinkla(visit);
    }
}

class MonsterFrames : public GoldenFrames {
protected:
    void SetUp() override {
        GoldenFrames::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        surf_cloud = loadGamePicture("data\\gfx\\cloud.tga");
        surf_back = loadGamePicture("data\\gfx\\wonkyback.bmp");
        buttons_ = loadGamePicture("data\\gfx\\btns.tga");
        buttons_->setTextureQuality(true);
        surf_undo = loadGamePicture("data\\gfx\\undobtns.tga");
        surf_undo->setTextureQuality(true);
        preferences.fullScreen = 0;
        preferences.printEnabled = 1;  // the print button shows
        bottomButtonsY = 420;  // at rest: they slide away while a part is carried
        binButtonY = 480;
        resetMonsters();
        forgetMonsterHistories();  // nothing to undo: the undo and redo buttons show faded
        currentAlien = 1;
        loadMonster(currentAlien);
        for (int i = 1; i < kPartRecords; i++)
            if (allParts[i].id > 0) active_.push_back(i);
        ASSERT_FALSE(active_.empty());
    }

    void TearDown() override {
        inHand = -1;
        cloud1.active = false;
        deleteAndClear(buttons_);
        deleteAndClear(surf_undo);
        deleteAndClear(surf_back);
        deleteAndClear(surf_cloud);
        deleteAndClear(surf_monster);
        GoldenFrames::TearDown();
    }

    void showFrames(int count) {
        for (int i = 0; i < count; i++) {
            drawWonkyMonsterFrame(buttons_);
            flipScreen();
        }
    }

    KGraphic *buttons_ = nullptr;
    std::vector<int> active_;
};

TEST_P(MonsterFrames, SixtyOverlappingPartsAndOneCarried) {
    for (int e = 1; e <= 60; e++)
        allMonsters[currentAlien][e] = {active_[e % active_.size()], 260 + (e * 37) % 300, (e * 53) % 400};
    moveTo(400, 250);
    holdButton(true);
    inHand = active_[0];
    decalX = decalY = -20;
    showFrames(3);
    ASSERT_EQ(inHand, active_[0]);
    check("monster", windowOnScreen());
}

TEST_P(MonsterFrames, CloudHalfwayThrough) {
    moveTo(600, 30);
    doCloud(300, 240);
    showFrames(7);  // the second of its four pictures
    ASSERT_TRUE(cloud1.active);
    check("cloud", windowOnScreen());
}

TEST_P(GoldenFrames, MenuMidBob) {
    initMenu();
    menuPhase = 0.9f;
    moveTo(330, 300);
    menuTurn();
    check("menu", windowOnScreen());
    // The pointer over a button lights it.
    moveTo(200, 200);
    menuTurn();
    check("menu-lit", windowOnScreen());
    freeMenu();
}

TEST_P(GoldenFrames, OptionsScreen) {
    preferences.soundSlider = 200;
    preferences.musicSlider = 300;
    preferences.fullScreen = 0;
    preferences.printEnabled = 1;
    moveTo(400, 200);
    // Asked to quit already, the screen shows one frame and returns.
    KWindow::_quit = true;
    doOptions();
    KWindow::_quit = false;
    check("options", windowOnScreen());
}

// The monster frame drawn into the full-screen picture and scaled up onto the display.
TEST_P(MonsterFrames, ScaledFullScreen) {
    hostSetDisplayModesForTest(nullptr, 0);  // no 640 x 480 mode: the picture is scaled
    KWindow::toggleFullScreen(true);
    ASSERT_TRUE(KWindow::_fullscreen);
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, 900, 400);
    XSync(display_, False);
    for (int e = 1; e <= 20; e++)
        allMonsters[currentAlien][e] = {active_[e % active_.size()], 260 + (e * 37) % 300, (e * 53) % 400};
    showFrames(3);
    check("scaled", wholeScreen());
    KWindow::toggleFullScreen(false);
}

INSTANTIATE_TEST_SUITE_P(Textures, GoldenFrames, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "RectangleTextures" : "SquareTextures");
                         });
INSTANTIATE_TEST_SUITE_P(Textures, MonsterFrames, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "RectangleTextures" : "SquareTextures");
                         });

}  // namespace
