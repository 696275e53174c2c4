// The gamepad as a pointing device, driven through SDL's virtual joysticks on a real
// window under the test X server.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HostGameArea.h"
#include "HostJoystick.h"
#include "KGamepad.h"
#include "KInput.h"
#include "VirtualGamepad.h"
#include "WindowFixture.h"

namespace {

using testsupport::VirtualGamepad;

class GamepadPointer : public GameWindowTest {
protected:
    void SetUp() override {
        // Our own hold on the joystick service, so that devices can be plugged in.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        GameWindowTest::SetUp();
        KInput::setGamepadPointer(true, 1);
        KWindow::_maxFrameTime = 15;
    }
    void TearDown() override {
        pads.clear();
        KInput::setGamepadPointer(false, 1);
        KWindow::_maxFrameTime = 15;
        GameWindowTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // Plugs a device in and waits (turning frames) until the game has picked it up.
    VirtualGamepad &plug(bool mapped) {
        pads.emplace_back(new VirtualGamepad(mapped));
        EXPECT_TRUE(pads.back()->plugged()) << SDL_GetError();
        size_t want = pads.size();
        runFrames(1.5, [&] { return static_cast<size_t>(hostJoystickCount()) == want; });
        EXPECT_EQ(static_cast<size_t>(hostJoystickCount()), want);
        return *pads.back();
    }

    // Turns frames as a screen does (pointer read, flip) for a number of seconds, or until
    // done() says so; returns the seconds that passed.
    template <class Done>
    static double runFrames(double seconds, Done done) {
        uint64_t start = hostMicroseconds();
        for (;;) {
            KInput::getMouseX();
            KInput::getMouseY();
            KWindow::flipBackBuffer(true);
            double passed = (hostMicroseconds() - start) / 1e6;
            if (passed >= seconds || done()) return passed;
        }
    }
    static double runFrames(double seconds) {
        return runFrames(seconds, [] { return false; });
    }

    // Puts the mouse on a pixel of the drawing area and lets the game see it there.
    static void mouseTo(int x, int y) {
        SDL_Point at = origin();
        movePointer(at.x + x, at.y + y);
        EXPECT_EQ(KInput::getMouseX(), x);
        EXPECT_EQ(KInput::getMouseY(), y);
    }

    // Where the system pointer is on the screen, as the X server tells another program.
    static SDL_Point screenPointer() {
        pumpFor(60);
        SDL_Point p = {-1, -1};
        FILE *pipe = popen("xdotool getmouselocation", "r");
        if (!pipe) return p;
        if (fscanf(pipe, "x:%d y:%d", &p.x, &p.y) != 2) p = {-1, -1};
        pclose(pipe);
        return p;
    }
    // The same in drawing-area pixels of the window.
    static SDL_Point systemPointer() {
        SDL_Point p = screenPointer();
        SDL_Point at = origin();
        return {p.x - at.x, p.y - at.y};
    }

    std::vector<std::unique_ptr<VirtualGamepad>> pads;
};

TEST_F(GamepadPointer, StickWithinItsDeadZoneLeavesThePointerAlone) {
    VirtualGamepad &pad = plug(true);
    mouseTo(300, 200);
    const struct {
        double x, y;
    } resting[] = {{0.15, 0}, {0, -0.19}, {-0.13, 0.13}, {0.05, 0.05}};
    for (const auto &r : resting) {
        pad.stick(r.x, r.y);
        runFrames(0.3);
        EXPECT_EQ(KInput::getMouseX(), 300) << r.x << "," << r.y;
        EXPECT_EQ(KInput::getMouseY(), 200) << r.x << "," << r.y;
    }
    // Just beyond it the pointer creeps, far slower than at full deflection.
    pad.stick(0.3, 0);
    runFrames(0.5);
    EXPECT_GT(KInput::getMouseX(), 300);
    EXPECT_LT(KInput::getMouseX(), 320);
    EXPECT_EQ(KInput::getMouseY(), 200);
}

// A fully pushed stick: level 1 crosses the 640 pixels in 3 s, level 5 in under 1 s (0.75 s),
// whether frames are paced or run as fast as they can.
TEST_F(GamepadPointer, FullDeflectionMovesAtTheChosenSpeedWhateverTheFrameRate) {
    VirtualGamepad &pad = plug(true);
    const struct {
        int level;
        bool paced;
        double seconds;        // held this long (level 5 would reach the edge in one second)
        double crossingTime;   // seconds to cross 640 pixels
    } cases[] = {{1, true, 1.0, 3.0}, {1, false, 1.0, 3.0}, {5, true, 0.6, 0.75}, {5, false, 0.6, 0.75}};
    for (const auto &c : cases) {
        KInput::setGamepadPointer(true, c.level);
        KWindow::_maxFrameTime = c.paced ? 15 : 0;
        mouseTo(10, 400);
        pad.stick(1, 0);
        int x0 = KInput::getMouseX();
        double passed = runFrames(c.seconds);
        int x1 = KInput::getMouseX();
        pad.stick(0, 0);
        double expected = 640.0 / c.crossingTime * passed;
        EXPECT_NEAR(x1 - x0, expected, expected * 0.1) << "level " << c.level << (c.paced ? " paced" : " unpaced");
        EXPECT_EQ(KInput::getMouseY(), 400);
    }
}

TEST_F(GamepadPointer, DirectionPadMovesAtFullSpeed) {
    VirtualGamepad &pad = plug(true);
    const double speed = 640.0 / 3.0;  // level 1
    const struct {
        int dx, dy;
    } directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}};
    for (const auto &d : directions) {
        mouseTo(320, 240);
        pad.pad(d.dx, d.dy);
        int x0 = KInput::getMouseX(), y0 = KInput::getMouseY();
        double passed = runFrames(0.8);
        int x = KInput::getMouseX(), y = KInput::getMouseY();
        pad.pad(0, 0);
        double step = speed * passed / std::hypot(d.dx, d.dy);
        EXPECT_NEAR(x - x0, d.dx * step, step * 0.1 + 1) << d.dx << "," << d.dy;
        EXPECT_NEAR(y - y0, d.dy * step, step * 0.1 + 1) << d.dx << "," << d.dy;
    }
}

TEST_F(GamepadPointer, PointerStaysOnThePictureAndTheSystemPointerFollows) {
    VirtualGamepad &pad = plug(true);
    KInput::setGamepadPointer(true, 5);
    const struct {
        int startX, startY;
        double x, y;
        int endX, endY;
    } cases[] = {
        {600, 450, 1, 1, 639, 479},
        {40, 30, -1, -1, 0, 0},
        {320, 20, 0, -1, 320, 0},
        {10, 240, -1, 0, 0, 240},
    };
    for (const auto &c : cases) {
        mouseTo(c.startX, c.startY);
        pad.stick(c.x, c.y);
        runFrames(1.0);
        pad.stick(0, 0);
        EXPECT_EQ(KInput::getMouseX(), c.endX);
        EXPECT_EQ(KInput::getMouseY(), c.endY);
        SDL_Point system = systemPointer();
        EXPECT_EQ(system.x, c.endX);
        EXPECT_EQ(system.y, c.endY);
    }
    // Starting from a mouse left outside the window, the gamepad brings the pointer in.
    SDL_Point at = origin();
    movePointer(at.x - 50, at.y + 100);
    pad.stick(0, -1);
    runFrames(0.2);
    pad.stick(0, 0);
    EXPECT_EQ(KInput::getMouseX(), 0);
    EXPECT_GE(KInput::getMouseY(), 0);
    EXPECT_LT(KInput::getMouseY(), 100);
}

TEST_F(GamepadPointer, ButtonAIsTheLeftButtonAndCarriesADrag) {
    VirtualGamepad &pad = plug(true);
    mouseTo(100, 100);
    EXPECT_FALSE(KInput::getLeftButtonState());
    pad.buttonA(true);
    pumpFor(20);
    EXPECT_TRUE(KInput::getLeftButtonState());
    // Held while the stick drags the pointer along.
    pad.stick(1, 0);
    bool heldThroughout = true;
    runFrames(0.5, [&] {
        heldThroughout = heldThroughout && KInput::getLeftButtonState();
        return false;
    });
    pad.stick(0, 0);
    EXPECT_TRUE(heldThroughout);
    EXPECT_GT(KInput::getMouseX(), 150);
    pad.buttonA(false);
    pumpFor(20);
    EXPECT_FALSE(KInput::getLeftButtonState());
    // The mouse's own button still counts.
    xdotool("mousedown 1");
    EXPECT_TRUE(KInput::getLeftButtonState());
    xdotool("mouseup 1");
    EXPECT_FALSE(KInput::getLeftButtonState());
}

TEST_F(GamepadPointer, ButtonBIsEscape) {
    VirtualGamepad &pad = plug(true);
    EXPECT_FALSE(KInput::isPressed(K_KEY_ESCAPE));
    pad.buttonB(true);
    pumpFor(20);
    EXPECT_TRUE(KInput::isPressed(K_KEY_ESCAPE));
    EXPECT_FALSE(KInput::isPressed(K_KEY_RETURN));
    EXPECT_FALSE(KInput::getLeftButtonState());
    pad.buttonB(false);
    pumpFor(20);
    EXPECT_FALSE(KInput::isPressed(K_KEY_ESCAPE));
}

TEST_F(GamepadPointer, WithoutAMappingTheFirstAxesHatAndButtonsServe) {
    VirtualGamepad &pad = plug(false);
    EXPECT_STREQ(gamepadSlots[0].gProduct, "Virtual Joystick");
    mouseTo(300, 200);
    pad.stick(-1, 0);
    runFrames(0.3);
    pad.stick(0, 0);
    EXPECT_LT(KInput::getMouseX(), 270);
    int x = KInput::getMouseX();
    pad.pad(0, 1);
    runFrames(0.3);
    pad.pad(0, 0);
    EXPECT_GT(KInput::getMouseY(), 230);
    EXPECT_EQ(KInput::getMouseX(), x);
    pad.buttonA(true);
    pad.buttonB(true);
    pumpFor(20);
    EXPECT_TRUE(KInput::getLeftButtonState());
    EXPECT_TRUE(KInput::isPressed(K_KEY_ESCAPE));
    pad.buttonA(false);
    pad.buttonB(false);
    pumpFor(20);
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_FALSE(KInput::isPressed(K_KEY_ESCAPE));
}

TEST_F(GamepadPointer, WhicheverMovedLastLeads) {
    VirtualGamepad &pad = plug(true);
    KInput::setGamepadPointer(true, 4);
    mouseTo(100, 100);
    pad.stick(1, 1);
    runFrames(0.3);
    pad.stick(0, 0);
    int gx = KInput::getMouseX(), gy = KInput::getMouseY();
    EXPECT_GT(gx, 150);
    EXPECT_GT(gy, 150);
    // Standing still, the gamepad keeps its place: its own carrying of the system pointer
    // is not mistaken for the mouse.
    runFrames(0.3);
    EXPECT_EQ(KInput::getMouseX(), gx);
    EXPECT_EQ(KInput::getMouseY(), gy);
    // The mouse moves: it leads.
    SDL_Point at = origin();
    xdotool("mousemove " + std::to_string(at.x + 500) + " " + std::to_string(at.y + 50));
    pumpFor(60);
    EXPECT_EQ(KInput::getMouseX(), 500);
    EXPECT_EQ(KInput::getMouseY(), 50);
    // And the gamepad goes on from where the mouse left the pointer.
    pad.pad(-1, 0);
    runFrames(0.2);
    pad.pad(0, 0);
    EXPECT_LT(KInput::getMouseX(), 500);
    EXPECT_GT(KInput::getMouseX(), 300);
    EXPECT_EQ(KInput::getMouseY(), 50);
}

TEST_F(GamepadPointer, DevicesComeAndGoDuringPlay) {
    EXPECT_STREQ(gamepadSlots[0].gProduct, "None Found");
    mouseTo(200, 200);
    // Plugged in while frames turn: picked up within a second, and both slots filled.
    pads.emplace_back(new VirtualGamepad(true));
    double found = runFrames(2.0, [] { return std::string(gamepadSlots[0].gProduct) != "None Found"; });
    EXPECT_LT(found, 1.0);
    EXPECT_STREQ(gamepadSlots[0].gProduct, "Virtual Controller");
    pads.emplace_back(new VirtualGamepad(false));
    found = runFrames(2.0, [] { return std::string(gamepadSlots[1].gProduct) != "None Found"; });
    EXPECT_LT(found, 1.0);
    EXPECT_STREQ(gamepadSlots[1].gProduct, "Virtual Joystick");

    // The controller is pulled out in the middle of a drag: the pointer stays, the button
    // comes up, and the slots follow.
    VirtualGamepad &pad = *pads[0];
    pad.buttonA(true);
    pad.stick(1, 0);
    runFrames(0.3);
    EXPECT_TRUE(KInput::getLeftButtonState());
    pad.unplug();
    runFrames(2.0, [] { return hostJoystickCount() == 1; });
    int x = KInput::getMouseX(), y = KInput::getMouseY();
    EXPECT_GT(x, 200);
    EXPECT_FALSE(KInput::getLeftButtonState());
    runFrames(0.3);
    EXPECT_EQ(KInput::getMouseX(), x);
    EXPECT_EQ(KInput::getMouseY(), y);
    EXPECT_STREQ(gamepadSlots[0].gProduct, "Virtual Joystick");
    EXPECT_STREQ(gamepadSlots[1].gProduct, "None Found");

    pads[1]->unplug();
    runFrames(2.0, [] { return hostJoystickCount() == 0; });
    EXPECT_STREQ(gamepadSlots[0].gProduct, "None Found");
}

TEST_F(GamepadPointer, SwitchedOffTheGamepadDoesNothing) {
    VirtualGamepad &pad = plug(true);
    KInput::setGamepadPointer(false, 5);
    mouseTo(300, 200);
    pad.stick(1, 1);
    pad.pad(-1, 0);
    pad.buttonA(true);
    pad.buttonB(true);
    runFrames(0.5);
    EXPECT_EQ(KInput::getMouseX(), 300);
    EXPECT_EQ(KInput::getMouseY(), 200);
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_FALSE(KInput::isPressed(K_KEY_ESCAPE));
    SDL_Point system = systemPointer();
    EXPECT_EQ(system.x, 300);
    EXPECT_EQ(system.y, 200);
}

TEST_F(GamepadPointer, ABrokenJoystickServiceLeavesTheMouse) {
    hostJoystickRefuseStartForTest("no joystick service here");
    testing::internal::CaptureStderr();
    KInput::initInput(KWindow::_hwnd);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no joystick service here"), std::string::npos) << said;
    EXPECT_NE(said.find("mouse"), std::string::npos) << said;
    EXPECT_EQ(findGamepads(), -1);
    EXPECT_STREQ(gamepadSlots[0].gProduct, "None Found");

    VirtualGamepad pad(true);
    mouseTo(300, 200);
    pad.stick(1, 0);
    pad.buttonA(true);
    runFrames(1.5);
    EXPECT_EQ(KInput::getMouseX(), 300);
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_STREQ(gamepadSlots[0].gProduct, "None Found");

    // Once the service works again, the next window's input finds the device.
    hostJoystickRefuseStartForTest(nullptr);
    KInput::initInput(KWindow::_hwnd);
    EXPECT_EQ(findGamepads(), 0);
    EXPECT_STREQ(gamepadSlots[0].gProduct, "Virtual Controller");
}

// In scaled full screen the gamepad's pointer still lands the system pointer on the display
// pixel that shows it, so the mouse reads back the very same game pixel.
TEST_F(GamepadPointer, FollowsInScaledFullScreen) {
    VirtualGamepad &pad = plug(true);
    KInput::setGamepadPointer(true, 3);
    KWindow::toggleFullScreen(true);
    pumpFor(100);
    // A few short moves, then into the far corners and against them: big scaled frames on a
    // busy machine are slow, so those run until the corner is reached.
    const struct {
        int dx, dy;
        double seconds;
        bool toTheCorner;
    } moves[] = {{1, 0, 0.4, false}, {0, 1, 0.25, false}, {-1, -1, 0.1, false}, {1, 1, 10, true}, {-1, -1, 10, true}};
    for (const auto &m : moves) {
        pad.pad(m.dx, m.dy);
        int cornerX = m.dx > 0 ? 639 : 0, cornerY = m.dy > 0 ? 479 : 0;
        runFrames(m.seconds, [&] {
            return m.toTheCorner && KInput::getMouseX() == cornerX && KInput::getMouseY() == cornerY;
        });
        if (m.toTheCorner) runFrames(0.2);  // pushing on against the corner
        pad.pad(0, 0);
        int x = KInput::getMouseX(), y = KInput::getMouseY();
        SDL_Point screen = screenPointer();
        int gx = 0, gy = 0;
        HostGameArea area;
        ASSERT_TRUE(hostGameArea(nullptr, &area));
        hostScreenToGame(area, screen.x, screen.y, &gx, &gy);
        EXPECT_EQ(gx, x);
        EXPECT_EQ(gy, y);
    }
    EXPECT_EQ(KInput::getMouseX(), 0);
    EXPECT_EQ(KInput::getMouseY(), 0);
    KWindow::toggleFullScreen(false);
}

}  // namespace
