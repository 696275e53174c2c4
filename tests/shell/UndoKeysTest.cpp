// The grown-up's undo keys: which combinations ask for what, and that holding them acts once.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "UndoKeys.h"

namespace {

std::set<EKeyboardLayout> keysDown;
bool isDown(EKeyboardLayout key) { return keysDown.count(key) > 0; }

TEST(UndoKeys, EachCombinationAsksForItsStepOnceAPress) {
    const struct {
        std::initializer_list<EKeyboardLayout> keys;
        UndoAction asked;
    } cases[] = {
        {{K_KEY_LCONTROL, K_KEY_Z}, UndoAction::undo},
        {{K_KEY_RCONTROL, K_KEY_Z}, UndoAction::undo},
        {{K_KEY_LCONTROL, K_KEY_LSHIFT, K_KEY_Z}, UndoAction::redo},
        {{K_KEY_RCONTROL, K_KEY_RSHIFT, K_KEY_Z}, UndoAction::redo},
        {{K_KEY_LCONTROL, K_KEY_Y}, UndoAction::redo},
        {{K_KEY_Z}, UndoAction::none},
        {{K_KEY_LSHIFT, K_KEY_Z}, UndoAction::none},
        {{K_KEY_Y}, UndoAction::none},
        {{K_KEY_LCONTROL}, UndoAction::none},
    };
    for (const auto &k : cases) {
        UndoKeys state;
        keysDown = k.keys;
        EXPECT_EQ(undoKeyPressed(state, isDown), k.asked) << int(*k.keys.begin()) << " +" << k.keys.size() - 1;
        // Held on: nothing more until the keys have come up.
        EXPECT_EQ(undoKeyPressed(state, isDown), UndoAction::none);
        keysDown.clear();
        EXPECT_EQ(undoKeyPressed(state, isDown), UndoAction::none);
        keysDown = k.keys;
        EXPECT_EQ(undoKeyPressed(state, isDown), k.asked);
    }
    keysDown.clear();
}

// Ctrl stays down while Z is tapped again and again: one step for each tap.
TEST(UndoKeys, TappingZWithCtrlHeldUndoesAtEveryTap) {
    UndoKeys state;
    int undos = 0;
    for (int tap = 0; tap < 3; tap++) {
        keysDown = {K_KEY_LCONTROL, K_KEY_Z};
        if (undoKeyPressed(state, isDown) == UndoAction::undo) undos++;
        keysDown = {K_KEY_LCONTROL};
        EXPECT_EQ(undoKeyPressed(state, isDown), UndoAction::none);
    }
    EXPECT_EQ(undos, 3);
    keysDown.clear();
}

}  // namespace
