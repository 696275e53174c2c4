#include <GL/gl.h>

#include "KGraphic.h"
#include "KInput.h"
#include "WindowFixture.h"

// After the test framework, whose names Xlib's macros would take.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

TEST_F(GameWindowTest, OpensCentredWithItsSizeAndTitle) {
    SDL_Rect screen;
    SDL_GetDisplayBounds(0, &screen);
    SDL_Point at = origin();
    EXPECT_EQ(at.x, (screen.w - 640) / 2);
    EXPECT_EQ(at.y, (screen.h - 480) / 2);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow()), "Zimzam");
    EXPECT_EQ(KGraphic::screenWidth, 640);
    EXPECT_EQ(KGraphic::screenHeight, 480);
    EXPECT_TRUE(KWindow::hasFocus());
    EXPECT_EQ(KWindow::_activeGLContext, KWindow::_openGLContextWindow);
    EXPECT_FALSE(KWindow::_fullscreen);
}

TEST_F(GameWindowTest, SetTitleRenamesTheWindow) {
    KWindow::setTitle("Zimzam at play");
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow()), "Zimzam at play");
    EXPECT_STREQ(KWindow::_windowName, "Zimzam at play");
}

TEST(KWindowWithoutWindow, SetTitleChangesNothing) {
    KWindow window;
    snprintf(KWindow::_windowName, sizeof KWindow::_windowName, "%s", "before");
    KWindow::setTitle("after");
    EXPECT_STREQ(KWindow::_windowName, "before");
}

TEST_F(GameWindowTest, FlipsAreAtLeast15MillisecondsApart) {
    uint32_t previous = 0;
    for (int i = 0; i < 6; i++) {
        KWindow::flipBackBuffer(true);
        // The window's own stamp of the flip: a clock read here, after it returns, may
        // already be a millisecond later than the one the next flip waits from.
        uint32_t now = KWindow::_lastFlipTime;
        if (i > 0) {
            EXPECT_GE(now - previous, 15u) << "flip " << i;
        }
        previous = now;
    }
}

TEST_F(GameWindowTest, ClosingTheWindowQuits) {
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(sdlWindow());
    SDL_PushEvent(&close);
    EXPECT_FALSE(KWindow::isQuit());
    pumpFor(20);
    EXPECT_TRUE(KWindow::isQuit());
}

// A request the display refuses (here: to show a window that does not exist) is no reason
// to end: Xlib's own answer would end the process, and SDL's asks the display for more.
TEST_F(GameWindowTest, ARefusedRequestIsIgnored) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdlWindow(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    XMapWindow(info.info.x11.display, 0x7ffffff);
    XSync(info.info.x11.display, False);
    pumpFor(20);
    EXPECT_FALSE(KWindow::isQuit());
    KWindow::flipBackBuffer(false);
}

TEST_F(GameWindowTest, DesktopQuitRequestQuits) {
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pumpFor(20);
    EXPECT_TRUE(KWindow::isQuit());
}

TEST_F(GameWindowTest, QuitShortcuts) {
    for (const char *keys : {"ctrl+q", "super+q"}) {
        KWindow::_quit = false;
        typeKeys(std::string("key ") + keys);
        pumpFor(100);
        EXPECT_TRUE(KWindow::isQuit()) << keys;
    }
    KWindow::_quit = false;
    typeKeys("key q");
    pumpFor(100);
    EXPECT_FALSE(KWindow::isQuit());
}

// Records what the engine's event hook is handed.
std::vector<KEvent> hookCalls;
bool hookAnswer = true;
bool recordEvent(KEvent *event) {
    hookCalls.push_back(*event);
    return hookAnswer;
}
bool consumeEverything(EventRecord *) {
    return false;
}

TEST_F(GameWindowTest, EventHookGetsEngineCodes) {
    KWindow::_zumCallback = recordEvent;
    const struct {
        uint16_t kind;
        std::vector<int32_t> codes;
    } cases[] = {
        {nullEvent, {1}}, {mouseDown, {3}}, {mouseUp, {2}}, {keyDown, {5, 6}},
        {keyUp, {7}},     {autoKey, {5}},   {updateEvt, {0}}, {activateEvt, {0}},
    };
    for (const auto &c : cases) {
        hookCalls.clear();
        EventRecord event = {};
        event.what = c.kind;
        event.message = 0x0C71;  // Q key, character 'q'
        KWindow::DoEvent(&event);
        ASSERT_EQ(hookCalls.size(), c.codes.size()) << c.kind;
        for (size_t i = 0; i < c.codes.size(); i++) {
            EXPECT_EQ(hookCalls[i].type, c.codes[i]);
            EXPECT_EQ(hookCalls[i].charCode, 0x71);
            EXPECT_EQ(hookCalls[i].keyCode, 0x0C00);
            EXPECT_EQ(hookCalls[i].kind, c.kind);
        }
    }
    // A key-down the hook consumes at its first call is not handed on a second time.
    hookCalls.clear();
    hookAnswer = false;
    EventRecord key = {};
    key.what = keyDown;
    KWindow::DoEvent(&key);
    EXPECT_EQ(hookCalls.size(), 1u);
    hookAnswer = true;
}

TEST_F(GameWindowTest, HooksThatConsumeStopTheCloseBox) {
    EventRecord close = {};
    close.what = mouseDown;
    close.part = inGoAway;
    KWindow::_userCallback = consumeEverything;
    KWindow::DoEvent(&close);
    EXPECT_FALSE(KWindow::isQuit());
    KWindow::_userCallback = nullptr;
    KWindow::DoEvent(&close);
    EXPECT_TRUE(KWindow::isQuit());
}

TEST_F(GameWindowTest, MinimiseAndResume) {
    EventRecord resume = {};
    resume.what = osEvt;
    resume.message = (suspendResumeMessage << 24) | resumeFlag;
    KWindow::DoEvent(&resume);  // not minimised: nothing to do
    EXPECT_FALSE(KWindow::_minimized);

    // What the window manager reports when the player minimises the window.
    SDL_Event minimised = {};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    minimised.window.windowID = SDL_GetWindowID(sdlWindow());
    SDL_PushEvent(&minimised);
    pumpFor(20);
    EXPECT_TRUE(KWindow::_minimized);
    KWindow::DoEvent(&resume);
    EXPECT_FALSE(KWindow::_minimized);
}

TEST_F(GameWindowTest, FrameGammaDarkensTheFrame) {
    const struct {
        float gamma;
        int expected;  // red of a white frame after the overlay
    } cases[] = {{1.0f, 255}, {1.5f, 255}, {0.75f, 191}, {0.0f, 0}};
    for (const auto &c : cases) {
        KWindow::_gamma = c.gamma;
        KGraphic::setClearColor(1, 1, 1, 1);
        KGraphic::setWorldView(0, 0, 0, 1, true);
        if (KWindow::_gamma < 1.0f) KWindow::doGammaAdjustment();
        glFinish();
        unsigned char pixel[4];
        glReadPixels(320, 240, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_NEAR(pixel[0], c.expected, 2) << c.gamma;
    }
    KWindow::_gamma = 1.0f;
}

TEST_F(GameWindowTest, DetectsRectangleTextures) {
    const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
    ASSERT_NE(extensions, nullptr);
    bool offered = strstr(extensions, "GL_EXT_texture_rectangle") || strstr(extensions, "GL_NV_texture_rectangle");
    EXPECT_EQ(KWindow::getRectangleTexCap(), offered);
}

TEST_F(GameWindowTest, InTheBackgroundTheFrameWaitsForFocusOrQuit) {
    // Another window takes the keyboard.
    SDL_Window *other = SDL_CreateWindow("other", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
    SDL_RaiseWindow(other);
    SDL_SetWindowInputFocus(other);
    for (int i = 0; i < 200 && KWindow::hasFocus(); i++) pumpFor(10);
    ASSERT_FALSE(KWindow::hasFocus());

    uint64_t start = hostMicroseconds();
    KWindow::flipBackBuffer(false);
    EXPECT_LT(hostMicroseconds() - start, 200000u);

    EXPECT_TRUE(flipWaitsUntilAskedToQuit());
    SDL_DestroyWindow(other);
}

TEST_F(GameWindowTest, AHiddenWindowThatKeepsTheKeyboardIsInTheBackground) {
    // A window manager that minimises the only window may leave the keyboard with it.
    ASSERT_TRUE(KWindow::hasFocus());
    SDL_HideWindow(sdlWindow());
    EXPECT_FALSE(KWindow::hasFocus());
    EXPECT_TRUE(flipWaitsUntilAskedToQuit());
}

}  // namespace
