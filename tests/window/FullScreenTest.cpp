/*
 * Tests the switch between window and full screen on a real display: the mode chosen, the gamma
 * fade, the scaled picture with its bars, shared textures, and a game started without a window.
 * Most tests run on a fixture that records message boxes, while those that start in full screen
 * create and delete the KWindow themselves. Results are read from KWindow's static state, from
 * hooks that catch gamma ramps and messages, and from pixels of the X screen. Since hooks and
 * static state outlast a test, each hook is taken out again at the end.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HostFullScreen.h"
#include "HostGamma.h"
#include "HostMessageBox.h"
#include "HostVideo.h"
#include "KGraphic.h"
#include "KInput.h"
#include "WindowFixture.h"

namespace {

// Watches the gamma ramps the engine gives the display: how many sets, and the
// brightness of each (the first red entry over the saved one).
struct GammaWatch {
    std::vector<float> intensities;
    GammaWatch() {
        hostSetGammaObserver([this](const float *red, const float *, const float *) {
            // Entry 255, the last of the ramp, is the measure: a ramp scaled by half gives 0.5.
            // With a saved entry of 0 the raw value is kept, which avoids dividing by zero.
            float saved = KWindow::_redTable[255];
            intensities.push_back(saved > 0 ? red[255] / saved : red[255]);
        });
    }
    // The observer holds a pointer to this object, so it must be gone before the object is.
    ~GammaWatch() { hostSetGammaObserver(nullptr); }
};

class FullScreenTest : public GameWindowTest {
protected:
    void SetUp() override {
        // Set before the window is made, so that messages raised while it opens are recorded too.
        // Each box is answered with 1.
        hostSetMessageBoxHook([this](const char *text, const char *) {
            messages.push_back(text);
            return 1;
        });
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        // The window goes first, with the hook still in place for anything it says while closing.
        // The hook points at this fixture, so it must be removed before the fixture dies.
        GameWindowTest::TearDown();
        hostSetDisplayModesForTest(nullptr, -1);
        hostSetMessageBoxHook(nullptr);
    }
    std::vector<std::string> messages;
};

// The colour of one pixel of the X screen as "#RRGGBB", read from outside the program.
std::string screenPixel(int x, int y) {
    // ImageMagick's import grabs the root window, cuts out one pixel and writes it as text to the
    // pipe.
    std::string command = "import -window root -depth 8 -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) + " txt:-";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
    // The text starts with a header line that has a '#' of its own, so the last one is looked for.
    // It and six hex digits make the 7 characters returned; with no '#', the whole output comes
    // back and shows up in the failed comparison.
    size_t hash = text.rfind('#');
    return hash == std::string::npos ? text : text.substr(hash, 7);
}

// The modes a display offers, the rate that must be chosen (0 for none in particular), and the
// rate expected in _aglFSFrequency. For a chosen rate from 1 to 75 the last is not compared, as
// nothing may be recorded then.
struct RateCase {
    std::vector<HostDisplayMode> modes;
    int chosenRate;
    short recordedRate;
};

TEST_F(FullScreenTest, RefreshRateSearch) {
    const RateCase cases[] = {
        {{{640, 480, 60}, {640, 480, 75}, {800, 600, 75}}, 75, 0},  // highest from 75 down, nothing recorded
        {{{640, 480, 60}, {640, 480, 72}}, 72, 0},
        {{{640, 480, 85}, {640, 480, 100}, {1024, 768, 80}}, 85, 85},  // lowest above 75, recorded
        {{{640, 480, 0}}, 0, 0},                                    // only "any rate": 0 recorded
        {{{1280, 1024, 60}}, 0, 0},                                 // no such mode: the scaled picture
    };
    for (const RateCase &c : cases) {
        hostSetDisplayModesForTest(c.modes.data(), static_cast<int>(c.modes.size()));
        KWindow::_aglFSFrequency = -1;  // so that "nothing recorded" shows
        // Cases that expect a record start from 0 and the others from -1. With 75 chosen, -1 must
        // still stand afterwards; with 85 chosen, 0 must have become 85.
        if (c.recordedRate != 0 || c.chosenRate == 0) KWindow::_aglFSFrequency = 0;
        short depth = 16, width = 640, height = 480;
        HostGLContext *context = KWindow::SetupAGLFullScreen(hostMainDisplay(), &depth, &width, &height);
        ASSERT_NE(context, nullptr);
        HostDisplayMode mode;
        ASSERT_TRUE(hostLastFullScreenMode(&mode));
        EXPECT_EQ(mode.refreshRate, c.chosenRate) << c.modes.front().refreshRate;
        if (c.chosenRate > 0 && c.chosenRate <= 75) {
            EXPECT_EQ(KWindow::_aglFSFrequency, -1) << "a downward find records nothing";
        } else {
            EXPECT_EQ(KWindow::_aglFSFrequency, c.recordedRate);
            EXPECT_EQ(KWindow::_aglFSWidth, 640);
            EXPECT_EQ(KWindow::_aglFSHeight, 480);
        }
        // The context is let go of its drawable before it is destroyed, and the window's context
        // is made current again so that the next case starts from the same place.
        hostSetDrawable(context, nullptr);
        hostDestroyGLContext(context);
        hostMakeCurrent(KWindow::_openGLContextWindow);
    }
    // Even the display without a 640x480 mode must not bring up a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FullScreenTest, FirstSwitchFadesOutAndBackSecondDoesNot) {
    GammaWatch watch;
    KWindow::toggleFullScreen(true);
    // Indices 0 to 1000 are the fade, from full down to just above black, and index 1001 is the
    // full ramp given back. The size is asserted first because the checks below index into the
    // list.
    ASSERT_EQ(watch.intensities.size(), 1002u);
    EXPECT_FLOAT_EQ(watch.intensities.front(), 1.0f);
    EXPECT_GT(watch.intensities[1000], 0.0f);
    EXPECT_LT(watch.intensities[1000], 0.001f);
    EXPECT_FLOAT_EQ(watch.intensities.back(), 1.0f);
    EXPECT_TRUE(KWindow::_fullscreen);
    EXPECT_EQ(KWindow::_activeGLContext, KWindow::_openGLContextFullScreen);

    KWindow::toggleFullScreen(true);  // already there: nothing happens
    KWindow::toggleFullScreen(false);
    EXPECT_EQ(KWindow::_activeGLContext, KWindow::_openGLContextWindow);
    KWindow::toggleFullScreen(false);
    // Forgets the ramps so far, so that only the second entry into full screen is judged.
    watch.intensities.clear();
    KWindow::toggleFullScreen(true);
    EXPECT_TRUE(watch.intensities.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FullScreenTest, PictureFillsTheDisplayWithBarsAndThePointerMapsBack) {
    KWindow::toggleFullScreen(true);
    SDL_Rect screen;
    SDL_GetDisplayBounds(0, &screen);
    // The picture as large as fits, aspect kept, centred: bars above and below or at the sides.
    double fit = std::min(screen.w / 640.0, screen.h / 480.0);
    // On a 1920x1080 display fit is min(3, 2.25) = 2.25, so the picture is 1440x1080 with left 240
    // and top 0.
    int width = static_cast<int>(std::lround(640 * fit)), height = static_cast<int>(std::lround(480 * fit));
    int left = (screen.w - width) / 2, top = (screen.h - height) / 2;
    KGraphic::setClearColor(1, 0, 0, 1);
    KGraphic::setWorldView(0, 0, 0, 1, true);
    KWindow::flipBackBuffer(true);
    pumpFor(100);

    // A display pixel answers as the game pixel drawn on it, the one its centre falls in: the
    // first display pixel of a game pixel's patch, the middle of one, and the picture's first
    // and last display rows and columns.
    auto firstX = [&](int x) { return left + static_cast<int>(std::ceil(x * double(width) / 640 - 0.5)); };
    auto firstY = [&](int y) { return top + static_cast<int>(std::ceil(y * double(height) / 480 - 0.5)); };
    auto middleX = [&](int x) { return left + static_cast<int>((x + 0.5) * width / 640); };
    auto middleY = [&](int y) { return top + static_cast<int>((y + 0.5) * height / 480); };
    const struct { int screenX, screenY, gameX, gameY; } cases[] = {
        {middleX(100), middleY(50), 100, 50},
        {firstX(639), firstY(1), 639, 1},
        {firstX(1), firstY(479), 1, 479},
        {firstX(321), middleY(240), 321, 240},
        {left, top, 0, 0},
        {left + width - 1, top + height - 1, 639, 479},
    };
    for (const auto &c : cases) {
        movePointer(c.screenX, c.screenY);
        EXPECT_EQ(KInput::getMouseX(), c.gameX) << "display " << c.screenX << "," << c.screenY;
        EXPECT_EQ(KInput::getMouseY(), c.gameY) << "display " << c.screenX << "," << c.screenY;
    }
    // Bars lie on one pair of sides at most, and a 4:3 display has none, hence the conditions.
    // Over a bar the pointer reads outside the picture, below 0, and is not held at its edge.
    if (top > 0) {
        movePointer(left + 10, top - 1);
        EXPECT_LT(KInput::getMouseY(), 0);
    }
    if (left > 0) {
        movePointer(left - 1, top + 10);
        EXPECT_LT(KInput::getMouseX(), 0);
    }

    // The display shows the red picture in the middle and black bars around it.
    SDL_Window *surface = SDL_GL_GetCurrentWindow();
    // Full screen draws on a surface of its own, not in the game's window.
    ASSERT_NE(surface, sdlWindow());
    KGraphic::setWorldView(0, 0, 0, 1, true);
    KWindow::flipBackBuffer(true);
    EXPECT_EQ(screenPixel(screen.w / 2, screen.h / 2), "#FF0000");
    if (top > 0) {
        EXPECT_EQ(screenPixel(screen.w / 2, top / 2), "#000000");
    }
    if (left > 0) {
        EXPECT_EQ(screenPixel(left / 2, screen.h / 2), "#000000");
    }
}

TEST_F(FullScreenTest, TexturesSurviveTheSwitchBothWays) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    unsigned char green[4 * 4 * 4];
    for (int i = 0; i < 16; i++) {
        green[i * 4] = 0;
        green[i * 4 + 1] = 255;
        green[i * 4 + 2] = 0;
        green[i * 4 + 3] = 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
    KWindow::toggleFullScreen(true);
    // The name was made in the window's context, so it is known here only if the two contexts
    // share their textures.
    EXPECT_TRUE(glIsTexture(texture));
    // Drawn with it in full screen, and read back from the game's own picture.
    KGraphic::setWorldView(0, 0, 0, 1, true);
    glEnable(GL_TEXTURE_2D);
    // Enabling and binding belong to a context, not to the texture, so both are done again after
    // the switch.
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, and only level 0 was given; without this the texture would
    // be incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2i(0, 0);
    glTexCoord2f(1, 0); glVertex2i(640, 0);
    glTexCoord2f(1, 1); glVertex2i(640, 480);
    glTexCoord2f(0, 1); glVertex2i(0, 480);
    glEnd();
    unsigned char pixel[4];
    glReadPixels(320, 240, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255);
    KWindow::toggleFullScreen(false);
    EXPECT_TRUE(glIsTexture(texture));
    glDeleteTextures(1, &texture);
}

TEST(FullScreenStart, StartsWithoutAWindowAndOpensOneCentredLater) {
    hostSetMessageBoxHook([](const char *, const char *) { return 1; });
    KWindow *window = new KWindow();
    ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, false, "Zimzam"));
    EXPECT_EQ(KWindow::_hwnd, nullptr);
    EXPECT_TRUE(KWindow::_fullscreen);
    EXPECT_EQ(KGraphic::screenWidth, 640);
    EXPECT_TRUE(KWindow::hasFocus());  // no window: the quit keys always work

    // Leaving full screen is what makes the window here. On a 1920x1080 display it must stand at
    // 640, 300.
    KWindow::toggleFullScreen(false);
    ASSERT_NE(KWindow::_hwnd, nullptr);
    SDL_Window *sdl = KWindow::_hwnd->sdl;
    EXPECT_STREQ(SDL_GetWindowTitle(sdl), "Zimzam");
    SDL_Rect screen;
    SDL_GetDisplayBounds(0, &screen);
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    EXPECT_EQ(x, (screen.w - 640) / 2);
    EXPECT_EQ(y, (screen.h - 480) / 2);

    // Ending in full screen fades out, then gives back the gamma the display had.
    KWindow::toggleFullScreen(true);
    // Created after the switch, so that it counts only the ramps given while the window is
    // deleted.
    GammaWatch watch;
    delete window;
    ASSERT_EQ(watch.intensities.size(), 1002u);
    EXPECT_GT(watch.intensities[1000], 0.0f);
    EXPECT_FLOAT_EQ(watch.intensities.back(), 1.0f);
    hostSetMessageBoxHook(nullptr);
}

TEST(FullScreenStart, StartedFullScreenTheGameStandsStillWhileTheDesktopHasPutItAway) {
    hostSetMessageBoxHook([](const char *, const char *) { return 1; });
    KWindow *window = new KWindow();
    ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, false, "Zimzam"));
    ASSERT_EQ(KWindow::_hwnd, nullptr);
    const uint64_t start = hostMicroseconds();
    KWindow::flipBackBuffer(true);
    // A game on show must flip within 0.2 s; without this check, the wait expected below could
    // come from flips that are slow anyway.
    EXPECT_LT(hostMicroseconds() - start, 200000u) << "a game on show waited";

    // What a window manager's minimising leaves: the surface unmapped.
    SDL_HideWindow(hostShownFullScreen()->home->sdl);
    EXPECT_TRUE(hostFullScreenPutAway());
    EXPECT_TRUE(flipWaitsUntilAskedToQuit()) << "a game put away went on drawing";
    delete window;
    hostSetMessageBoxHook(nullptr);
}

TEST_F(GameWindowTest, FadeScalesTheSavedRamps) {
    std::vector<float> lastRed;
    hostSetGammaObserver([&](const float *red, const float *, const float *) { lastRed.assign(red, red + 256); });
    KWindow::fadeToIntensity(0.5f);
    // Steps of 51 sample six entries, from 0 to 255, both ends included.
    for (int i = 0; i < 256; i += 51) EXPECT_FLOAT_EQ(lastRed[i], 0.5f * KWindow::_redTable[i]);
    // Going through black shows that each fade scales the saved ramp: scaling the last one given
    // would leave only zeros, and full intensity could not bring back the exact values.
    KWindow::fadeToIntensity(0.0f);
    KWindow::fadeToIntensity(1.0f);
    for (int i = 0; i < 256; i++) ASSERT_EQ(lastRed[i], KWindow::_redTable[i]);
    hostSetGammaObserver(nullptr);
}

}  // namespace
