// Playing without holding a button: clicks that carry, and the keyboard as a pointer,
// with real keys and clicks on a real window under the test X server.
#include <cstdlib>

#include "KInput.h"
#include "WindowFixture.h"

namespace {

class PlayWithoutDragging : public GameWindowTest {
protected:
    void TearDown() override {
        KInput::setClickToCarry(false);
        KInput::setKeyboardPointer(false);
        KInput::setTabStops(nullptr, 0);
        GameWindowTest::TearDown();
    }
    // A frame as a screen turns it: the pointer and the button read, then the flip.
    static bool frame() {
        KInput::getMouseX();
        const bool down = KInput::getLeftButtonState();
        KWindow::flipBackBuffer(true);
        return down;
    }
    static void frames(int count) {
        for (int i = 0; i < count; i++) frame();
    }
    static void pointerTo(int x, int y) {
        SDL_Point at = origin();
        movePointer(at.x + x, at.y + y);
        frames(2);
    }
    // A real click at (x, y) that the screen answers by taking something in hand.
    static void clickAndTake(int x, int y) {
        pointerTo(x, y);
        xdotool("click 1");
        pumpFor(30);
        ASSERT_TRUE(KInput::getLeftButtonState());
        KInput::holdPress();
        frames(2);
        ASSERT_TRUE(KInput::isCarryingByClick());
    }
};

TEST_F(PlayWithoutDragging, AQuickClickCarriesWhatItTookUntilTheNextClick) {
    KInput::setClickToCarry(true);
    ASSERT_NO_FATAL_FAILURE(clickAndTake(100, 100));
    EXPECT_TRUE(KInput::getLeftButtonState());
    // It follows the pointer with no button held.
    pointerTo(300, 200);
    EXPECT_TRUE(KInput::getLeftButtonState());
    EXPECT_EQ(KInput::getMouseX(), 300);
    xdotool("click 1");
    pumpFor(30);
    frames(2);
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_FALSE(KInput::isCarryingByClick());
}

TEST_F(PlayWithoutDragging, AClickThatTookNothingIsOverAtOnce) {
    KInput::setClickToCarry(true);
    pointerTo(100, 100);
    xdotool("click 1");
    pumpFor(30);
    EXPECT_TRUE(KInput::getLeftButtonState());
    frames(2);
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_FALSE(KInput::isCarryingByClick());
}

TEST_F(PlayWithoutDragging, EscapePutsDownAndIsNotSeenAsLeaving) {
    KInput::setClickToCarry(true);
    ASSERT_NO_FATAL_FAILURE(clickAndTake(100, 100));
    typeKeys("keydown Escape");
    pumpFor(50);
    EXPECT_FALSE(KInput::isPressed(K_KEY_ESCAPE));
    EXPECT_FALSE(KInput::getLeftButtonState());
    typeKeys("keyup Escape");
    pumpFor(50);
    typeKeys("keydown Escape");
    pumpFor(50);
    EXPECT_TRUE(KInput::isPressed(K_KEY_ESCAPE));
    typeKeys("keyup Escape");
    pumpFor(50);
}

TEST_F(PlayWithoutDragging, TabVisitsTheStopsInTurnAndShiftTabGoesBack) {
    KInput::setKeyboardPointer(true);
    static const short kStops[][2] = {{40, 50}, {320, 240}, {600, 430}};
    KInput::setTabStops(kStops, 3);
    pointerTo(10, 10);
    const struct {
        const char *keys;
        int x, y;
    } turns[] = {{"Tab", 40, 50},           {"Tab", 320, 240}, {"Tab", 600, 430},
                 {"Tab", 40, 50},           {"shift+Tab", 600, 430}, {"shift+Tab", 320, 240}};
    for (const auto &t : turns) {
        typeKeys(std::string("key ") + t.keys);
        pumpFor(30);
        frames(2);
        EXPECT_EQ(KInput::getMouseX(), t.x) << t.keys;
        EXPECT_EQ(KInput::getMouseY(), t.y) << t.keys;
    }
}

TEST_F(PlayWithoutDragging, AReturnRightAfterATabPressesOnTheStop) {
    KInput::setKeyboardPointer(true);
    static const short kStops[][2] = {{320, 240}};
    KInput::setTabStops(kStops, 1);
    pointerTo(10, 10);
    typeKeys("key Tab keydown Return");
    // Read between pumps of one event each, as a screen reads: when the button first reads
    // down, the pointer is already on the stop, though the keyboard's state may run ahead
    // of the events still queued.
    bool down = false;
    for (int i = 0; i < 400 && !(down = KInput::getLeftButtonState()); i++) {
        hostSleepMicroseconds(500);
        KWindow::processEvents();
    }
    ASSERT_TRUE(down);
    EXPECT_EQ(KInput::getMouseX(), 320);
    EXPECT_EQ(KInput::getMouseY(), 240);
    typeKeys("keyup Return");
    pumpFor(30);
}

TEST_F(PlayWithoutDragging, ArrowsNudgeWhenTappedAndGlideWhenHeld) {
    KInput::setKeyboardPointer(true);
    pointerTo(100, 100);
    typeKeys("key Right");
    pumpFor(30);
    frames(3);
    const int afterTap = KInput::getMouseX() - 100;
    EXPECT_GE(afterTap, 3);
    EXPECT_LE(afterTap, 20);
    typeKeys("keydown Down");
    for (int i = 0; i < 70; i++) frame();  // about a second
    typeKeys("keyup Down");
    frames(2);
    EXPECT_GT(KInput::getMouseY() - 100, 80);
    // The pointer stays on the picture.
    typeKeys("keydown Up");
    for (int i = 0; i < 250; i++) frame();
    typeKeys("keyup Up");
    frames(2);
    EXPECT_EQ(KInput::getMouseY(), 0);
}

TEST_F(PlayWithoutDragging, SpaceIsTheButtonAndAQuickTapCounts) {
    KInput::setKeyboardPointer(true);
    pointerTo(200, 200);
    typeKeys("keydown space");
    pumpFor(30);
    EXPECT_TRUE(frame());
    typeKeys("keyup space");
    pumpFor(30);
    frames(2);
    EXPECT_FALSE(frame());
    typeKeys("key Return");
    pumpFor(30);
    EXPECT_TRUE(KInput::getLeftButtonState());
    frames(2);
    EXPECT_FALSE(KInput::getLeftButtonState());
}

}  // namespace
