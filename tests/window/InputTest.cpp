/*
 * Tests how pointer, mouse button, keyboard and gamepad input reach the game. Most tests use the
 * fixture's real window: they inject input, let events be pumped, then compare what KInput reports
 * with the expected state. The counter and key table tests need no window and work on static state
 * or lookup tables directly. Because KInput's state is static, tests that depend on it first put
 * it in a known state.
 */
#include <set>

#include "HostKeyMap.h"
#include "KGamepad.h"
#include "KInput.h"
#include "WindowFixture.h"

namespace {

// SDL_QUERY returns the current setting without changing it, so this can be asked between steps.
bool systemPointerShown() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

TEST_F(GameWindowTest, PointerIsReadRelativeToTheDrawingArea) {
    SDL_Point at = origin();
    const struct {
        // The last two cases lie outside the 640 x 480 area: readings must go negative or past the
        // edge, not be clamped. A pointer 700 right and 20 above the origin reads as 700, -20.
        int dx, dy;
    } cases[] = {{0, 0}, {100, 50}, {640, 480}, {-1, 10}, {700, -20}};
    for (const auto &c : cases) {
        movePointer(at.x + c.dx, at.y + c.dy);
        EXPECT_EQ(KInput::getMouseX(), c.dx);
        EXPECT_EQ(KInput::getMouseY(), c.dy);
    }
}

TEST_F(GameWindowTest, SystemPointerShowsOnlyOutsideTheDrawingArea) {
    SDL_Point at = origin();
    KInput::hidePointer();
    // Both far edges are inclusive: 480 down is still inside although the last row is 479, and 481
    // is the first value outside.
    const struct {
        int dx, dy;
        bool shown;
    } steps[] = {
        {640, 100, false},  // the right edge still counts as inside
        {641, 100, true}, {300, 200, false}, {-1, 100, true}, {100, 480, false}, {100, 481, true}, {5, 5, false},
    };
    for (const auto &s : steps) {
        movePointer(at.x + s.dx, at.y + s.dy);
        // The flip comes before the check so that a frame has passed with the pointer in its new
        // place.
        KWindow::flipBackBuffer(true);
        EXPECT_EQ(systemPointerShown(), s.shown) << s.dx << "," << s.dy;
        // The game's own flag stays false even while the system pointer shows outside: the two are
        // separate states.
        EXPECT_FALSE(KInput::_cursorVisibility);
    }
}

TEST_F(GameWindowTest, ExplicitlyShownPointerStaysUntilItLeaves) {
    SDL_Point at = origin();
    movePointer(at.x + 100, at.y + 100);
    KInput::hidePointer();
    KInput::showPointer();
    KWindow::flipBackBuffer(true);
    EXPECT_TRUE(systemPointerShown());
    movePointer(at.x - 10, at.y + 100);
    // This flip falls between leaving and returning, so a frame is turned with the pointer
    // outside. After that the earlier showPointer no longer counts, and the pointer is hidden on
    // its return.
    KWindow::flipBackBuffer(true);
    movePointer(at.x + 100, at.y + 100);
    KWindow::flipBackBuffer(true);
    EXPECT_FALSE(systemPointerShown());
}

TEST(PointerCounter, NeverNestsDeeperThanOne) {
    // The counter is static, so it is reset here rather than trusting what earlier tests left.
    KInput::_cursorVis = 0;
    KInput::hidePointer();
    KInput::hidePointer();
    EXPECT_EQ(KInput::_cursorVis, -1);
    KInput::showPointer();
    EXPECT_EQ(KInput::_cursorVis, 0);
    // With the counter already at 0 and the flag forced to false, a show must still set the flag
    // while leaving the counter alone.
    KInput::_cursorVisibility = false;
    KInput::showPointer();
    EXPECT_EQ(KInput::_cursorVis, 0);
    EXPECT_TRUE(KInput::_cursorVisibility);
}

TEST(KeyTable, EveryKeyHasItsOwnPhysicalKey) {
    std::set<int> scancodes;
    for (int k = 0; k < K_KEY_COUNT; k++) {
        // Rows must stand in enum order, because other code here indexes the table by key.
        EXPECT_EQ(KeyboardLayout[k].key, k);
        int scancode = hostScancodeForKeyCode(KeyboardLayout[k].virtualKeyCode);
        EXPECT_NE(scancode, SDL_SCANCODE_UNKNOWN) << k;
        // insert reports false in second when the scancode is already present, which exposes two
        // keys mapped to one physical key.
        EXPECT_TRUE(scancodes.insert(scancode).second) << "key " << k << " shares its physical key";
        // The mapping must also survive the way back, from scancode to the same virtual key code.
        EXPECT_EQ(hostKeyCodeForScancode(scancode), KeyboardLayout[k].virtualKeyCode);
    }
}

TEST(KeyTable, KeysTheGameUsesSitWhereExpected) {
    const struct {
        EKeyboardLayout key;
        SDL_Scancode scancode;
    } cases[] = {
        {K_KEY_Q, SDL_SCANCODE_Q},           {K_KEY_W, SDL_SCANCODE_W},
        {K_KEY_F, SDL_SCANCODE_F},           {K_KEY_A, SDL_SCANCODE_A},
        {K_KEY_LSHIFT, SDL_SCANCODE_LSHIFT}, {K_KEY_RSHIFT, SDL_SCANCODE_RSHIFT},
        {K_KEY_COMMAND, SDL_SCANCODE_LGUI},  {K_KEY_ESCAPE, SDL_SCANCODE_ESCAPE},
        {K_KEY_LEFT, SDL_SCANCODE_LEFT},     {K_KEY_RIGHT, SDL_SCANCODE_RIGHT},
        {K_KEY_F1, SDL_SCANCODE_F1},         {K_KEY_F3, SDL_SCANCODE_F3},
        {K_KEY_F8, SDL_SCANCODE_F8},         {K_KEY_0, SDL_SCANCODE_0},
        {K_KEY_5, SDL_SCANCODE_5},           {K_KEY_GRAVE, SDL_SCANCODE_GRAVE},
        {K_KEY_LCONTROL, SDL_SCANCODE_LCTRL}, {K_KEY_ROPTION, SDL_SCANCODE_RALT},
        {K_KEY_HOME, SDL_SCANCODE_HOME},     {K_KEY_END, SDL_SCANCODE_END},
        {K_KEY_PAGEUP, SDL_SCANCODE_PAGEUP}, {K_KEY_PAGEDOWN, SDL_SCANCODE_PAGEDOWN},
        {K_KEY_DELETE, SDL_SCANCODE_DELETE},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hostScancodeForKeyCode(KeyboardLayout[c.key].virtualKeyCode), c.scancode) << c.key;
}

TEST(KeyTable, ValuesOutsideTheTableAreNeverPressed) {
    // K_KEY_COUNT is the first value past the table and -1 the last before it, so both bounds are
    // covered.
    EXPECT_FALSE(KInput::isPressed(static_cast<EKeyboardLayout>(K_KEY_COUNT)));
    EXPECT_FALSE(KInput::isPressed(static_cast<EKeyboardLayout>(-1)));
}

TEST_F(GameWindowTest, RightShiftIsNotLeftShift) {
    // The right shift key by its X key code: asked for by name, xdotool also holds the
    // left one on the test server's keymap.
    typeKeys("keydown 62");
    pumpFor(100);
    EXPECT_TRUE(KInput::isPressed(K_KEY_RSHIFT));
    EXPECT_FALSE(KInput::isPressed(K_KEY_LSHIFT));
    // One call releases the right shift and presses the left, so the next checks prove that each
    // side is tracked separately.
    typeKeys("keyup 62 keydown Shift_L keydown w");
    pumpFor(100);
    EXPECT_TRUE(KInput::isPressed(K_KEY_LSHIFT));
    EXPECT_TRUE(KInput::isPressed(K_KEY_W));
    EXPECT_FALSE(KInput::isPressed(K_KEY_RSHIFT));
    typeKeys("keyup w");
    typeKeys("keyup Shift_L");
    pumpFor(100);
    EXPECT_FALSE(KInput::isPressed(K_KEY_LSHIFT));
    EXPECT_FALSE(KInput::isPressed(K_KEY_W));
}

TEST_F(GameWindowTest, LeftButtonIsReadLive) {
    SDL_Point at = origin();
    movePointer(at.x + 50, at.y + 50);
    xdotool("mousedown 1");
    // No events are pumped between the click and this read, so the reading cannot depend on the
    // test having turned the pump.
    EXPECT_TRUE(KInput::getLeftButtonState());
    xdotool("mouseup 1");
    EXPECT_FALSE(KInput::getLeftButtonState());
}

TEST_F(GameWindowTest, WithoutGamepadsNothingIsOpened) {
    EXPECT_STREQ(gamepadSlots[0].gProduct, "None Found");
    EXPECT_STREQ(gamepadSlots[1].gProduct, "None Found");
    EXPECT_EQ(gamepadSlots[0].gButtonCount, 0);
    EXPECT_FALSE(gamepadSlots[0].opened);
    // With no gamepad attached, the search answers -1; the test therefore needs a machine without
    // one.
    EXPECT_EQ(findGamepads(), -1);
}

}  // namespace
